#pragma once

#include "platform/engine/AudioSource.h"
#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ClipAnimator.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ParticleGroup.h"
#include "platform/engine/RigidBody.h"
#include "platform/engine/ScreenImage.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Text.h"
#include "platform/engine/Trail.h"
#include "platform/engine/Vec2.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class Script;

// Never reused within a run, so a stale id finds nothing instead of a newer object.
using ObjectId = uint64_t;

// A script as data: its registered type name and its fields; `field` is where it sits in its
// file, for error messages. Copies share the fields, which never change after loading.
struct ScriptSpec {
    ScriptSpec(std::string type, const nlohmann::json& fields, std::string field);
    std::string type;
    std::shared_ptr<const nlohmann::json> fields;
    std::string field;
};

// The plain, copyable part of a scene object: names, local transform and components.
struct ObjectParts {
    std::string name;
    std::string tag;   // the engine tag ("GameController", "Button", "Mob", a sector tag …)
    std::string model; // the entity-template asset this object carries ("Model Level Chief"), or empty
    bool keepOnLoad = false;

    Vec2 localPosition;
    Vec2 localScale{1, 1};
    float localRotation = 0; // degrees about z, counter-clockwise

    std::optional<SpriteRenderer> sprite;
    std::optional<ScreenImage> image;
    std::optional<Text> text;
    std::optional<Button> button;
    std::optional<Collider> collider;
    std::optional<RigidBody> rigidBody;
    std::optional<ClipAnimator> animator;
    std::optional<AudioSource> audio;
    std::optional<Trail> trail;
    std::optional<ParticleGroup> particles;
    std::optional<Camera> camera;
};

// A node of the scene hierarchy. Parents own their children; the Scene owns the roots. An
// object that is destroyed stays allocated (and found by nobody) until the scene's next flush,
// so pointers held during a frame stay valid for that frame.
class SceneObject : public ObjectParts {
public:
    explicit SceneObject(std::string name = {});
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    ObjectId id() const { return id_; }
    Scene* scene() const { return scene_; }
    bool destroyed() const { return destroyed_; }

    // Hierarchy. Paths are names joined by '/', relative to this object.
    SceneObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    SceneObject* child(size_t index) const;
    SceneObject* find(std::string_view path) const;
    std::string path() const; // from the root, e.g. "Canvas/MoneyCounter/Text"
    // Adds a child to an object that is not in a scene yet (building prototypes and tests).
    SceneObject& addChild(std::unique_ptr<SceneObject> child);

    // Transform in world units through the hierarchy.
    Affine worldMatrix() const;
    Vec2 position() const;
    void setPosition(Vec2 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    Vec2 lossyScale() const;

    // Active flags. Changing one in a scene calls the scripts' onEnable / onDisable of every
    // object whose active-in-hierarchy changes (and awake and setup the first time).
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // The same change on every widget present (sprite, image, text), as clips and fades do.
    void setColor(Color color);
    void setAlpha(float alpha);
    void setSprite(const std::string& sprite);

    const std::vector<std::unique_ptr<Script>>& scripts() const { return scripts_; }
    template <class T>
    T* script() const {
        for (const auto& s : scripts_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    std::vector<ScriptSpec> scriptSpecs;
    std::string origin; // the file and field the object came from, for messages

    // A copy of the parts, scripts as data, active flags and children; not in any scene.
    std::unique_ptr<SceneObject> clone() const;

private:
    friend class Scene;
    ObjectId id_ = 0;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Script>> scripts_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool destroying_ = false;      // its destroy callbacks are running
    bool enabledNotified_ = false; // onEnable was called and onDisable not yet
    std::string poolKey_;          // the prefab it was spawned from when pooled
    bool inPool_ = false;
};

} // namespace engine
