#pragma once

#include "platform/ecs/Entity.h"
#include "platform/engine/Vec2.h"
#include "ui/buttons/Legat.h"

#include <functional>
#include <string>

class MonoUI_bannerPurchaseSmall;

// Opening and closing banners by the common conventions: created at the banner position at
// scale 0, grown to 1, buttons bound only when grown, shrunk away and released. Growth and
// shrinking are effects of ProcessorBuffers (their callbacks run one frame after the time is up).
namespace StaticBanners {

constexpr float kGrowSeconds = 0.13f;     // every banner but the small purchase banner
constexpr float kSmallGrowSeconds = 0.2f; // the small purchase banner, both ways
constexpr float kSmallFadeIn = 0.15f;
constexpr float kSmallFadeOut = 0.27f;
constexpr double kButtonDelay = 0.2; // the usual wait of a close handler

// The world point under the centre of the main camera's view (U::PosViewConvertingToPosWorld).
engine::Vec2 BannerPosition();

// The banner `id` at the banner position, at scale 0; the none handle for an unknown id.
ecs::Entity CreateBanner(const std::string& id, bool pooled, const std::string& templateName = {});
// Grows the banner to (1, 1); `whenGrown` runs one frame after the time is up (also when the
// banner went away meanwhile: test what it touches).
void Grow(ecs::Entity banner, float seconds, std::function<void()> whenGrown);
// Shrinks the banner to (0, 0); then runs `whenShrunk` and releases the banner if it still
// exists. A banner already gone does nothing.
void ShrinkAndRelease(ecs::Entity banner, float seconds, std::function<void()> whenShrunk = {});

// Opens "Model BannerPurchaseSmall" (pooled), keeps its handle in `e` and answers its label
// widget, whose label sprites the caller switches on (they fade in over 0.15 s). The OK and
// cancel buttons get okLegat and cancelLegat when the banner has grown (0.2 s). Null when the
// banner could not be made.
MonoUI_bannerPurchaseSmall* CreateBannerSmall(ecs::Entity& e, Legat okLegat, Legat cancelLegat);
// Closes it: the buttons stop acting at once, the labels fade out over 0.27 s, the banner
// shrinks in 0.2 s and is then released with its labels hidden.
void ReleaseBannerSmall(ecs::Entity e);

} // namespace StaticBanners
