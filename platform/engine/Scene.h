#pragma once

#include "platform/engine/SceneAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sorting.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioSink;
class Script;
class ScriptTypes;

// The live scene hierarchy: the objects of the current scene, the ones kept from earlier
// scenes (keepOnLoad) and spawned ones. Main thread only. Structural rules: destroy() takes
// effect at once for lookups, callbacks and drawing, and frees memory at the next flush();
// objects made during a callback get their own lifecycle calls before instantiate returns.
class Scene {
public:
    // `types` and `prefabs` must outlive the scene; `audio` may be null (then nothing sounds).
    Scene(const ScriptTypes& types, SortingLayers layers, const PrefabLibrary* prefabs = nullptr,
          AudioSink* audio = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Destroys every root object that is not kept on load, then instantiates the asset's
    // objects and runs their lifecycle (awake, setup, onEnable).
    void load(const SceneAsset& asset);
    int index() const { return index_; }
    Vec2 gravity() const { return gravity_; }

    // A live copy of a prototype under `parent` (a root when null).
    SceneObject& instantiate(const SceneObject& prototype, SceneObject* parent = nullptr);
    // The prefab `id` as a root object at a world position; pooled ones come from and go back
    // to the prefab's pool. nullptr for an unknown identifier.
    SceneObject* spawn(const std::string& id, Vec2 position, bool pooled);
    // Back to its pool when it was spawned pooled (deactivated, kept), else destroyed.
    void release(SceneObject& object);
    void destroy(SceneObject& object);
    void flush();
    // Moves an object under another parent (a root when null), keeping its world position,
    // rotation and scale when `keepWorld`; then the activity of its subtree is brought up to date.
    // Nothing when the new parent is the object itself or inside it.
    void setParent(SceneObject& object, SceneObject* parent, bool keepWorld);

    // Lookups skip destroyed objects; pooled objects waiting in a pool are inactive.
    SceneObject* find(ObjectId id) const;
    SceneObject* find(std::string_view path) const; // "Root/Child/…"
    SceneObject* findByName(std::string_view name, bool activeOnly = true) const;
    std::vector<SceneObject*> findWithTag(std::string_view tag) const; // active ones
    // Every live object in hierarchy order; with activeOnly, only those active in hierarchy.
    void forEach(const std::function<void(SceneObject&)>& visit, bool activeOnly) const;
    std::vector<SceneObject*> roots() const;

    // Per-frame work: the registered script updates; animators, trails and particles.
    void update(float dt);
    void animate(float dt);

    const SortingLayers& layers() const { return layers_; }
    const ScriptTypes& types() const { return types_; }
    // Where this scene's sounds play; null when nothing sounds. Give it to sources added by code.
    AudioSink* audioSink() const { return audio_; }

private:
    friend class SceneObject;
    friend class Script;
    void attach(SceneObject& object, SceneObject* parent);
    void refreshActivity(SceneObject& root);
    void runLifecycle(const std::vector<SceneObject*>& objects);
    void setUpdating(Script& script, bool on);
    void notifyDisable(SceneObject& object);

    const ScriptTypes& types_;
    SortingLayers layers_;
    const PrefabLibrary* prefabs_;
    AudioSink* audio_;
    int index_ = -1;
    Vec2 gravity_{0, -1962};
    ObjectId nextId_ = 1;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::unordered_map<ObjectId, SceneObject*> byId_;
    std::map<std::string, std::vector<ObjectId>> pools_;
    std::vector<Script*> updating_;
    std::vector<SceneObject*> doomed_;
};

} // namespace engine
