/*
 * Builds its entity from two shared parts, family links and an object binding.
 */
#include "characters/templates/TemplateParts.h"
#include "core/Model.h"

namespace {

void Dust(ecs::Entity e) {
    TemplateParts::AddFamily(e);
    TemplateParts::AddObject(e);
}

const Model::Registration registration{"Dust", Dust};

} // namespace
