/*
 * Keeps a map from routine name to template, which Register fills and Apply searches to run the
 * match on an entity.
 */
#include "core/Model.h"

#include "platform/engine/ModelName.h"

#include <map>

namespace Model {

namespace {
std::map<std::string, Template>& Templates() {
    // Built on first use, so static Registration objects in other files can register in whatever
    // order they are initialised.
    static std::map<std::string, Template> templates;
    return templates;
}
} // namespace

// A repeated name replaces the earlier template.
void Register(const std::string& routineName, Template build) { Templates()[routineName] = std::move(build); }

bool Has(const std::string& routineName) { return Templates().count(routineName) != 0; }

bool Apply(const std::string& routineName, ecs::Entity entity) {
    auto it = Templates().find(routineName);
    if (it == Templates().end()) return false;
    it->second(entity);
    return true;
}

bool ApplyAsset(const std::string& assetName, ecs::Entity entity) {
    return engine::isModelAssetName(assetName) && Apply(engine::modelRoutineName(assetName), entity);
}

} // namespace Model
