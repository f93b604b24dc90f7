/*
 * Creates a tutorial balloon, writes its translated text and shows it. Unless the caller opts out,
 * a watcher on the game-state key then hides it while a window may cover it and shows it again in
 * normal play. The caller gets the handle and is the one to release it.
 */
#include "tutorial/TrainingBalloon.h"

#include "core/Chief.h"
#include "core/EntityObjects.h"
#include "core/EntityWatchers.h"
#include "core/GameWorld.h"
#include "core/Tag.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "services/ServiceLog.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoPng.h"
#include "ui/banners/StaticBanners.h"
#include "ui/texts/GameLocalization.h"
#include "ui/texts/MonoTxt.h"

namespace {

constexpr const char* kBalloon = "monoBalloonTrainingTxt";

// Each kind of part is optional, so a balloon without pictures, for example, still shows its text.
void Show(ecs::Entity balloon, bool show) {
    BannerParts parts = BannerParts::Of(balloon);
    if (parts.txt) parts.txt->LetsShow(show);
    if (parts.go) parts.go->ShowAllGO(show);
    if (parts.png) parts.png->LetsShow(show);
}

} // namespace

ecs::Entity TrainingBalloon::CreateTxt0(const std::string& key, bool offEnableOnUpgrade) {
    ecs::World& w = GameWorld();
    const ecs::Entity balloon = EntityObjects::Spawn(kBalloon, StaticBanners::BannerPosition(), false);
    BannerParts parts = BannerParts::Of(balloon);
    // The handle is returned even on failure, so the caller can store and release it as usual.
    if (!parts.txt || parts.txt->descriptionsBig.empty() || !parts.txt->descriptionsBig[0]) {
        ServiceWarning("tutorial: the balloon monoBalloonTrainingTxt is missing or has no big text 0");
        return balloon;
    }
    if (engine::SceneObject* text = parts.txt->descriptionsBig[0]; text->text)
        text->text->text = GameLocalization().translate(key);
    Show(balloon, true);
    // Leaves before the watcher is set up, so the balloon stays visible through every state
    // change.
    if (offEnableOnUpgrade) return balloon;
    // A missing Chief reads as state 0.
    EntityWatchers::Keep(balloon, w.watch([] { return Chief::Use ? Chief::Use->keyStateGame : 0; },
                                          [balloon](int state) {
                                              // States not named here change nothing: a balloon
                                              // hidden by the upgrade state stays hidden through
                                              // others until GlobalState_None returns.
                                              if (state == Tag::GlobalState_None) Show(balloon, true);
                                              // A window drawn over the balloon would leave its
                                              // words cut off at the window's top.
                                              if (state == Tag::GlobalState_OnUpgradeBilding ||
                                                  state == Tag::GlobalState_OffAllBeh)
                                                  Show(balloon, false);
                                          }));
    return balloon;
}
