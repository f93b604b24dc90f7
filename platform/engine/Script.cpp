/*
 * The default hooks do nothing, and the scene is reached through the owning object.
 */
#include "platform/engine/Script.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace engine {

Script::~Script() = default;

void Script::configure(const Fields&) {}
void Script::onTriggerEnter(SceneObject&) {}
void Script::onTriggerStay(SceneObject&) {}
void Script::onTriggerExit(SceneObject&) {}
void Script::update(float) {}

// Needs an object that is in a scene, so configure must not use it.
Scene& Script::scene() const { return *object_->scene(); }

void Script::enableUpdate(bool on) { scene().setUpdating(*this, on); }

} // namespace engine
