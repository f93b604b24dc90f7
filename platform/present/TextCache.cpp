#include "platform/present/TextCache.h"

#include "platform/present/FontSet.h"
#include "platform/present/LineBreaks.h"
#include "platform/present/RichText.h"
#include "platform/present/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace present {

namespace {

struct Piece {
    std::string text;
    TTF_Font* font = nullptr;
    Color color;
    int x = 0, width = 0;
    // The main font of the span, whose ascent and line height the piece keeps even when drawn
    // in the fallback: Noto CJK's lines are a third taller than its glyphs need, and would push
    // a text in Chinese out of the box its English fits.
    TTF_Font* metrics = nullptr;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0, ascent = 0, height = 0;
};

int textWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Appends `text` to `word` in runs of one font: the main one, and the fallback for the
// characters it lacks.
void appendRuns(std::vector<Piece>& word, std::string_view text, FontSet& fonts, const TextSpan& span,
                TTF_Font* main) {
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        TTF_Font* font = fonts.fontFor(nextCodepoint(text, at), span.px, span.bold);
        if (!font) continue;
        if (!word.empty() && word.back().font == font && word.back().color == span.color)
            word.back().text.append(text.substr(start, at - start));
        else
            word.push_back({std::string(text.substr(start, at - start)), font, span.color, 0, 0, main});
    }
}

class LineBuilder {
public:
    explicit LineBuilder(int wrapWidth) : wrapWidth_(wrapWidth) { lines_.emplace_back(); }

    // One word, which may change style or font midway ("2.5<size=70%>K."): it wraps as a whole.
    void add(const std::vector<Piece>& word) {
        if (word.empty()) return;
        Line* line = &lines_.back();
        int w = 0;
        for (const Piece& part : word) w += textWidth(part.font, part.text);
        size_t skip = 0;
        if (wrapWidth_ > 0 && line->width > 0 && line->width + w > wrapWidth_) {
            breakLine(word.front().font);
            line = &lines_.back();
            skip = std::min(word.front().text.find_first_not_of(' '), word.front().text.size());
        }
        for (size_t i = 0; i < word.size(); ++i)
            append(*line, i == 0 ? word[i].text.substr(skip) : word[i].text, word[i]);
    }

    void breakLine(TTF_Font* font) {
        measure(lines_.back(), font);
        lines_.emplace_back();
    }

    std::vector<Line> finish(TTF_Font* font) {
        measure(lines_.back(), font);
        return std::move(lines_);
    }

private:
    static void append(Line& line, const std::string& text, const Piece& style) {
        TTF_Font* font = style.font;
        if (text.empty()) return;
        // Joining runs of one style keeps kerning inside words that crossed a wrap check.
        if (!line.pieces.empty() && line.pieces.back().font == font && line.pieces.back().color == style.color) {
            Piece& last = line.pieces.back();
            last.text += text;
            last.width = textWidth(font, last.text);
        } else {
            line.pieces.push_back({text, font, style.color, line.width, textWidth(font, text), style.metrics});
        }
        line.width = line.pieces.back().x + line.pieces.back().width;
    }

    // An empty line still takes the height of the font it was started in.
    static void measure(Line& line, TTF_Font* fallback) {
        if (line.pieces.empty()) {
            line.ascent = TTF_FontAscent(fallback);
            line.height = TTF_FontLineSkip(fallback);
            return;
        }
        int descent = 0;
        for (const auto& piece : line.pieces) {
            line.ascent = std::max(line.ascent, TTF_FontAscent(piece.metrics));
            descent = std::max(descent, TTF_FontLineSkip(piece.metrics) - TTF_FontAscent(piece.metrics));
        }
        line.height = line.ascent + descent;
    }

    int wrapWidth_;
    std::vector<Line> lines_;
};

std::string cacheKey(const DrawItem& item, int wrapWidth) {
    std::string key = item.text;
    key += '\x1f';
    key += std::to_string(std::lround(item.fontPx * 8));
    key += ',' + std::to_string(item.color.r) + ',' + std::to_string(item.color.g) + ',' +
           std::to_string(item.color.b) + ',' + std::to_string(int(item.align)) + ',' + std::to_string(item.bold) +
           ',' + std::to_string(wrapWidth);
    if (item.autoSize)
        key += ",fit" + std::to_string(std::lround(item.w)) + 'x' + std::to_string(std::lround(item.h)) + '>' +
               std::to_string(std::lround(item.minFontPx * 8));
    return key;
}

struct Layout {
    std::vector<Line> lines;
    int width = 0, height = 0;
    float px = 0;
    bool ok = false; // false when no font could be opened
};

Layout layout(FontSet& fonts, const DrawItem& item, float px, Color opaque, int wrapWidth) {
    Layout out;
    TTF_Font* lastFont = fonts.font(px, item.bold);
    if (!lastFont) return out;
    LineBuilder builder(wrapWidth);
    std::vector<Piece> word;
    char32_t last = 0; // the character before the span, for the break between them
    for (const auto& span : parseRichText(item.text, px, opaque, item.bold)) {
        TTF_Font* font = fonts.font(span.px, span.bold);
        if (!font) continue;
        lastFont = font;
        if (span.lineBreak) {
            builder.add(word);
            word.clear();
            builder.breakLine(font);
            last = 0;
            continue;
        }
        for (const BreakUnit& unit : breakUnits(span.text, last)) {
            if (unit.breakBefore) {
                builder.add(word);
                word.clear();
            }
            appendRuns(word, unit.text, fonts, span, font);
        }
        for (size_t at = 0; at < span.text.size();) last = nextCodepoint(span.text, at);
    }
    builder.add(word);
    out.lines = builder.finish(lastFont);
    for (const auto& line : out.lines) {
        out.width = std::max(out.width, line.width);
        out.height += line.height;
    }
    out.px = px;
    out.ok = true;
    return out;
}

// The largest whole pixel size from the item's own down to its minimum at which the text fits
// its box: the width always, the height too when it has one (then it wraps, else it keeps one
// line). A text that does not fit even at the minimum is drawn at the minimum.
Layout fitted(FontSet& fonts, const DrawItem& item, Color opaque, int wrapWidth) {
    const int boxW = int(std::lround(item.w)), boxH = int(std::lround(item.h));
    auto fits = [&](const Layout& l) { return l.width <= boxW && (boxH <= 0 || l.height <= boxH); };
    Layout best = layout(fonts, item, item.fontPx, opaque, wrapWidth);
    if (!best.ok || fits(best)) return best;
    int high = int(std::ceil(item.fontPx)) - 1;
    int low = std::max(1, int(std::lround(std::min(item.minFontPx, item.fontPx))));
    best = layout(fonts, item, float(low), opaque, wrapWidth);
    // Narrower type only lowers a line's width and the count of wrapped lines, so the sizes
    // that fit form one run from the minimum up.
    while (low < high) {
        int mid = (low + high + 1) / 2;
        Layout l = layout(fonts, item, float(mid), opaque, wrapWidth);
        if (fits(l)) {
            low = mid;
            best = std::move(l);
        } else {
            high = mid - 1;
        }
    }
    return best;
}

// No text on a phone screen comes near these; a longer one (a remote text gone wrong) is cut, so
// that laying it out costs neither seconds nor gigabytes.
constexpr size_t kMaxLaidOutBytes = 4096;
constexpr int kMaxCanvasSide = 8192;

DrawItem withinLayoutBound(const DrawItem& item) {
    if (item.text.size() <= kMaxLaidOutBytes) return item;
    DrawItem cut = item;
    size_t end = kMaxLaidOutBytes;
    while (end > 0 && (static_cast<unsigned char>(item.text[end]) & 0xC0) == 0x80) --end; // not inside a UTF-8 sequence
    cut.text.resize(end);
    return cut;
}

// The item laid out as it is drawn: shrunk to fit its box when it asks for that.
Layout laidOut(FontSet& fonts, const DrawItem& item, Color opaque, int wrapWidth) {
    const bool fit = item.autoSize && item.w > 0;
    if (fit && item.h <= 0) wrapWidth = 0;
    return fit ? fitted(fonts, item, opaque, wrapWidth) : layout(fonts, item, item.fontPx, opaque, wrapWidth);
}

} // namespace

TextExtent measureText(FontSet& fonts, const DrawItem& whole, int wrapWidth) {
    const DrawItem item = withinLayoutBound(whole);
    const Layout laid = laidOut(fonts, item, item.color, wrapWidth);
    return {std::min(laid.width, kMaxCanvasSide), std::min(laid.height, kMaxCanvasSide), laid.px};
}

TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts, uint32_t keepFrames)
    : renderer_(renderer), fonts_(fonts), keepFrames_(keepFrames) {}

TextCache::~TextCache() {
    for (const Entry& entry : entries_)
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
}

const TextTexture& TextCache::get(const DrawItem& item, int wrapWidth) {
    std::string key = cacheKey(item, wrapWidth);
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
    } else {
        entries_.push_front({std::move(key), {}, 0});
        entries_.front().text = render(item, wrapWidth);
        index_.emplace(entries_.front().key, entries_.begin());
    }
    entries_.front().lastUsed = frame_;
    return entries_.front().text;
}

void TextCache::endFrame() {
    while (!entries_.empty() && frame_ - entries_.back().lastUsed > keepFrames_) {
        const Entry& stale = entries_.back();
        if (stale.text.texture) SDL_DestroyTexture(stale.text.texture);
        index_.erase(stale.key);
        entries_.pop_back();
    }
    ++frame_;
}

TextTexture TextCache::render(const DrawItem& whole, int wrapWidth) {
    ++renders_;
    const DrawItem item = withinLayoutBound(whole);
    Color opaque = item.color;
    opaque.a = 255;
    const Layout laid = laidOut(fonts_, item, opaque, wrapWidth);
    const std::vector<Line>& lines = laid.lines;
    const int width = std::min(laid.width, kMaxCanvasSide), height = std::min(laid.height, kMaxCanvasSide);
    if (width == 0 || height == 0) return {};

    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return {};
    // The text's colour under its clear pixels, so that smoothed edges blend towards it. Filled by
    // hand: SDL's fill writes past the cache, which costs more than the glyphs on a canvas this small.
    const uint32_t ground = SDL_MapRGBA(canvas->format, opaque.r, opaque.g, opaque.b, 0);
    for (int row = 0; row < height; ++row) {
        auto* pixels = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(canvas->pixels) + row * canvas->pitch);
        std::fill_n(pixels, width, ground);
    }
    int y = 0;
    for (const auto& line : lines) {
        int x0 = item.align == TextAlign::Left     ? 0
                 : item.align == TextAlign::Center ? (width - line.width) / 2
                                                   : width - line.width;
        for (const auto& piece : line.pieces) {
            SDL_Color color{piece.color.r, piece.color.g, piece.color.b, piece.color.a};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), color);
            if (!glyphs) continue;
            SDL_Rect dst{x0 + piece.x, y + line.ascent - TTF_FontAscent(piece.font), glyphs->w, glyphs->h};
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(glyphs, nullptr, canvas, &dst);
            SDL_FreeSurface(glyphs);
        }
        y += line.height;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    SDL_FreeSurface(canvas);
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, width, height};
}

} // namespace present
