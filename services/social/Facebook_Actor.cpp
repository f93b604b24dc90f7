/*
 * Runs the sign-in button of the level and the banner it opens. Setup() finds the two scripts,
 * then ties the button to OpenBanner() and its visibility to the game state. The banner's buttons
 * get their handlers in the callback handed to Grow, and the first answer clears both. Accepting
 * leads on to FacebookScript, which hides this button itself after a successful sign-in.
 */
#include "services/social/Facebook_Actor.h"

#include "core/Chief.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Tag.h"
#include "core/WindowStack.h"
#include "economy/DataGame.h"
#include "platform/ecs/World.h"
#include "platform/engine/AssetError.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "services/social/FacebookScript.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoButtonTrue.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/texts/GameLocalization.h"
#include "ui/texts/MonoTxtTrue.h"

namespace {
const bool registered = engine::registerScript<Facebook_Actor>("Facebook_Actor");

bool SignedIn() { return DataGame::Use && DataGame::Use->FBLoggedInOn; }
// Reads the state from the chief when there is one and from ID otherwise, so the watch below has a
// key to follow either way.
int Key() { return Chief::Use ? Chief::Use->keyStateGame : ID::keyStateGame; }

// Null when the banner has no button part, so callers test the result before setting a handler.
MonoUIButtonNoSignals* ButtonOf(ecs::Entity banner, std::size_t i) {
    MonoButton* buttons = BannerParts::Of(banner).button;
    return buttons ? buttons->NoSignals(i) : nullptr;
}

// Writes only the first entry of the list; an empty list or an entry without a text is skipped.
void SetText(const std::vector<engine::SceneObject*>& list, const char* key) {
    if (!list.empty() && list[0] && list[0]->text) list[0]->text->text = GameLocalization().translate(key);
}
} // namespace

void Facebook_Actor::configure(const engine::Fields& fields) {
    fields.requireObject("monoButtonTrue", button_);
    fields.requireObject("monoTxtTrue", text_);
    fields.object("plate", plate_);
}

void Facebook_Actor::Setup() {
    // button_ and text_ are required fields, so only the scripts on them need a test. A missing
    // one stops the set-up here, before Show() could use a null pointer.
    monoButtonTrue = button_->script<MonoButtonTrue>();
    monoTxtTrue = text_->script<MonoTxtTrue>();
    if (!monoButtonTrue) throw engine::AssetError(object().origin, "monoButtonTrue", "needs a MonoButtonTrue");
    if (!monoTxtTrue) throw engine::AssetError(object().origin, "monoTxtTrue", "needs a MonoTxtTrue");
    ID::actorFB = this;
    // A player already signed in gets neither the tap action nor the watch, so a change of state
    // cannot bring the button back.
    if (SignedIn()) {
        object().setActive(false);
        return;
    }
    monoButtonTrue->action = [this] { OpenBanner(); };
    const ecs::Entity e = entity();
    GameWorld().watch(Key, [this, e](int key) {
        // The watch can fire after this actor is gone; the entity, captured by value, is tested
        // before any member is touched.
        if (GameWorld().exists(e)) Show(!SignedIn() && key == Tag::GlobalState_None);
    });
}

void Facebook_Actor::OnDestroyActor() {
    if (ID::actorFB == this) ID::actorFB = nullptr;
}

void Facebook_Actor::Show(bool show) {
    monoButtonTrue->Show(show);
    monoTxtTrue->Show(show);
    if (plate_) plate_->setActive(show);
}

void Facebook_Actor::OpenBanner() {
    const ecs::Entity banner = StaticBanners::CreateBanner(kBanner, false);
    if (!WindowStack::Open(banner, kBanner)) return;
    BannerParts parts = BannerParts::Of(banner);
    if (parts.txtTrue) {
        parts.txtTrue->Show(true);
        SetText(parts.txtTrue->descriptions, "txt_button_Facebook_Poster");
        SetText(parts.txtTrue->txtButtons, "txt_banner_ok_boss");
    }
    if (parts.button) parts.button->Show(true);
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [banner] {
        // One answer a showing: both buttons go dead at the first.
        const auto answered = [banner] {
            // Button 0 closes and button 1 accepts. Both are looked up again at the tap, because
            // the banner's parts may have changed since it was opened.
            for (std::size_t i : {0u, 1u})
                if (MonoUIButtonNoSignals* b = ButtonOf(banner, i)) b->legat = nullptr;
            WindowStack::Close(banner);
        };
        if (MonoUIButtonNoSignals* close = ButtonOf(banner, 0))
            close->legat = [banner, answered](ecs::Entity, ecs::Entity) {
                answered();
                StaticBanners::ShrinkAndRelease(banner, StaticBanners::kGrowSeconds);
            };
        if (MonoUIButtonNoSignals* accept = ButtonOf(banner, 1))
            accept->legat = [banner, answered](ecs::Entity, ecs::Entity) {
                answered();
                // Accepting removes the banner at once, where closing lets it shrink first.
                if (GameWorld().exists(banner)) GameWorld().release(banner);
                GameWorld().delay(kLoginDelay, [] {
                    // Looked up after the delay, not before it, since the level and its script may
                    // have gone in between.
                    if (FacebookScript::Use) FacebookScript::Use->FBLogin();
                });
            };
    });
}
