#include "ui/banners/MonoParticles.h"

#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<MonoParticles>("MonoParticles");

void MonoParticles::configure(const engine::Fields& fields) { fields.object("trailRenderer", trailRenderer); }

void MonoParticles::setup() { LetsShow(false); }
void MonoParticles::onEnable() { LetsShow(false); }
void MonoParticles::onDisable() { LetsShow(false); }

void MonoParticles::LetsShow(bool boolIn) {
    if (!trailRenderer || !trailRenderer->trail) return;
    trailRenderer->trail->emitting = boolIn;
    // A trail switched on later starts where its object is, not where it was last shown.
    if (!boolIn) trailRenderer->trail->clear();
}
