/*
 * Publishes the level's coordinator through Use and ID, and withdraws it again.
 */
#include "core/Chief.h"

#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"

void Chief::Setup(ecs::Entity e) {
    Use = this;
    ID::actorChief = this;
    entity = e;
    GameWorld().addTag(e, Tag::TypeChief);
    keyStateGame = 0;
    GameWorld().watch(UtilityChief::StateGame, [](int key) { ID::keyStateGame = key; });
}

void Chief::Release() {
    // Each pointer is cleared only while it still names this Chief, so a late release leaves a
    // successor in place.
    if (ID::actorChief == this) ID::actorChief = nullptr;
    if (Use == this) Use = nullptr;
}
