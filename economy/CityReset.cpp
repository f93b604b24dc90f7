#include "economy/CityReset.h"

#include "economy/DataGame.h"
#include "economy/DataShop.h"

void CityReset(DataGame& game) {
    game.curMoney = 0;
    game.WatchmanTimer(0);
    game.AuditorTimer(0);
    game.multiGlobalMafiosoSpeedX2 = 1;
    game.ShopSet();
    game.multiGlobalProfitX3 = DataShop::KeptProfitX3(game.saveShopBuyItems);
}
