/*
 * Stands in for the social network with delayed callbacks. Sign-in and sharing both go through
 * Decide, which settles on accepted or failed from the connection, the fixed outcome or the
 * player's dialog, and each caller turns that pair into its own result. An accepted sign-in stores
 * the user id that IsLoggedIn and API rely on.
 */
#include "services/social/SimulatedSocialNetwork.h"

#include "core/GameWorld.h"
#include "platform/ecs/World.h"
#include "services/social/MonoSocialDialog.h"
#include "services/social/SocialServices.h"
#include "ui/banners/StaticInternet.h"

#include <nlohmann/json.hpp>

namespace {
// The SDK answers on a later frame, never inside the call.
constexpr double kAnswerSeconds = 0.05;
// Must not be empty, because IsLoggedIn takes a non-empty userId_ as the sign of a signed-in user.
constexpr const char* kUserId = "100000000000001";
constexpr const char* kUserName = "Tony";

void Later(std::function<void()> action) { GameWorld().delay(kAnswerSeconds, std::move(action)); }
} // namespace

// The hide callback is in place at once, while initialised_ turns true only when the delayed
// action runs, just before the caller's callback.
void SimulatedSocialNetwork::Init(std::string appId, std::function<void()> initialised,
                                  std::function<void(bool covered)> hide) {
    appId_ = std::move(appId);
    hide_ = std::move(hide);
    Later([this, initialised = std::move(initialised)] {
        initialised_ = true;
        if (initialised) initialised();
    });
}

void SimulatedSocialNetwork::Decide(Ask ask, std::function<void(bool accepted, bool failed)> decided) {
    // Checked before the outcome, so a missing connection fails even a run whose outcome is fixed
    // to success.
    if (!StaticInternet::ChecksInternetOn()) {
        Later([decided] { decided(false, true); });
        return;
    }
    switch (SocialServices::Outcome()) {
    // PostId counts as accepted here just like SignedIn; ShareLink makes the difference between
    // them later.
    case SocialOutcome::SignedIn:
    case SocialOutcome::PostId: Later([decided] { decided(true, false); }); return;
    case SocialOutcome::Cancelled: Later([decided] { decided(false, false); }); return;
    case SocialOutcome::Error: Later([decided] { decided(false, true); }); return;
    case SocialOutcome::Player: break;
    }
    const auto kind = ask == Ask::SignIn ? MonoSocialDialog::Kind::SignIn : MonoSocialDialog::Kind::Share;
    // The game is uncovered as soon as the player answers, and the decision follows kAnswerSeconds
    // later.
    auto* dialog = MonoSocialDialog::Open(kind, [this, decided](bool accepted) {
        if (hide_) hide_(false);
        Later([decided, accepted] { decided(accepted, false); });
    });
    if (!dialog) {
        Later([decided] { decided(false, true); });
        return;
    }
    // Reported only once the dialog exists, so a dialog that fails to open never leaves the game
    // marked as covered.
    if (hide_) hide_(true);
}

void SimulatedSocialNetwork::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                      std::function<void(LoginResult)> answer) {
    // A failed or cancelled attempt leaves userId_ and permissions_ as they were, so an earlier
    // sign-in survives it.
    Decide(Ask::SignIn, [this, permissions = std::move(permissions), answer](bool accepted, bool failed) {
        LoginResult result;
        if (failed)
            result.error = "the social network cannot be reached";
        else if (!accepted)
            result.cancelled = true;
        else {
            userId_ = kUserId;
            permissions_ = permissions;
            result.userId = userId_;
            result.permissions = permissions_;
        }
        if (answer) answer(result);
    });
}

void SimulatedSocialNetwork::ShareLink(const std::string& url, const std::string&, const std::string&,
                                       std::function<void(ShareResult)> answer) {
    // The address is examined after the decision, so with an empty one the player may still be
    // asked first. Title and description are not used. Under PostId the counter rises before it is
    // read, so the first identifier ends in "_1"; in the other accepted cases postId stays empty,
    // which marks a plain success.
    Decide(Ask::Share, [this, url, answer](bool accepted, bool failed) {
        ShareResult result;
        if (failed || url.empty())
            result.error = failed ? "the social network cannot be reached" : "no link to share";
        else if (!accepted)
            result.cancelled = true;
        else if (SocialServices::Outcome() == SocialOutcome::PostId)
            result.postId = kUserId + std::string("_") + std::to_string(++posts_);
        if (answer) answer(result);
    });
}

void SimulatedSocialNetwork::API(const std::string& query, std::function<void(std::string)> answer) {
    Later([this, query, answer] {
        nlohmann::json reply;
        // Sign-in is tested when the reply is built, not when API is called. rfind with position 0
        // is a prefix test: "/me/picture?type=square" gets the picture reply, while
        // "/me?fields=first_name" gets the name and id.
        if (!IsLoggedIn())
            reply = {{"error", "not signed in"}};
        else if (query.rfind("/me/picture", 0) == 0)
            reply = {{"data", {{"height", 128}, {"width", 128}, {"is_silhouette", true}}}};
        else
            reply = {{"first_name", kUserName}, {"id", userId_}};
        if (answer) answer(reply.dump());
    });
}
