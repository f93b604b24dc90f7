/*
 * Binds one zone's scene object to its entity and its game data when the level is set up.
 * Configuration fixes the zone number first; set-up then tags the entity, adds its components and
 * collects the object's scripts and engine parts. The behaviour list is built last, when the
 * pointers gathered here are filled in. Destruction takes the building out of the shared list
 * again.
 */
#include "buildings/Building_Actor.h"

#include <algorithm>

#include "buildings/Building_AI.h"
#include "buildings/Building_OnTriggerEnter.h"
#include "buildings/ComponentBuilding.h"
#include "buildings/ModelLevelBuildingMono.h"
#include "buildings/MonoPriceZone.h"
#include "core/ComponentAI.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Tag.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "platform/engine/AssetError.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/sound/MonoSound.h"
#include "ui/texts/MonoUI_ProgressBar.h"

const bool registered = engine::registerScript<Building_Actor>("Building_Actor");

Building_Actor::Building_Actor() = default;
Building_Actor::~Building_Actor() = default;

void Building_Actor::configure(const engine::Fields& fields) {
    typeActor = fields.require<int>("typeActor");
    // The number later becomes an entity tag and the key into zoneBuildingDict, so a bad one is
    // refused before set-up can use it.
    if (typeActor < 1 || typeActor > DataConstants::zoneCount) fields.fail("typeActor", "expected a zone from 1 to 9");
}

void Building_Actor::Setup() {
    ecs::World& w = GameWorld();
    ecs::Entity e = entity();
    if (!DataGame::Use) throw engine::AssetError(object().origin, "Building_Actor", "the game data is not loaded");

    w.addTag(e, uint16_t(typeActor));
    w.addTag(e, Tags_TypeGroup::Type_building);

    w.add<ComponentAI>(e);
    w.add<ComponentBuilding>(e).typeActor = typeActor;
    ID::listBuilding_Actor->push_back(this);

    monoBuilding = object().script<ModelLevelBuildingMono>();
    if (!monoBuilding) throw engine::AssetError(object().origin, "Building_Actor", "needs a ModelLevelBuildingMono");
    if (monoBuilding->monoPriceZone) monoBuilding->monoPriceZone->ObserverUI(typeActor);
    if (auto* trigger = object().script<Building_OnTriggerEnter>()) trigger->entity = e;

    // This is a pointer to the shared record, not a copy, so the record must stay in place for as
    // long as the building uses it.
    param = &DataGame::Use->zoneBuildingDict[typeActor];

    // The animator is optional, as is the collider below: a missing one leaves a null pointer that
    // users must check.
    cAnim = object().animator ? &*object().animator : nullptr;
    monoProgressBar = monoBuilding->coinNumberMonoUiProgressBar;
    coll = object().collider ? &*object().collider : nullptr;
    monoSound = object().script<MonoSound>();

    building_AI = std::make_unique<Building_AI>(this);
    building_AI->Setup(e);
}

// The list holds raw pointers, so an entry left behind would dangle. The remaining buildings keep
// their set-up order.
void Building_Actor::OnDestroyActor() {
    auto& list = ID::listBuilding_Actor.get();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}
