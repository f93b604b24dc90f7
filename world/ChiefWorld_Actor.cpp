#include "world/ChiefWorld_Actor.h"

#include "core/ComponentAI.h"
#include "core/GameWorld.h"
#include "core/IDForTraining.h"
#include "economy/DataRegion.h"
#include "platform/ecs/World.h"
#include "platform/engine/AssetError.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/MonoButtonTrue.h"
#include "ui/buttons/WidgetParts.h"
#include "world/ChiefWorld_AI.h"
#include "world/ChiefWorld_Setting.h"

const bool registered = engine::registerScript<ChiefWorld_Actor>("ChiefWorld_Actor");

ChiefWorld_Actor::ChiefWorld_Actor() = default;
ChiefWorld_Actor::~ChiefWorld_Actor() = default;

void ChiefWorld_Actor::configure(const engine::Fields& fields) {
    const std::vector<std::string> backs = WidgetParts::PathListField(fields, "goRegionBack");
    if (backs.size() != kRegions) fields.fail("goRegionBack", "expected six paths, one backdrop per region");
    std::copy(backs.begin(), backs.end(), backPaths_.begin());
    buttonPath_ = WidgetParts::PathField(fields, "monoButtonTrue");
    if (buttonPath_.empty()) fields.fail("monoButtonTrue", "missing");
}

void ChiefWorld_Actor::Setup() {
    for (std::size_t i = 0; i < kRegions; ++i) goRegionBack[i] = WidgetParts::Resolve(object(), backPaths_[i]);
    engine::SceneObject* button = WidgetParts::Resolve(object(), buttonPath_);
    monoButtonTrue = button ? button->script<MonoButtonTrue>() : nullptr;
    if (!DataRegion::Use) throw engine::AssetError(object().origin, "ChiefWorld_Actor", "the region data is not loaded");
    if (!monoButtonTrue) throw engine::AssetError(object().origin, "monoButtonTrue", "needs a MonoButtonTrue");
    IDForTraining::entButtonWorld = entity();
    GameWorld().add<ComponentAI>(entity());
    setting = std::make_unique<ChiefWorld_Setting>(this);
    ai = std::make_unique<ChiefWorld_AI>(this);
    ai->Setup(entity());
}
