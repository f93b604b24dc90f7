/*
 * Returns a game record's city-bound values to their start; ShopSet takes its counters from the
 * saved record.
 */
#include "economy/CityReset.h"

#include "economy/DataGame.h"

void CityReset(DataGame& game) {
    game.curMoney = 0;
    game.WatchmanTimer(0);
    game.AuditorTimer(0);
    game.multiGlobalMafiosoSpeedX2 = 1;
    game.multiGlobalProfitX3 = 1;
    game.ShopSet();
}
