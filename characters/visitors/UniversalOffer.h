#pragma once

#include "platform/ecs/Entity.h"

#include <cstddef>
#include <functional>
#include <string>

// An offer on "Model BannerUniversal" (pooled) at the screen centre, as the watchman and the
// helicopter make it: the banner's own label images hidden, image 0 of its picture group and
// label sprite, header, small description and OK label `index` shown; grown from 0 to 1 in
// 0.13 s, after which `whenGrown` runs if the banner still exists (bind its answers there). A
// non-empty `preview` shows under the description (what the offer would pay now). The none handle
// when the banner could not be made.
namespace UniversalOffer {

constexpr const char* kBanner = "Model BannerUniversal";

ecs::Entity Open(std::size_t index, std::function<void(ecs::Entity banner)> whenGrown, const std::string& preview = {});

} // namespace UniversalOffer
