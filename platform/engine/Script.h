#pragma once

#include <string>

namespace engine {

class Fields;
class Scene;
class SceneObject;

// Game code on a scene object, created by type name from scene and prefab data (ScriptTypes).
// Lifecycle, per object that becomes active in a scene for the first time: configure (at
// creation, with the data's fields; object fields are filled in right after), then awake for
// every such script of the loaded scene or spawned prefab in hierarchy order, then setup for all
// of them, then onEnable for all. Later, onEnable / onDisable follow the object's
// active-in-hierarchy; onDestroy comes once when the object is destroyed (after onDisable). An
// object that starts inactive is awoken and set up when first activated. Trigger callbacks get
// the other collider's object (its tag is other.tag). update runs each frame after enableUpdate(true).
class Script {
public:
    virtual ~Script();

    // Reads the data's fields only: it also runs once at load time on a script that belongs to
    // no object, to check the fields before the game starts.
    virtual void configure(const Fields& fields);
    virtual void awake() {}
    virtual void setup() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(SceneObject& other);
    virtual void onTriggerStay(SceneObject& other);
    virtual void onTriggerExit(SceneObject& other);
    virtual void update(float dt);

    SceneObject& object() const { return *object_; }
    Scene& scene() const;
    const std::string& typeName() const { return type_; }

protected:
    // Per-frame update on or off; updates run in the order they were switched on.
    void enableUpdate(bool on);

private:
    friend class Scene;
    SceneObject* object_ = nullptr;
    std::string type_;
    bool awoken_ = false;
    bool setUp_ = false;
    bool updating_ = false;
};

} // namespace engine
