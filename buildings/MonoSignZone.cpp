/*
 * Shows one sign of a list by switching them all off and then the chosen one on.
 */
#include "buildings/MonoSignZone.h"

#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<MonoSignZone>("MonoSignZone");

void MonoSignZone::configure(const engine::Fields& fields) { fields.objects("goWithSprite", goWithSprite); }

void MonoSignZone::OffGo() {
    for (engine::SceneObject* o : goWithSprite)
        if (o) o->setActive(false);
}

engine::SceneObject* MonoSignZone::Show(int zone) {
    OffGo();
    // The index counts from 0. A bad index or an empty slot returns null, with the signs already
    // hidden by then.
    if (zone < 0 || size_t(zone) >= goWithSprite.size() || !goWithSprite[size_t(zone)]) return nullptr;
    goWithSprite[size_t(zone)]->setActive(true);
    return goWithSprite[size_t(zone)];
}
