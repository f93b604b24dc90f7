#include "rewards/roulette/MonoViewArrow.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

namespace {
const bool registered = [] {
    engine::ScriptTypes::shared().add<MonoViewArrow>("MonoViewArrow");
    return true;
}();
} // namespace

void MonoViewArrow::onTriggerEnter(engine::SceneObject& other) { object().tag = other.tag; }
