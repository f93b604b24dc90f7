/*
 * Keeps what configure reads from the scene in private pointers; Setup then checks what they lead
 * to, publishes them as the actor's fields and builds the behaviour list on the entity. configure
 * has to run first, since Setup reads what it stored.
 */
#include "world/ChiefWorld_Actor.h"

#include "core/ComponentAI.h"
#include "core/GameWorld.h"
#include "core/IDForTraining.h"
#include "economy/DataRegion.h"
#include "platform/ecs/World.h"
#include "platform/engine/AssetError.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/MonoButtonTrue.h"
#include "world/ChiefWorld_AI.h"
#include "world/ChiefWorld_Setting.h"

const bool registered = engine::registerScript<ChiefWorld_Actor>("ChiefWorld_Actor");

ChiefWorld_Actor::ChiefWorld_Actor() = default;
ChiefWorld_Actor::~ChiefWorld_Actor() = default;

void ChiefWorld_Actor::configure(const engine::Fields& fields) {
    fields.objects("goRegionBack", backs_);
    if (backs_.size() != kRegions) fields.fail("goRegionBack", "expected six paths, one backdrop per region");
    fields.requireObject("monoButtonTrue", button_);
}

void ChiefWorld_Actor::Setup() {
    // std::copy does no bounds check and the target has exactly six slots, so the count test in
    // configure has to stay.
    std::copy(backs_.begin(), backs_.end(), goRegionBack.begin());
    monoButtonTrue = button_->script<MonoButtonTrue>();
    if (!DataRegion::Use)
        throw engine::AssetError(object().origin, "ChiefWorld_Actor", "the region data is not loaded");
    if (!monoButtonTrue) throw engine::AssetError(object().origin, "monoButtonTrue", "needs a MonoButtonTrue");
    IDForTraining::entButtonWorld = entity();
    GameWorld().add<ComponentAI>(entity());
    setting = std::make_unique<ChiefWorld_Setting>(this);
    ai = std::make_unique<ChiefWorld_AI>(this);
    // Called last, once setting and ComponentAI are in place.
    ai->Setup(entity());
}
