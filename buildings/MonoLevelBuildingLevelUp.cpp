#include "buildings/MonoLevelBuildingLevelUp.h"

#include "core/GameWorld.h"
#include "core/UtilityChief.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataValueUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/GameLocalization.h"

namespace {

const bool registered = engine::registerScript<MonoLevelBuildingLevelUp>("MonoLevelBuildingLevelUp");

constexpr const char* kKeys[5] = {"textLvl", "textPriceNextLevel", "image", "srCoin", "srADS"};

engine::Text* TextOf(engine::SceneObject* o) { return o && o->text ? &*o->text : nullptr; }

void Show(engine::SceneObject* o, bool on) {
    if (o && o->sprite) o->sprite->enabled = on;
}

} // namespace

void MonoLevelBuildingLevelUp::configure(const engine::Fields& fields) {
    for (int i = 0; i < 5; ++i) paths_[i] = WidgetParts::PathField(fields, kKeys[i]);
}

void MonoLevelBuildingLevelUp::awake() { Bind(); }

void MonoLevelBuildingLevelUp::Bind() {
    if (bound_) return;
    bound_ = true;
    textLvl = TextOf(WidgetParts::Resolve(object(), paths_[0]));
    textPriceNextLevel = TextOf(WidgetParts::Resolve(object(), paths_[1]));
    engine::SceneObject* fill = WidgetParts::Resolve(object(), paths_[2]);
    image = fill && fill->image ? &*fill->image : nullptr;
    srCoin = WidgetParts::Resolve(object(), paths_[3]);
    srADS = WidgetParts::Resolve(object(), paths_[4]);
}

void MonoLevelBuildingLevelUp::SetProgress(float cur, float max) {
    if (image && max > 0) image->fillAmount = cur / max;
}

void MonoLevelBuildingLevelUp::Redraw(int z, bool onLevelChange) {
    Bind();
    DataGame* game = DataGame::Use.get();
    if (!game || !game->zoneBuildingDict.contains(z)) return;
    const ParamsZoneBuilding& param = game->zoneBuildingDict.at(z);
    BigInteger level = BigIntegerFromU64(param.levelZone);
    if (onLevelChange) SetProgress(float(param.curSegmentNumer), float(DataConstants::segmentUpgradeNumerMax));
    BigInteger price = DataConstants::GetPricesNextUpgradeBilding(param);
    bool offer = param.levelZone > 4 && game->curMoney < price;
    Show(srCoin, !offer);
    Show(srADS, offer);
    if (offer) {
        // The level-change text writes the level as money text, the state-change one as digits.
        std::string lvl = onLevelChange ? DataValueUtils::BigIntToString(level) : std::to_string(param.levelZone);
        if (textLvl) textLvl->text = lvl + "<color=\"green\"><size=80%> +10";
        if (textPriceNextLevel) textPriceNextLevel->text = GameLocalization().translate("txt_free");
    } else {
        if (textLvl) textLvl->text = DataValueUtils::BigIntToString(level);
        if (textPriceNextLevel) textPriceNextLevel->text = DataValueUtils::BigIntToString(price);
    }
}

void MonoLevelBuildingLevelUp::ObserverUI(ecs::Entity entity, int z) {
    ecs::World& w = GameWorld();
    w.watch(
        [z]() -> double {
            DataGame* game = DataGame::Use.get();
            return game && game->zoneBuildingDict.contains(z) ? double(game->zoneBuildingDict.at(z).levelZone) : 0.0;
        },
        [this, entity, z](double) {
            if (GameWorld().exists(entity)) Redraw(z, true);
        });
    w.watch(UtilityChief::StateGame,
            [this, entity, z](int) {
                if (GameWorld().exists(entity)) Redraw(z, false);
            });
}
