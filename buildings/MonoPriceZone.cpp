/*
 * Keeps an unbought zone's price sign current through watchers on the game world. One rewrites the
 * price text when the region changes, the other moves the progress bar as the ratio of money to
 * price changes. Both take the price from Price, which reads the region at the moment of the call.
 */
#include "buildings/MonoPriceZone.h"

#include "core/GameWorld.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataValueUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

#include <algorithm>

const bool registered = engine::registerScript<MonoPriceZone>("MonoPriceZone");

void MonoPriceZone::configure(const engine::Fields& fields) {
    fields.object("coinText", coinText);
    fields.object("progress", progress);
}

BigInteger MonoPriceZone::Price(int typeActor) {
    int region = DataRegion::Use ? DataRegion::Use->iRegion : 0;
    // Regions count from 0 and zones from 1, so region 0 with zone 3 reads entry [0][2]. Anything
    // outside the table costs 0, which the bar treats as payable.
    if (region < 0 || region >= DataConstants::regionCount || typeActor < 1 || typeActor > DataConstants::zoneCount)
        return 0;
    return DataConstants::pricesForZone[std::size_t(region)][std::size_t(typeActor - 1)].Price();
}

void MonoPriceZone::ObserverUI(int typeActor) {
    // The sign is destroyed with the level, and the world's watchers are cleared with it.
    GameWorld().watch([] { return DataRegion::Use ? DataRegion::Use->iRegion : 0; },
                      [this, typeActor](int) {
                          if (coinText && coinText->text)
                              DataValueUtils::WriteMoneyText(Price(typeActor), coinText->text->text);
                      });
    if (!progress) return;
    // The share only: the bar shows no finer than a pixel, and a frame's comparison stays cheap.
    GameWorld().watch(
        [typeActor]() -> float {
            const BigInteger price = Price(typeActor);
            // A share of 1 hides the bar, and testing the price first keeps a 0 out of the
            // division. Money of 30 towards a price of 120 gives 0.25.
            if (!DataGame::Use || price <= 0 || DataGame::Use->curMoney >= price) return 1;
            return float(BigIntegerToDouble(DataGame::Use->curMoney) / BigIntegerToDouble(price));
        },
        [this](float share) {
            progress->setActive(share < 1);
            // The clamp keeps the bar empty, not negative, should the money be below 0.
            if (engine::SceneObject* fill = progress->find("Fill"); fill && fill->image)
                fill->image->fillAmount = std::clamp(share, 0.0f, 1.0f);
        });
}
