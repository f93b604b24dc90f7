/*
 * Draws a building's level-up tablet from the zone's record, the player's money and the price of
 * the next upgrade. Two watchers, one on the zone's level and one on the game state, both lead to
 * Redraw, which reads everything afresh and keeps no state of its own. Redraw then shows either
 * the coin with the price or the advert icon with a free offer.
 */
#include "buildings/MonoLevelBuildingLevelUp.h"

#include "core/GameWorld.h"
#include "core/UtilityChief.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataValueUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/texts/GameLocalization.h"

namespace {

const bool registered = engine::registerScript<MonoLevelBuildingLevelUp>("MonoLevelBuildingLevelUp");

void SetText(engine::SceneObject* o, const std::string& text) {
    if (o && o->text) o->text->text = text;
}

void Show(engine::SceneObject* o, bool on) {
    if (o && o->sprite) o->sprite->enabled = on;
}

} // namespace

void MonoLevelBuildingLevelUp::configure(const engine::Fields& fields) {
    fields.object("textLvl", textLvl);
    fields.object("textPriceNextLevel", textPriceNextLevel);
    fields.object("image", image);
    fields.object("srCoin", srCoin);
    fields.object("srADS", srADS);
}

void MonoLevelBuildingLevelUp::SetProgress(float cur, float max) {
    // A max of 0 or less leaves the fill as it was and avoids the division; 3 of 4 would fill
    // 0.75.
    if (image && image->image && max > 0) image->image->fillAmount = cur / max;
}

void MonoLevelBuildingLevelUp::Redraw(int z, bool onLevelChange) {
    DataGame* game = DataGame::Use.get();
    if (!game || !game->zoneBuildingDict.contains(z)) return;
    const ParamsZoneBuilding& param = game->zoneBuildingDict.at(z);
    BigInteger level = BigIntegerFromU64(param.levelZone);
    if (onLevelChange) SetProgress(float(param.curSegmentNumer), float(DataConstants::segmentUpgradeNumerMax));
    BigInteger price = DataConstants::GetPricesNextUpgradeBilding(param);
    // The free offer needs level 5 or higher and too little money. At level 5 with a price of 100,
    // money of 99 shows the offer and money of 100 shows the price.
    bool offer = param.levelZone > 4 && game->curMoney < price;
    Show(srCoin, !offer);
    Show(srADS, offer);
    if (offer) {
        // The level-change text writes the level as money text, the state-change one as digits.
        std::string lvl = onLevelChange ? DataValueUtils::BigIntToString(level) : std::to_string(param.levelZone);
        SetText(textLvl, lvl + "<color=\"green\"><size=80%> +10</size></color>");
        SetText(textPriceNextLevel, GameLocalization().translate("txt_free"));
    } else {
        SetText(textLvl, DataValueUtils::BigIntToString(level));
        SetText(textPriceNextLevel, DataValueUtils::BigIntToString(price));
    }
}

void MonoLevelBuildingLevelUp::ObserverUI(ecs::Entity entity, int z) {
    ecs::World& w = GameWorld();
    // Neither watcher follows curMoney, so money that passes the price changes the tablet at the
    // next level or state change, or when Redraw is called directly.
    w.watch(
        [z]() -> double {
            DataGame* game = DataGame::Use.get();
            return game && game->zoneBuildingDict.contains(z) ? double(game->zoneBuildingDict.at(z).levelZone) : 0.0;
        },
        [this, entity, z](double) {
            // The entity is checked before Redraw touches this object's children, because a
            // watcher can fire after the building has gone.
            if (GameWorld().exists(entity)) Redraw(z, true);
        });
    w.watch(UtilityChief::StateGame, [this, entity, z](int) {
        if (GameWorld().exists(entity)) Redraw(z, false);
    });
}
