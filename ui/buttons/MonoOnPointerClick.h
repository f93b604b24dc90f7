#pragma once

#include "platform/session/SessionAccess.h"

#include "platform/engine/Script.h"

#include <string>
#include <vector>

namespace engine {
class AddressOpener;
class SceneObject;
class Settings;
} // namespace engine

// The two policy links of the tutorial's policy text ("MonoOnPointerClick"). Fields:
// "textMessage" (path of the text) and "links" (paths of the link areas laid over the linked
// words, in link order; each needs an engine button). Link 1 opens the privacy-policy page, link
// 0 the terms-of-use page; any other link does nothing. The addresses are the settings
// "addresses.privacyPolicy" and "addresses.termsOfUse".
class MonoOnPointerClick : public engine::Script {
public:
    // The session's, made by the app before the level starts; without them a click only logs.
    static constexpr SessionOwned<engine::Settings> settings{};
    static constexpr SessionOwned<engine::AddressOpener> opener{};

    void configure(const engine::Fields& fields) override;
    void awake() override;

    void OnLinkClick(int linkIndex);

    engine::SceneObject* textMessage = nullptr;

private:
    std::vector<engine::SceneObject*> links_;
};
