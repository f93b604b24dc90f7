/*
 * Flattens a scene into a list of pixel-space items to be painted in order. One walk over the
 * scene collects cameras and drawables, both are sorted, and then each camera in turn appends its
 * background and the drawables of the layers it draws. The black bars go in last, so they cover
 * whatever sticks out of the view. Item positions are centres, in output pixels with y growing
 * downwards.
 */
#include "platform/engine/DrawListBuilder.h"

#include "platform/engine/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

present::Color toColor(Color c) {
    // Clamping comes before the conversion, so a channel above 1 gives 255 instead of wrapping
    // round; 0.5 gives 128.
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

present::TextAlign toAlign(TextAlign a) {
    switch (a) {
    case TextAlign::Left: return present::TextAlign::Left;
    case TextAlign::Right: return present::TextAlign::Right;
    case TextAlign::Center: break;
    }
    return present::TextAlign::Center;
}

// One widget waiting to be sorted. It points into the scene, so the scene must not change until
// the list is built.
struct Drawable {
    int layer = 0, order = 0;
    size_t sequence = 0;
    const std::string* layerName = nullptr;
    const SceneObject* object = nullptr;
    enum class Kind { Sprite, Image, Text, Trail, Particles } kind = Kind::Sprite;
};

// Appends items as seen through one camera view. It keeps references to the view and the list, so
// both must outlive it.
class Builder {
public:
    Builder(const CameraView& view, present::DrawList& list) : view_(view), list_(list), ppu_(view.pixelsPerUnit()) {}

    void draw(const Drawable& d) {
        const SceneObject& o = *d.object;
        switch (d.kind) {
        case Drawable::Kind::Sprite:
            return box(o, o.sprite->size, o.sprite->sprite, o.sprite->color, o.sprite->flipX, 1);
        case Drawable::Kind::Image:
            return box(o, o.image->size, o.image->sprite, o.image->color, false, o.image->fillAmount);
        case Drawable::Kind::Text: return text(o);
        case Drawable::Kind::Trail: return trail(*o.trail);
        case Drawable::Kind::Particles: return particles(*o.particles);
        }
    }

    // Takes the top left corner in pixels and stores the centre, as items are placed by their
    // centre.
    void rect(float x, float y, float w, float h, present::Color color) {
        present::DrawItem item;
        item.kind = present::DrawItem::Kind::Rect;
        item.x = x + w / 2;
        item.y = y + h / 2;
        item.w = w;
        item.h = h;
        item.color = color;
        list_.items.push_back(std::move(item));
    }

private:
    // The placement that boxes and texts share. Sizes are made positive, and a negative x scale
    // becomes a flip instead. The angle changes sign because y points up in the world and down on
    // the screen.
    present::DrawItem placed(const SceneObject& o, Vec2 size) const {
        const Vec2 scale = o.lossyScale();
        const Vec2 centre = view_.worldToScreen(o.position());
        present::DrawItem item;
        item.x = centre.x;
        item.y = centre.y;
        item.w = std::fabs(size.x * scale.x) * ppu_;
        item.h = std::fabs(size.y * scale.y) * ppu_;
        item.rotationDeg = -o.rotation();
        item.flipX = scale.x < 0;
        return item;
    }

    void box(const SceneObject& o, Vec2 size, const std::string& sprite, Color color, bool flipX, float fill) {
        present::DrawItem item = placed(o, size);
        if (item.w <= 0 || item.h <= 0 || color.a <= 0) return;
        item.kind = sprite.empty() ? present::DrawItem::Kind::Rect : present::DrawItem::Kind::Sprite;
        item.image = sprite;
        // Two flips cancel out: a flipped sprite under a negative x scale is drawn unflipped.
        item.flipX = item.flipX != flipX;
        item.color = toColor(color);
        item.fill = std::clamp(fill, 0.0f, 1.0f);
        list_.items.push_back(std::move(item));
    }

    void text(const SceneObject& o) {
        const Text& t = *o.text;
        if (t.text.empty() || t.color.a <= 0) return;
        present::DrawItem item = placed(o, t.box);
        item.kind = present::DrawItem::Kind::Text;
        item.text = t.text;
        // Letters follow the vertical scale alone: size 40 at scale 0.5 and 2 pixels per unit
        // gives 40 pixels.
        item.fontPx = t.fontSize * std::fabs(o.lossyScale().y) * ppu_;
        if (item.fontPx <= 0) return;
        item.color = toColor(t.color);
        item.align = toAlign(t.align);
        item.bold = t.bold;
        item.autoSize = t.autoSize;
        // Without a minimum of its own, a text may shrink to half its font size.
        item.minFontPx = (t.minFontSize > 0 ? t.minFontSize : t.fontSize / 2) * std::fabs(o.lossyScale().y) * ppu_;
        // Undoes the flip that placed sets for a negative x scale, so that mirrored objects keep
        // readable text.
        item.flipX = false;
        list_.items.push_back(std::move(item));
    }

    // Draws one turned rectangle between each pair of neighbouring points; fewer than two points
    // draw nothing.
    void trail(const Trail& t) {
        for (size_t i = 1; i < t.points.size(); ++i) {
            const Vec2 a = view_.worldToScreen(t.points[i - 1].position);
            const Vec2 b = view_.worldToScreen(t.points[i].position);
            const Vec2 d = b - a;
            Color c = t.color;
            // Each piece fades by the age of its second point: at age 0.5 of a time of 2 it keeps
            // three quarters of its alpha.
            c.a *= 1 - std::clamp(t.points[i].age / t.time, 0.0f, 1.0f);
            present::DrawItem item;
            item.kind = present::DrawItem::Kind::Rect;
            item.x = (a.x + b.x) / 2;
            item.y = (a.y + b.y) / 2;
            // The extra half width reaches a quarter of the width past each end, so that pieces
            // overlap at bends: 30 pixels long and 8 wide gives 34.
            item.w = d.length() + t.width * ppu_ * 0.5f;
            item.h = t.width * ppu_;
            // Measured between screen points, where y already points down, so the angle is not
            // negated as in placed.
            item.rotationDeg = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
            item.color = toColor(c);
            list_.items.push_back(std::move(item));
        }
    }

    void particles(const ParticleGroup& p) {
        for (const auto& particle : p.particles) {
            // Falls from 1 to 0 over the lifetime and scales both size and alpha: halfway through,
            // a particle is half as large and half as opaque.
            const float life = 1 - std::clamp(particle.age / p.lifetime, 0.0f, 1.0f);
            const Vec2 at = view_.worldToScreen(particle.position);
            Color c = p.color;
            c.a *= life;
            present::DrawItem item;
            item.kind = p.sprite.empty() ? present::DrawItem::Kind::Rect : present::DrawItem::Kind::Sprite;
            item.image = p.sprite;
            item.x = at.x;
            item.y = at.y;
            item.w = item.h = p.size * life * ppu_;
            item.color = toColor(c);
            list_.items.push_back(std::move(item));
        }
    }

    const CameraView& view_;
    present::DrawList& list_;
    float ppu_;
};

} // namespace

bool isShown(const SceneObject& o) {
    if (o.destroyed() || !o.activeInHierarchy()) return false;
    const Vec2 scale = o.lossyScale();
    // A zero on either axis leaves no area to draw, whatever the widgets hold.
    if (scale.x == 0 || scale.y == 0) return false;
    return (o.sprite && o.sprite->enabled && o.sprite->color.a > 0) ||
           (o.image && o.image->enabled && o.image->color.a > 0 && o.image->fillAmount > 0) ||
           (o.text && o.text->enabled && o.text->color.a > 0 && !o.text->text.empty());
}

present::DrawList buildDrawList(const Scene& scene, int width, int height) {
    present::DrawList list;
    list.width = width;
    list.height = height;
    list.clear = {0, 0, 0, 255};

    std::vector<const SceneObject*> cameras;
    std::vector<Drawable> drawables;
    const SortingLayers& layers = scene.layers();
    auto add = [&](const SceneObject& o, const Sorting& s, Drawable::Kind kind) {
        Drawable d;
        d.layer = layers.index(s.layer);
        d.order = s.order;
        d.sequence = drawables.size();
        d.layerName = &s.layer;
        d.object = &o;
        d.kind = kind;
        drawables.push_back(d);
    };
    scene.forEach(
        [&](SceneObject& o) {
            if (o.camera && o.camera->enabled) cameras.push_back(&o);
            if (o.sprite && o.sprite->enabled) add(o, o.sprite->sorting, Drawable::Kind::Sprite);
            if (o.image && o.image->enabled) add(o, o.image->sorting, Drawable::Kind::Image);
            if (o.text && o.text->enabled) add(o, o.text->sorting, Drawable::Kind::Text);
            if (o.trail && !o.trail->points.empty()) add(o, o.trail->sorting, Drawable::Kind::Trail);
            if (o.particles && !o.particles->particles.empty()) add(o, o.particles->sorting, Drawable::Kind::Particles);
        },
        true);
    // Stability matters: equal layer and order keep the order of collection, which is the scene's
    // walk and, within one object, sprite, image, text, trail, particles.
    std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable& a, const Drawable& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.order < b.order;
    });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const SceneObject* a, const SceneObject* b) { return a->camera->depth < b->camera->depth; });

    // The whole output, so that no bars are added when there is no camera. Otherwise the last
    // camera drawn, the one with the greatest depth, decides the bars.
    ViewRect bars{0, 0, 1, 1};
    for (const SceneObject* camera : cameras) {
        const CameraView view = cameraView(*camera, width, height);
        Builder builder(view, list);
        bars = view.viewport;
        const ViewRect& r = view.viewport;
        // The viewport's y counts from the bottom, so its top edge is 1 - y - h: with y 0.2, h 0.5
        // and a height of 1000, the background starts at 300 and is 500 high.
        if (camera->camera->background.a > 0)
            builder.rect(r.x * width, (1 - r.y - r.h) * height, r.w * width, r.h * height,
                         toColor(camera->camera->background));
        for (const Drawable& d : drawables)
            if (camera->camera->drawsLayer(*d.layerName)) builder.draw(d);
    }

    const present::Color black{0, 0, 0, 255};
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The bars are given in pixels and rect reads nothing from the view, so a default one will do.
    CameraView none;
    Builder builder(none, list);
    // The same band goes on both sides, which relies on a centred viewport: y 0.1 of a height of
    // 1000 covers the top and bottom 100 pixels.
    if (bars.y > 0) {
        const float band = bars.y * h;
        builder.rect(0, 0, w, band, black);
        builder.rect(0, h - band, w, band, black);
    }
    if (bars.x > 0) {
        const float band = bars.x * w;
        builder.rect(0, 0, band, h, black);
        builder.rect(w - band, 0, band, h, black);
    }
    return list;
}

} // namespace engine
