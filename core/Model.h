#pragma once

#include "platform/ecs/Entity.h"

#include <functional>
#include <string>

// Entity templates: routines that turn a fresh entity into one kind of game object. Each
// subsystem registers its own from its folder (a static Model::Registration), so no hub file
// includes them all. Templates are found by routine name ("ModelCoin") or by the asset name
// that scene data carries ("Model Model Coin").
namespace Model {

using Template = std::function<void(ecs::Entity)>;

void Register(const std::string& routineName, Template build);
bool Has(const std::string& routineName);
// Runs the template; false (and nothing done) for an unknown name.
bool Apply(const std::string& routineName, ecs::Entity entity);
// The same by asset name, resolved by the naming rule.
bool ApplyAsset(const std::string& assetName, ecs::Entity entity);

struct Registration {
    Registration(const std::string& routineName, Template build) { Register(routineName, std::move(build)); }
};

} // namespace Model
