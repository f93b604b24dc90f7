/*
 * Keeps each node's local transform and own active flag, and works out world values on every call
 * by walking up the parent links, so nothing is cached and a change to a parent needs no update
 * below it. The world setters go the other way, turning a world value into the parent's space
 * before storing it. Destroyed children stay in the list until the scene removes them, so find and
 * clone skip them.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Script.h"

#include <nlohmann/json.hpp>

namespace engine {

ScriptSpec::ScriptSpec(std::string type, const nlohmann::json& fields, std::string field)
    : type(std::move(type)), fields(std::make_shared<const nlohmann::json>(fields)), field(std::move(field)) {}

SceneObject::SceneObject(std::string name) { this->name = std::move(name); }

SceneObject::~SceneObject() = default;

// The index also counts destroyed children still in the list.
SceneObject* SceneObject::child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// An empty path gives this object. The first live child with a matching name is taken and there is
// no backtracking: with two children "A" of which only the second has a "B", "A/B" finds nothing.
SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : at->children_)
            if (!c->destroyed_ && c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name : name; }

// Sets only the parent link; the child's scene and id are left untouched.
SceneObject& SceneObject::addChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

Affine SceneObject::worldMatrix() const {
    const Affine local = Affine::trs(localPosition, localRotation, localScale);
    return parent_ ? parent_->worldMatrix() * local : local;
}

// An object's own rotation and scale turn about its origin and do not move it, so only the
// parent's matrix counts.
Vec2 SceneObject::position() const { return parent_ ? parent_->worldMatrix().apply(localPosition) : localPosition; }

void SceneObject::setPosition(Vec2 world) {
    localPosition = parent_ ? parent_->worldMatrix().inverse().apply(world) : world;
}

float SceneObject::rotation() const { return parent_ ? parent_->rotation() + localRotation : localRotation; }

void SceneObject::setRotation(float worldDegrees) {
    localRotation = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

// Multiplies axis by axis and ignores rotation: a child turned 90 degrees under a parent scaled
// (2, 1) reports (2, 1), though its y axis is the stretched one.
Vec2 SceneObject::lossyScale() const {
    return parent_ ? Vec2{parent_->lossyScale().x * localScale.x, parent_->lossyScale().y * localScale.y} : localScale;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* at = this; at; at = at->parent_)
        if (!at->activeSelf_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Stored before the scene is told, because activeInHierarchy reads this flag.
    activeSelf_ = active;
    if (scene_ && !destroyed_) scene_->refreshActivity(*this);
}

void SceneObject::setColor(Color color) {
    if (sprite) sprite->color = color;
    if (image) image->color = color;
    if (text) text->color = color;
}

void SceneObject::setAlpha(float alpha) {
    if (sprite) sprite->color.a = alpha;
    if (image) image->color.a = alpha;
    if (text) text->color.a = alpha;
}

void SceneObject::setSprite(const std::string& name) {
    if (sprite) sprite->sprite = name;
    if (image) image->sprite = name;
}

std::unique_ptr<SceneObject> SceneObject::clone() const {
    auto copy = std::make_unique<SceneObject>();
    // Copies the ObjectParts base alone; id, scene, live scripts and pool state keep the defaults
    // of a new object.
    static_cast<ObjectParts&>(*copy) = *this;
    if (copy->audio) {
        // The copied component would otherwise still refer to the original's sink and voice.
        copy->audio->sink = nullptr;
        copy->audio->voice = 0;
    }
    copy->scriptSpecs = scriptSpecs;
    copy->origin = origin;
    copy->activeSelf_ = activeSelf_;
    for (const auto& c : children_)
        if (!c->destroyed_) copy->addChild(c->clone());
    return copy;
}

} // namespace engine
