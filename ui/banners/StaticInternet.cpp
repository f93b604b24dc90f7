#include "ui/banners/StaticInternet.h"

#include "core/Chief.h"
#include "core/GameWorld.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "core/WindowStack.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/texts/MonoLocalizedText.h"

#include <utility>

namespace StaticInternet {
namespace {

void Close(ecs::Entity banner) {
    // One close a showing.
    BannerParts parts = BannerParts::Of(banner);
    if (MonoUIButtonNoSignals* close = parts.button ? parts.button->NoSignals(0) : nullptr) close->legat = nullptr;
    GameWorld().delay(StaticBanners::kButtonDelay, [banner] {
        WindowStack::Close(banner);
        if (!UtilityChief::CheckStateGame(Chief::Use, Tag::GlobalState_OnAllBeh))
            UtilityChief::ChangeStateGame(Tag::GlobalState_OnAllBeh, banner, "GlobalState_OnAllBeh");
        StaticBanners::ShrinkAndRelease(banner, StaticBanners::kGrowSeconds);
    });
}

// The pooled banner with the header and description of these terms, whatever its last showing said.
void Open(const char* header, const char* description) {
    const ecs::Entity banner = StaticBanners::CreateBanner("monoBannerInternetError", true);
    BannerParts parts = BannerParts::Of(banner);
    if (!parts.button) return;
    for (auto [path, term] : {std::pair{"Header", header}, std::pair{"Description", description}})
        if (engine::SceneObject* text = parts.object->find(path))
            if (MonoLocalizedText* localized = text->script<MonoLocalizedText>()) localized->SetTerm(term);
    // A pooled banner still holds the handler of its last showing.
    if (MonoUIButtonNoSignals* close = parts.button->NoSignals(0)) close->legat = nullptr;
    parts.button->Show(true);
    // On the stack for its touches only: its callers stop play where it must stop.
    WindowStack::Open(banner, "monoBannerInternetError", WindowStack::Kind::TouchOnly);
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [banner] {
        BannerParts p = BannerParts::Of(banner);
        MonoUIButtonNoSignals* close = p.button ? p.button->NoSignals(0) : nullptr;
        if (close) close->legat = [banner](ecs::Entity, ecs::Entity) { Close(banner); };
    });
}

} // namespace

bool ChecksInternetOn() { return engine::networkReachable(networkMode); }

void ErrorInternet() { Open("txt_banner_internet_header", "txt_banner_internet_des"); }

void ErrorOpening() { Open("txt_banner_store_header", "txt_banner_store_des"); }

} // namespace StaticInternet
