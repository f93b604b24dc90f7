/*
 * On each trigger contact, overwrites its own object's tag with the other collider's tag.
 */
#include "rewards/roulette/MonoViewArrow.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<MonoViewArrow>("MonoViewArrow");

void MonoViewArrow::onTriggerEnter(engine::SceneObject& other) { object().tag = other.tag; }
