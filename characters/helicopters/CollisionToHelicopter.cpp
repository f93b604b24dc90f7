/*
 * Switches off what lies under this object's collider and remembers by id what it switched off, so
 * that it gives back nothing else. Contact events fill the two lists. Buttons return on the exit
 * event, characters through the overlap test in update, and onDisable empties both lists. Objects
 * are found again by id at each use, because they may be gone by then.
 */
#include "characters/helicopters/CollisionToHelicopter.h"

#include "characters/visitors/Visitor.h"
#include "core/Tag.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"

#include <algorithm>
#include <cmath>

namespace {

const bool registered = engine::registerScript<CollisionToHelicopter>("CollisionToHelicopter");

constexpr const char* kButton = "Button";
constexpr const char* kMob = "Mob";

bool Remove(std::vector<engine::ObjectId>& list, engine::ObjectId id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Takes the larger axis regardless of sign, so a mirrored scale of (2, -3) multiplies a radius by
// 3.
float Largest(engine::Vec2 v) { return std::max(std::fabs(v.x), std::fabs(v.y)); }

} // namespace

// Without updates no character would get its collider back while the helicopter is still there.
void CollisionToHelicopter::setup() { enableUpdate(true); }

void CollisionToHelicopter::onTriggerEnter(engine::SceneObject& other) { Cover(other); }

void CollisionToHelicopter::onTriggerStay(engine::SceneObject& other) { Cover(other); }

void CollisionToHelicopter::Cover(engine::SceneObject& other) {
    if (other.tag == kButton && other.button) {
        // A button that is already off is not listed. This keeps repeated stay events from adding
        // duplicates, and a button disabled by something else from being enabled on exit.
        if (!other.button->enabled) return;
        other.button->enabled = false;
        buttons_.push_back(other.id());
    } else if (other.tag == kMob && other.collider && other.collider->shape == engine::Collider::Shape::Circle) {
        if (!other.collider->enabled) return;
        other.collider->enabled = false;
        mobs_.push_back(other.id());
    }
}

void CollisionToHelicopter::onTriggerExit(engine::SceneObject& other) {
    if (other.button && Remove(buttons_, other.id())) other.button->enabled = true;
}

bool CollisionToHelicopter::Covers(const engine::SceneObject& mob) const {
    const engine::SceneObject& self = object();
    // Without a collider on either side there is no overlap, so update drops the character from
    // the list.
    if (!self.collider || !mob.collider) return false;
    const engine::Vec2 centre = mob.worldMatrix().apply(mob.collider->offset);
    const float radius = mob.collider->radius * Largest(mob.lossyScale());
    const engine::Vec2 own = self.worldMatrix().apply(self.collider->offset);
    const engine::Vec2 scale = self.lossyScale();
    if (self.collider->shape != engine::Collider::Shape::Box) {
        const float reach = self.collider->radius * Largest(scale) + radius;
        const engine::Vec2 d = centre - own;
        return d.x * d.x + d.y * d.y < reach * reach;
    }
    // The helicopter flies upright: its box stays lined up with the axes.
    const float hx = self.collider->size.x * std::fabs(scale.x) / 2,
                hy = self.collider->size.y * std::fabs(scale.y) / 2;
    // The nearest point of the box to the circle's centre. With a box centred on 0 and hx = 2, a
    // circle of radius 1.5 at x = 3 is 1 away and covered; at x = 3.5 it is exactly 1.5 away and,
    // the comparison being strict, no longer covered.
    const float nx = std::clamp(centre.x, own.x - hx, own.x + hx), ny = std::clamp(centre.y, own.y - hy, own.y + hy);
    const float dx = centre.x - nx, dy = centre.y - ny;
    return dx * dx + dy * dy < radius * radius;
}

void CollisionToHelicopter::GiveBackMob(engine::SceneObject& mob) {
    if (mob.collider && Visitor::State() == Tag::GlobalState_None) mob.collider->enabled = true;
}

void CollisionToHelicopter::update(float) {
    for (size_t i = 0; i < mobs_.size();) {
        engine::SceneObject* mob = scene().find(mobs_[i]);
        if (mob && mob->activeInHierarchy() && Covers(*mob)) {
            // The index advances only for an entry that stays; erasing moves the next one into the
            // same slot.
            ++i;
            continue;
        }
        // The entry is erased even when the game state kept GiveBackMob from enabling the
        // collider.
        if (mob) GiveBackMob(*mob);
        mobs_.erase(mobs_.begin() + std::ptrdiff_t(i));
    }
}

void CollisionToHelicopter::onDisable() {
    for (engine::ObjectId id : buttons_)
        if (engine::SceneObject* b = scene().find(id); b && b->button) b->button->enabled = true;
    for (engine::ObjectId id : mobs_)
        if (engine::SceneObject* mob = scene().find(id)) GiveBackMob(*mob);
    buttons_.clear();
    mobs_.clear();
}
