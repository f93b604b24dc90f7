/*
 * Writes a zone's friend count on its panel as a fraction of the fixed maximum and rewrites it
 * through a world watcher when the count changes.
 */
#include "buildings/MonoFriendsBilding.h"

#include "core/GameWorld.h"
#include "economy/DataConstants.h"
#include "economy/DataValueUtils.h"
#include "economy/ParamsZoneBuilding.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<MonoFriendsBilding>("MonoFriendsBilding");

void MonoFriendsBilding::configure(const engine::Fields& fields) { fields.object("textNumFriends", textNumFriends); }

void MonoFriendsBilding::ObserverUI(ecs::Entity entity, const ParamsZoneBuilding* param) {
    // The count is read before the callback checks the entity, so the record must outlive the
    // watcher.
    GameWorld().watch([param] { return param->OnNumFriends(); },
                      [this, entity](int n) {
                          if (!GameWorld().exists(entity)) return;
                          // The text object may be absent, in which case the panel simply stays as
                          // it is.
                          if (!textNumFriends || !textNumFriends->text) return;
                          textNumFriends->text->text = DataValueUtils::BigIntToString(n) + "/" +
                                                       std::to_string(DataConstants::constFriendsMaxNum);
                      });
}
