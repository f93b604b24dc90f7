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
#include <map>
#include <optional>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

// The smallest type a text may shrink to on a 720 × 1280 phone screen and still be read.
inline constexpr float kLegiblePx = 16;
// A label may shrink to fit, but not far below the others of its column: it would look like a
// lesser one.
inline constexpr float kSiblingShrink = 0.85f;
// Text against what lies under it (the contrast ratio of relative luminances): a dimmed word on a
// bright button reads as a smudge below it.
inline constexpr float kLegibleContrast = 2.0f;

namespace textlayout {

using Box = std::array<float, 4>; // left, top, right, bottom

// Relative luminance of an 8-bit sRGB colour.
inline float Luminance(float r, float g, float b) {
    const auto lin = [](float c) {
        c /= 255.0f;
        return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
}

// The frame without its texts, as pixels: what each text is read against.
struct Backdrop {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;

    // The mean colour within `box` (output pixels of a list of the same size).
    std::array<float, 3> Mean(const Box& box) const {
        double sum[3] = {0, 0, 0};
        long n = 0;
        for (int y = std::max(0, int(box[1])); y < std::min(height, int(box[3])); ++y)
            for (int x = std::max(0, int(box[0])); x < std::min(width, int(box[2])); ++x) {
                const uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
                sum[0] += (p >> 16) & 0xFF;
                sum[1] += (p >> 8) & 0xFF;
                sum[2] += p & 0xFF;
                ++n;
            }
        if (n == 0) return {0, 0, 0};
        return {float(sum[0] / n), float(sum[1] / n), float(sum[2] / n)};
    }
};

// What a window's opaque art covers is out of sight: a text is looked at only against what is
// drawn after it with no such art between.
struct Covers {
    struct Cover {
        Box box;
        size_t at;
    };
    std::vector<Cover> covers;

    explicit Covers(const present::DrawList& list) {
        for (size_t i = 0; i < list.items.size(); ++i) {
            const present::DrawItem& item = list.items[i];
            if (item.kind != present::DrawItem::Kind::Text && item.color.a == 255 && item.rotationDeg == 0 &&
                !(item.w >= list.width && item.h >= list.height)) // the background
                covers.push_back({{item.x - item.w / 2, item.y - item.h / 2, item.x + item.w / 2, item.y + item.h / 2}, i});
        }
    }
    // Whether `box` lies within art drawn after item `from` and before item `to`.
    bool Between(const Box& box, size_t from, size_t to) const {
        for (const Cover& c : covers)
            if (c.at > from && c.at < to && box[0] >= c.box[0] && box[2] <= c.box[2] && box[1] >= c.box[1] &&
                box[3] <= c.box[3])
                return true;
        return false;
    }
};

inline present::TextExtent Measure(present::FontSet& fonts, const present::DrawItem& item) {
    return present::measureText(fonts, item, item.w > 0 ? int(std::lround(item.w)) : 0);
}

// Where the laid-out text stands on the output.
inline Box BoxOf(const present::DrawItem& item, const present::TextExtent& laid) {
    const float left = item.align == present::TextAlign::Left    ? item.x - item.w / 2
                       : item.align == present::TextAlign::Right ? item.x + item.w / 2 - laid.width
                                                                 : item.x - laid.width / 2.0f;
    return {left, item.y - laid.height / 2.0f, left + laid.width, item.y + laid.height / 2.0f};
}

inline present::FontSet* Fonts() {
    static std::unique_ptr<present::FontSet> fonts = [] {
        std::string error;
        auto found = present::FontSet::find(present::kDefaultFontFamilies, error);
        EXPECT_TRUE(found) << error;
        return found;
    }();
    return fonts.get();
}

inline std::optional<Backdrop> RenderBackdrop(const present::DrawList& list) {
    static std::unique_ptr<present::FrameTarget> target = [] {
        std::string error;
        auto opened = present::openHeadless({720, 1280, {}, {}}, error);
        EXPECT_TRUE(opened) << error;
        return opened;
    }();
    if (!target) return std::nullopt;
    present::DrawList without = list;
    std::erase_if(without.items, [](const present::DrawItem& item) { return item.kind == present::DrawItem::Kind::Text; });
    target->draw(without);
    Backdrop backdrop;
    std::string error;
    EXPECT_TRUE(target->readPixels(backdrop.pixels, backdrop.width, backdrop.height, error)) << error;
    target->present();
    return backdrop;
}

} // namespace textlayout

// A size tag left open runs to the text's end: after a money text's small suffix ("2.5<size=70%>K")
// the words of a sentence would shrink with it. Whether an open one is followed by more words.
inline bool SmallTypeRunsOn(const std::string& text) {
    std::vector<size_t> ends; // where each open size tag's own text begins
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const size_t close = text.find('>', at);
        if (close == std::string::npos) break;
        const std::string_view tag(text.data() + at + 1, close - at - 1);
        if (tag.starts_with("size=")) ends.push_back(close + 1);
        else if (tag == "/size" && !ends.empty()) ends.pop_back();
    }
    return !ends.empty() && text.find_first_of(" \n", ends.front()) != std::string::npos;
}

// Every text of the scene's frame as the player sees it at 720 × 1280, laid out as the renderer
// lays it out: within its box (wider or taller and it is written over what is around it), on the
// screen (else it is cut), clear of the other texts, and, where it shrank to fit, not below
// kLegiblePx, nor far below the others of its column; on a pill (a sprite named …pill), within its
// straight part; in contrast with what lies under it. What a window's opaque art or a dialog's
// dim backdrop hides is not looked at.
// `where` names the screen in the failures.
// Shared by the tests that open the screens in every language.
inline void ExpectTextsLaidOut(const engine::Scene& scene, const std::string& where) {
    present::FontSet* fonts = textlayout::Fonts();
    if (!fonts) return;
    const present::DrawList list = engine::buildDrawList(scene, 720, 1280);
    using textlayout::Box;
    const std::optional<textlayout::Backdrop> backdrop = textlayout::RenderBackdrop(list);
    // Labels of one column (same type, box and left edge), each with the size it shrank to.
    std::map<std::array<long, 3>, std::vector<std::pair<float, const std::string*>>> columns;
    const textlayout::Covers covers(list);
    const auto coveredBetween = [&](const Box& box, size_t from, size_t to) { return covers.Between(box, from, to); };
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
        const present::TextExtent laid = textlayout::Measure(*fonts, item);
        const Box box = textlayout::BoxOf(item, laid);
        if (box[2] <= 0 || box[0] >= list.width || box[3] <= 0 || box[1] >= list.height) continue; // off screen
        if (coveredBetween(box, i, list.items.size())) continue;
        const std::string what = where + ": \"" + item.text + "\"";
        EXPECT_TRUE(item.w <= 0 || laid.width <= item.w + 1) << what << " is " << laid.width << " px wide in a box of " << item.w;
        EXPECT_TRUE(item.h <= 0 || laid.height <= item.h + 1) << what << " is " << laid.height << " px high in a box of " << item.h;
        EXPECT_TRUE(box[0] >= -1 && box[2] <= list.width + 1 && box[1] >= -1 && box[3] <= list.height + 1)
            << what << " is cut by the screen's edge";
        EXPECT_TRUE(laid.px >= item.fontPx - 0.5f || laid.px >= kLegiblePx)
            << what << " shrank to " << laid.px << " px";
        EXPECT_FALSE(SmallTypeRunsOn(item.text)) << what << " leaves its small type open over the words after it";
        // Words, not figures: a long sum beside short ones may well shrink more.
        if (item.autoSize && item.rotationDeg == 0 && item.text.find_first_of("0123456789") == std::string::npos)
            columns[{std::lround(item.fontPx), std::lround(item.w) * 10000 + std::lround(item.h),
                     std::lround(item.x - item.w / 2)}]
                .push_back({laid.px, &item.text});
        for (size_t p = i; p-- > 0;) {
            const present::DrawItem& pill = list.items[p];
            if (pill.kind != present::DrawItem::Kind::Sprite || pill.image.find("pill") == std::string::npos) continue;
            // The text's centre in the pill's own frame (both turn together).
            const float turn = pill.rotationDeg * 3.14159265f / 180.0f;
            const float dx = item.x - pill.x, dy = item.y - pill.y;
            const float along = std::fabs(dx * std::cos(turn) + dy * std::sin(turn));
            const float across = std::fabs(-dx * std::sin(turn) + dy * std::cos(turn));
            if (along > pill.w / 2 || across > pill.h / 2) continue;
            EXPECT_TRUE(along + laid.width / 2.0f <= pill.w / 2 - pill.h / 4 + 1 &&
                        across + laid.height / 2.0f <= pill.h / 2 + 1)
                << what << " (" << laid.width << " × " << laid.height << " px) runs out of its pill of " << pill.w
                << " × " << pill.h;
            break;
        }
        // Against what is drawn under it: art drawn over part of it is another fault.
        const auto overlaid = [&] {
            for (size_t j = i + 1; j < list.items.size(); ++j) {
                const present::DrawItem& o = list.items[j];
                if (o.kind != present::DrawItem::Kind::Text && o.color.a > 0 && o.x + o.w / 2 > box[0] &&
                    o.x - o.w / 2 < box[2] && o.y + o.h / 2 > box[1] && o.y - o.h / 2 < box[3])
                    return true;
            }
            return false;
        };
        if (backdrop && item.rotationDeg == 0 && !overlaid()) {
            const std::array<float, 3> under = backdrop->Mean(box);
            const float a = item.color.a / 255.0f;
            const auto over = [&](int c, uint8_t text) { return a * text + (1 - a) * under[size_t(c)]; };
            const float lt = textlayout::Luminance(over(0, item.color.r), over(1, item.color.g), over(2, item.color.b));
            const float lb = textlayout::Luminance(under[0], under[1], under[2]);
            const float contrast = (std::max(lt, lb) + 0.05f) / (std::min(lt, lb) + 0.05f);
            EXPECT_GE(contrast, kLegibleContrast) << what << " hardly stands out from what lies under it";
        }
        if (item.rotationDeg == 0) shown.push_back({box, i, &item.text});
    }
    for (const auto& [column, labels] : columns) {
        if (labels.size() < 3) continue;
        float largest = 0;
        for (const auto& label : labels) largest = std::max(largest, label.first);
        for (const auto& label : labels)
            EXPECT_GE(label.first, largest * kSiblingShrink)
                << where << ": \"" << *label.second << "\" shrank to " << label.first << " px beside labels of " << largest;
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

// The city's moving things (cars and passers-by: sprites named car_… and walker_…) never show
// over a text of the frame: one drawn after the text, or before it without opaque art between
// that hides where they meet, runs over its words. `where` names the moment in the failures.
inline void ExpectNoMoverOverTexts(const engine::Scene& scene, const std::string& where) {
    present::FontSet* fonts = textlayout::Fonts();
    if (!fonts) return;
    const present::DrawList list = engine::buildDrawList(scene, 720, 1280);
    const textlayout::Covers covers(list);
    for (size_t m = 0; m < list.items.size(); ++m) {
        const present::DrawItem& mover = list.items[m];
        if (mover.kind != present::DrawItem::Kind::Sprite ||
            !(mover.image.starts_with("car_") || mover.image.starts_with("walker_")))
            continue;
        const textlayout::Box at{mover.x - mover.w / 2, mover.y - mover.h / 2, mover.x + mover.w / 2, mover.y + mover.h / 2};
        for (size_t t = 0; t < list.items.size(); ++t) {
            const present::DrawItem& item = list.items[t];
            if (item.kind != present::DrawItem::Kind::Text || item.color.a == 0 ||
                item.text.find_first_not_of(' ') == std::string::npos)
                continue;
            const textlayout::Box box = textlayout::BoxOf(item, textlayout::Measure(*fonts, item));
            const textlayout::Box common{std::max(at[0], box[0]), std::max(at[1], box[1]), std::min(at[2], box[2]),
                                         std::min(at[3], box[3])};
            if (common[2] <= common[0] + 1 || common[3] <= common[1] + 1) continue;
            const bool hidden = m < t && covers.Between(common, m, t);
            EXPECT_TRUE(hidden) << where << ": the " << mover.image << " runs over \"" << item.text << "\"";
        }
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
