/*
 * Switches scene objects on and off, singly or as a group, and binds those with an ActorMono to an
 * entity when they have none. The two public ways in differ in order: ShowAllGO binds before it
 * switches, SetActiveGO after.
 */
#include "ui/banners/MonoGo.h"

#include "core/ActorMono.h"
#include "core/EntityObjects.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

namespace {
const bool registered = engine::registerScript<MonoGo>("MonoGo");

// The entity test keeps repeated calls from binding an object again while it already has an
// entity.
void BindWhenUnbound(engine::SceneObject& o) {
    if (o.script<ActorMono>() && EntityObjects::EntityOf(o).isNone()) EntityObjects::BindNew(o);
}
} // namespace

void MonoGo::configure(const engine::Fields& fields) { fields.objects("goList", goList); }

void MonoGo::setup() {
    for (engine::SceneObject* o : goList)
        if (o) o->setActive(false);
}

void MonoGo::ShowAllGO(bool boolIn) {
    for (engine::SceneObject* o : goList) {
        if (!o) continue;
        BindWhenUnbound(*o);
        o->setActive(boolIn);
    }
}

namespace MonoGoAccessories {

void SetActiveGO(engine::SceneObject* go, bool boolIn) {
    if (!go) return;
    go->setActive(boolIn);
    BindWhenUnbound(*go);
}

} // namespace MonoGoAccessories
