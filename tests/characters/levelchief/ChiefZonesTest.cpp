#include "tests/services/LevelGame.h"

#include "buildings/Building_Actor.h"
#include "characters/levelchief/ComponentChiefData.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"

#include <set>

namespace {

class ChiefZones : public LevelGame {};

// Every building of the level is listed with the chief once its start routine has run, each zone
// once, by the entity its object is bound to.
TEST_F(ChiefZones, EveryBuildingJoinsTheChiefsZonesOnce) {
    StartLevel();
    Run(1.5); // the buildings' start routines wait up to 1.2 s
    const ComponentChiefData* chief = GameWorld().get<ComponentChiefData>(ID::entityChief);
    ASSERT_NE(chief, nullptr);
    std::set<int> zones;
    for (ecs::Entity e : chief->zoneEntities) {
        engine::SceneObject* o = EntityObjects::Object(e);
        ASSERT_NE(o, nullptr);
        const Building_Actor* building = o->script<Building_Actor>();
        ASSERT_NE(building, nullptr) << o->name;
        EXPECT_EQ(building->entity(), e);
        zones.insert(building->typeActor);
    }
    EXPECT_EQ(chief->zoneEntities.size(), 9u);
    EXPECT_EQ(zones, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

} // namespace
