#pragma once

#include <functional>
#include <string>
#include <vector>

// The social network's SDK as the game needs it, simulated: initialisation with a callback when
// done and one that reports whether the network's own screens cover the game, the signed-in
// query, sign-in with read permissions, the signed-in user's id and permissions, graph requests,
// and sharing a link. Its screens are our dialog (MonoSocialDialog); with a fixed outcome
// (SocialServices) it answers without one. Answers come a frame or more after the call, as an
// SDK's do. The signed-in token lives as long as the network object.
class SimulatedSocialNetwork {
public:
    struct LoginResult {
        bool cancelled = false;
        std::string error;
        std::string userId;
        std::vector<std::string> permissions;
    };
    struct ShareResult {
        bool cancelled = false;
        std::string error;
        std::string postId;
    };

    void Init(std::string appId, std::function<void()> initialised, std::function<void(bool covered)> hide);
    bool IsInitialized() const { return initialised_; }
    bool IsLoggedIn() const { return !userId_.empty(); }
    const std::string& UserId() const { return userId_; }
    const std::vector<std::string>& Permissions() const { return permissions_; }

    void LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void(LoginResult)> answer);
    void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                   std::function<void(ShareResult)> answer);
    // Answers a graph query with what the network knows of the signed-in user, as JSON text.
    void API(const std::string& query, std::function<void(std::string)> answer);

private:
    enum class Ask { SignIn, Share };
    // Asks the player through our dialog (covering the game meanwhile), or takes the fixed
    // outcome; `accepted` then says whether the player went ahead.
    void Decide(Ask ask, std::function<void(bool accepted, bool failed)> decided);

    std::string appId_;
    bool initialised_ = false;
    std::function<void(bool)> hide_;
    std::string userId_;
    std::vector<std::string> permissions_;
    int posts_ = 0;
};
