#include "buildings/MonoFriendsBilding.h"

#include "core/GameWorld.h"
#include "economy/DataConstants.h"
#include "economy/DataValueUtils.h"
#include "economy/ParamsZoneBuilding.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"

const bool registered = engine::registerScript<MonoFriendsBilding>("MonoFriendsBilding");

void MonoFriendsBilding::configure(const engine::Fields& fields) {
    textPath_ = WidgetParts::PathField(fields, "textNumFriends");
}

void MonoFriendsBilding::awake() { Bind(); }

void MonoFriendsBilding::Bind() {
    if (textNumFriends) return;
    engine::SceneObject* o = WidgetParts::Resolve(object(), textPath_);
    textNumFriends = o && o->text ? &*o->text : nullptr;
}

void MonoFriendsBilding::ObserverUI(ecs::Entity entity, const ParamsZoneBuilding* param) {
    GameWorld().watch([param] { return param->OnNumFriends(); },
                      [this, entity](int n) {
                          if (!GameWorld().exists(entity)) return;
                          Bind();
                          if (!textNumFriends) return;
                          textNumFriends->text = DataValueUtils::BigIntToString(n) + "/" +
                                                 std::to_string(DataConstants::constFriendsMaxNum);
                      });
}
