/*
 * Owns the tree of objects and runs their scripts from awake to destruction. Objects enter as
 * clones through load(), instantiate() or spawn(): attach() gives them ids and scripts, then
 * runLifecycle() wakes and enables them. destroy() sends the last callbacks and unregisters an
 * object at once, but its memory stays until flush(), so pointers held during a frame do not
 * dangle before then. Callbacks may change the scene at nearly any point, hence the copied lists,
 * the loops by index and the flags set before calls.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Script.h"
#include "platform/engine/ScriptTypes.h"

#include <algorithm>

namespace engine {

namespace {

// Lists a tree with parents before children. Callers walk this copy, so callbacks may add or move
// children meanwhile.
void collect(SceneObject& object, std::vector<SceneObject*>& out) {
    if (object.destroyed()) return;
    out.push_back(&object);
    for (size_t i = 0; i < object.childCount(); ++i) collect(*object.child(i), out);
}

bool live(const SceneObject& object) { return !object.destroyed() && object.activeInHierarchy(); }

// An inactive object cuts off its whole branch, so checking each object's own flag is enough when
// starting from a root.
void visitTree(SceneObject& object, const std::function<void(SceneObject&)>& visit, bool activeOnly) {
    if (object.destroyed() || (activeOnly && !object.activeSelf())) return;
    visit(object);
    for (size_t i = 0; i < object.childCount(); ++i) visitTree(*object.child(i), visit, activeOnly);
}

// Erasing the owning pointer frees the object together with its children.
void eraseOwned(std::vector<std::unique_ptr<SceneObject>>& owners, const SceneObject* object) {
    auto it = std::find_if(owners.begin(), owners.end(), [&](const auto& p) { return p.get() == object; });
    if (it != owners.end()) owners.erase(it);
}

} // namespace

Scene::Scene(const ScriptTypes& types, SortingLayers layers, const PrefabLibrary* prefabs, AudioSink* audio)
    : types_(types), layers_(std::move(layers)), prefabs_(prefabs), audio_(audio) {}

Scene::~Scene() {
    // Gives scripts their last callbacks while the scene's members still exist.
    for (size_t i = 0; i < roots_.size(); ++i) destroy(*roots_[i]);
    flush();
}

void Scene::load(const SceneAsset& asset) {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (!roots_[i]->keepOnLoad) destroy(*roots_[i]);
    pools_.clear();
    flush();
    index_ = asset.index;
    gravity_ = asset.gravity;
    std::vector<SceneObject*> added;
    for (const auto& prototype : asset.objects) {
        // The asset keeps its prototypes, so it can be loaded again.
        roots_.push_back(prototype->clone());
        attach(*roots_.back(), nullptr);
        collect(*roots_.back(), added);
    }
    // One pass over the whole scene, so that every awake comes before any setup.
    runLifecycle(added);
}

SceneObject& Scene::instantiate(const SceneObject& prototype, SceneObject* parent) {
    auto copy = prototype.clone();
    SceneObject& object = parent ? parent->addChild(std::move(copy)) : *roots_.emplace_back(std::move(copy));
    attach(object, parent);
    refreshActivity(object);
    return object;
}

SceneObject* Scene::spawn(const std::string& id, Vec2 position, bool pooled) {
    if (pooled) {
        auto& pool = pools_[id];
        while (!pool.empty()) {
            // The pool holds ids, not pointers: an object destroyed while pooled is simply not
            // found and its entry is dropped.
            SceneObject* object = find(pool.back());
            pool.pop_back();
            if (!object || !object->inPool_) continue;
            object->inPool_ = false;
            object->setPosition(position);
            object->setActive(true);
            return object;
        }
    }
    const SceneObject* prototype = prefabs_ ? prefabs_->find(id) : nullptr;
    if (!prototype) return nullptr;
    SceneObject& object = *roots_.emplace_back(prototype->clone());
    // Set before attach() and the lifecycle, so that awake() finds the object already in place.
    object.localPosition = position;
    object.activeSelf_ = true;
    // Tells release() to pool this object; one without a key is destroyed instead.
    if (pooled) object.poolKey_ = id;
    attach(object, nullptr);
    refreshActivity(object);
    return &object;
}

void Scene::release(SceneObject& object) {
    if (object.destroyed_ || object.destroying_ || object.inPool_) return;
    if (object.poolKey_.empty()) return destroy(object);
    object.setActive(false);
    object.inPool_ = true;
    pools_[object.poolKey_].push_back(object.id_);
}

void Scene::destroy(SceneObject& object) {
    // A callback below may ask for the same object again (a script that releases what it is
    // bound to): that request is the one already under way.
    if (object.destroyed_ || object.destroying_) return;
    std::vector<SceneObject*> tree;
    collect(object, tree);
    // The whole tree is marked first, so a callback that destroys one of its children returns
    // early.
    for (SceneObject* o : tree) o->destroying_ = true;
    // Disable calls come before destroy calls, and both run while the objects can still be found
    // by id.
    for (SceneObject* o : tree)
        if (o->enabledNotified_) notifyDisable(*o);
    for (SceneObject* o : tree)
        for (size_t i = 0; i < o->scripts_.size(); ++i)
            if (o->scripts_[i]->awoken_) o->scripts_[i]->onDestroy();
    for (SceneObject* o : tree) {
        o->destroyed_ = true;
        byId_.erase(o->id_);
        for (auto& s : o->scripts_) setUpdating(*s, false);
    }
    // Only the top object is queued, as freeing it frees its children.
    doomed_.push_back(&object);
}

void Scene::flush() {
    // A child destroyed on its own comes before its parent in this list, never after.
    auto doomed = std::move(doomed_);
    doomed_.clear();
    for (SceneObject* o : doomed) eraseOwned(o->parent_ ? o->parent_->children_ : roots_, o);
}

void Scene::setParent(SceneObject& object, SceneObject* parent, bool keepWorld) {
    if (object.destroyed_ || object.parent_ == parent || (parent && parent->destroyed_)) return;
    // Refuses to put an object below itself or one of its descendants, which would cut the tree
    // loose in a cycle.
    for (const SceneObject* at = parent; at; at = at->parent_)
        if (at == &object) return;
    // World values depend on the parent, so they are read before the object moves.
    const Vec2 position = object.position();
    const float rotation = object.rotation();
    const Vec2 scale = object.lossyScale();
    auto& from = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &object; });
    std::unique_ptr<SceneObject> owned = std::move(*it);
    from.erase(it);
    object.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(owned));
    if (keepWorld) {
        const Vec2 parentScale = parent ? parent->lossyScale() : Vec2{1, 1};
        // World scale 2 under a parent of scale 4 needs a local 0.5. A parent scale of zero cannot
        // be divided by, so the world scale is used as it is.
        object.localScale = {parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                             parentScale.y != 0 ? scale.y / parentScale.y : scale.y};
        object.setPosition(position);
        object.setRotation(rotation);
    }
    // The new branch may be active where the old one was not, or the reverse.
    refreshActivity(object);
}

SceneObject* Scene::find(ObjectId id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

// For "a/b/c" the first live root named "a" is chosen and searched for "b/c"; later roots of the
// same name are not tried.
SceneObject* Scene::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_)
        if (!root->destroyed_ && root->name == first)
            return slash == std::string_view::npos ? root.get() : root->find(path.substr(slash + 1));
    return nullptr;
}

SceneObject* Scene::findByName(std::string_view name, bool activeOnly) const {
    SceneObject* found = nullptr;
    forEach(
        [&](SceneObject& o) {
            if (!found && o.name == name) found = &o;
        },
        activeOnly);
    return found;
}

std::vector<SceneObject*> Scene::findWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    forEach(
        [&](SceneObject& o) {
            if (o.tag == tag) out.push_back(&o);
        },
        true);
    return out;
}

void Scene::forEach(const std::function<void(SceneObject&)>& visit, bool activeOnly) const {
    // The size is read again on each turn, so roots added by a visit are visited too.
    for (size_t i = 0; i < roots_.size(); ++i) visitTree(*roots_[i], visit, activeOnly);
}

std::vector<SceneObject*> Scene::roots() const {
    std::vector<SceneObject*> out;
    for (const auto& r : roots_)
        if (!r->destroyed_) out.push_back(r.get());
    return out;
}

void Scene::update(float dt) {
    const size_t count = updating_.size(); // scripts switched on now start next frame
    for (size_t i = 0; i < count; ++i) {
        Script* s = updating_[i];
        // A slot is null when its script was switched off. If the first of three scripts switches
        // off the third, slot 2 is null by the time the loop gets there.
        if (s && s->object_->enabledNotified_ && live(*s->object_)) s->update(dt);
    }
    // Done after the loop, because removing slots earlier would shift the scripts still to run.
    std::erase(updating_, nullptr);
}

// The animator goes first, so trail and particles start from the position it leaves.
void Scene::animate(float dt) {
    forEach(
        [dt](SceneObject& o) {
            if (o.animator) o.animator->advance(o, dt);
            if (o.trail) o.trail->advance(o.position(), dt);
            if (o.particles) o.particles->advance(o.position(), dt);
        },
        true);
}

// Registers a cloned tree and makes its scripts, without waking them. Ids rise from parent to
// child and are not reused.
void Scene::attach(SceneObject& object, SceneObject* parent) {
    object.parent_ = parent;
    std::vector<SceneObject*> tree;
    collect(object, tree);
    for (SceneObject* o : tree) {
        o->id_ = nextId_++;
        o->scene_ = this;
        byId_[o->id_] = o;
        if (o->audio) o->audio->sink = audio_;
        for (const ScriptSpec& scriptSpec : o->scriptSpecs) {
            auto script = types_.make(scriptSpec.type);
            if (!script)
                throw AssetError(o->origin, scriptSpec.field + ".type", "no script type \"" + scriptSpec.type + "\"");
            script->object_ = o;
            script->type_ = scriptSpec.type;
            ObjectFields objects;
            script->configure(Fields(*scriptSpec.fields, o->origin, scriptSpec.field, &objects));
            objects.resolve(*o, o->origin);
            o->scripts_.push_back(std::move(script));
        }
    }
}

void Scene::refreshActivity(SceneObject& root) {
    std::vector<SceneObject*> tree;
    collect(root, tree);
    runLifecycle(tree);
}

// Brings objects in line with their activity. Those no longer live are disabled; the rest pass
// through awake, setup and enable in separate rounds, so each round ends for all of them before
// the next begins. An object switched on again only gets the enable round, as its scripts keep
// their awoken_ and setUp_ flags.
void Scene::runLifecycle(const std::vector<SceneObject*>& objects) {
    std::vector<SceneObject*> enabling;
    for (SceneObject* o : objects) {
        const bool want = live(*o);
        if (!want && o->enabledNotified_) notifyDisable(*o);
        if (want && !o->enabledNotified_) enabling.push_back(o);
    }
    // Scripts may switch objects on and off or destroy them in any of these calls: each call
    // checks its object again.
    for (SceneObject* o : enabling)
        for (size_t i = 0; i < o->scripts_.size() && live(*o); ++i)
            if (!o->scripts_[i]->awoken_) {
                // Set before the call: awake() may start a nested lifecycle, which must not wake
                // the same script twice.
                o->scripts_[i]->awoken_ = true;
                o->scripts_[i]->awake();
            }
    for (SceneObject* o : enabling)
        for (size_t i = 0; i < o->scripts_.size() && live(*o); ++i)
            if (!o->scripts_[i]->setUp_) {
                o->scripts_[i]->setUp_ = true;
                o->scripts_[i]->setup();
            }
    for (SceneObject* o : enabling) {
        // A nested lifecycle may have enabled this object already.
        if (!live(*o) || o->enabledNotified_) continue;
        o->enabledNotified_ = true;
        if (o->animator && !o->animator->defaultClip.empty()) o->animator->play(o->animator->defaultClip);
        if (o->audio && o->audio->playOnAwake) o->audio->play();
        for (size_t i = 0; i < o->scripts_.size() && live(*o); ++i) o->scripts_[i]->onEnable();
    }
}

void Scene::notifyDisable(SceneObject& object) {
    // Cleared first, so that a callback which refreshes activity does not disable the object
    // again.
    object.enabledNotified_ = false;
    if (object.audio) object.audio->stop();
    for (size_t i = 0; i < object.scripts_.size(); ++i) object.scripts_[i]->onDisable();
}

// Switching off leaves a null in the slot, because update() may be walking the list by index at
// that moment.
void Scene::setUpdating(Script& script, bool on) {
    if (on == script.updating_) return;
    script.updating_ = on;
    if (on)
        updating_.push_back(&script);
    else
        std::replace(updating_.begin(), updating_.end(), &script, static_cast<Script*>(nullptr));
}

} // namespace engine
