/*
 * Keeps the tags of the overlapped colliders in order of entry and, after each enter or exit,
 * works out the object's own tag from that list.
 */
#include "rewards/roulette/MonoViewArrow.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<MonoViewArrow>("MonoViewArrow");

void MonoViewArrow::onTriggerEnter(engine::SceneObject& other) {
    touching_.push_back(other.tag);
    Name();
}

void MonoViewArrow::onTriggerExit(engine::SceneObject& other) {
    // Erases one entry only, so two overlapping colliders with equal tags still count as two.
    if (auto it = std::find(touching_.begin(), touching_.end(), other.tag); it != touching_.end()) touching_.erase(it);
    Name();
}

void MonoViewArrow::Name() { object().tag = InOneSector() ? touching_.front() : std::string(); }
