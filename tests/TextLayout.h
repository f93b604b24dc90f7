#pragma once

#include "platform/engine/DrawListBuilder.h"
#include "platform/engine/Scene.h"
#include "platform/present/FontSet.h"
#include "platform/present/FrameTarget.h"
#include "platform/present/TextCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

// The smallest type a text may shrink to on a 720 × 1280 phone screen and still be read.
inline constexpr float kLegiblePx = 16;

// Every text of the scene's frame as the player sees it at 720 × 1280, laid out as the renderer
// lays it out: within its box (wider or taller and it is written over what is around it), on the
// screen (else it is cut), clear of the other texts, and, where it shrank to fit, not below
// kLegiblePx. What a window's opaque art or a dialog's dim backdrop hides is not looked at.
// `where` names the screen in the failures.
// Shared by the tests that open the screens in every language.
inline void ExpectTextsLaidOut(const engine::Scene& scene, const std::string& where) {
    static std::unique_ptr<present::FontSet> fonts = [] {
        std::string error;
        auto found = present::FontSet::find(present::kDefaultFontFamilies, error);
        EXPECT_TRUE(found) << error;
        return found;
    }();
    if (!fonts) return;
    const present::DrawList list = engine::buildDrawList(scene, 720, 1280);
    using Box = std::array<float, 4>; // left, top, right, bottom
    const auto within = [](const Box& inner, const Box& outer) {
        return inner[0] >= outer[0] && inner[2] <= outer[2] && inner[1] >= outer[1] && inner[3] <= outer[3];
    };
    // What a window's opaque art covers is out of sight: a text is looked at only against the
    // texts drawn after it with no such art between.
    struct Cover {
        Box box;
        size_t at;
    };
    std::vector<Cover> covers;
    for (size_t i = 0; i < list.items.size(); ++i) {
        const present::DrawItem& item = list.items[i];
        if (item.kind != present::DrawItem::Kind::Text && item.color.a == 255 && item.rotationDeg == 0 &&
            !(item.w >= list.width && item.h >= list.height)) // the background
            covers.push_back({{item.x - item.w / 2, item.y - item.h / 2, item.x + item.w / 2, item.y + item.h / 2}, i});
    }
    const auto coveredBetween = [&](const Box& box, size_t from, size_t to) {
        for (const Cover& c : covers)
            if (c.at > from && c.at < to && within(box, c.box)) return true;
        return false;
    };
    struct Shown {
        Box box;
        size_t at;
        const std::string* text;
    };
    // Under a dialog's dim backdrop the city is out of play.
    size_t from = 0;
    for (size_t i = 0; i < list.items.size(); ++i) {
        const present::DrawItem& item = list.items[i];
        if (item.kind != present::DrawItem::Kind::Text && item.color.a > 0 && item.color.a < 255 &&
            item.w >= list.width && item.h >= list.height)
            from = i + 1;
    }
    std::vector<Shown> shown;
    for (size_t i = from; i < list.items.size(); ++i) {
        const present::DrawItem& item = list.items[i];
        if (item.kind != present::DrawItem::Kind::Text || item.color.a == 0 ||
            item.text.find_first_not_of(' ') == std::string::npos)
            continue;
        const int wrap = item.w > 0 ? int(std::lround(item.w)) : 0;
        const present::TextExtent laid = present::measureText(*fonts, item, wrap);
        const float left = item.align == present::TextAlign::Left    ? item.x - item.w / 2
                           : item.align == present::TextAlign::Right ? item.x + item.w / 2 - laid.width
                                                                     : item.x - laid.width / 2.0f;
        const Box box{left, item.y - laid.height / 2.0f, left + laid.width, item.y + laid.height / 2.0f};
        if (box[2] <= 0 || box[0] >= list.width || box[3] <= 0 || box[1] >= list.height) continue; // off screen
        if (coveredBetween(box, i, list.items.size())) continue;
        const std::string what = where + ": \"" + item.text + "\"";
        EXPECT_TRUE(item.w <= 0 || laid.width <= item.w + 1) << what << " is " << laid.width << " px wide in a box of " << item.w;
        EXPECT_TRUE(item.h <= 0 || laid.height <= item.h + 1) << what << " is " << laid.height << " px high in a box of " << item.h;
        EXPECT_TRUE(box[0] >= -1 && box[2] <= list.width + 1 && box[1] >= -1 && box[3] <= list.height + 1)
            << what << " is cut by the screen's edge";
        EXPECT_TRUE(laid.px >= item.fontPx - 0.5f || laid.px >= kLegiblePx)
            << what << " shrank to " << laid.px << " px";
        if (item.rotationDeg == 0) shown.push_back({box, i, &item.text});
    }
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b) {
            const auto& p = shown[a].box;
            const auto& q = shown[b].box;
            const Box common{std::max(p[0], q[0]), std::max(p[1], q[1]), std::min(p[2], q[2]), std::min(p[3], q[3])};
            const bool apart = common[2] <= common[0] + 1 || common[3] <= common[1] + 1 ||
                               coveredBetween(common, shown[a].at, shown[b].at);
            EXPECT_TRUE(apart) << where << ": \"" << *shown[a].text << "\" overlaps \"" << *shown[b].text << "\"";
        }
}

// The frame's texts checked as above, and with TT_SCREENSHOT_DIR set, the frame kept there as
// `name` (a PNG at 720 × 1280), for looking at.
inline void CheckScreen(const engine::Scene& scene, const std::string& name) {
    ExpectTextsLaidOut(scene, name);
    const char* folder = std::getenv("TT_SCREENSHOT_DIR");
    if (!folder) return;
    std::string error;
    auto target = present::openHeadless({}, error);
    ASSERT_TRUE(target) << error;
    const present::OutputSize size = target->outputSize();
    target->draw(engine::buildDrawList(scene, size.width, size.height));
    ASSERT_TRUE(target->screenshot(std::string(folder) + "/" + name, error)) << error;
}

// Whether we ship a translation file for `language` (a test in each language skips the others).
inline bool Shipped(const std::string& language) {
    const char* source = std::getenv("TT_SOURCE_DIR");
    return std::filesystem::exists(std::filesystem::path(source ? source : ".") / "assets" / "i18n" /
                                   (language + ".json"));
}
