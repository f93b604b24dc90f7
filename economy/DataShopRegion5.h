#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/DataShop.h"
#include "platform/session/SessionAccess.h"

// A data asset kept for the start-up order; nothing in the game reads its lists.
struct DataShopRegion5 {
    std::vector<std::string> listS;
    std::vector<ShopItem> list0Region5;

    void Setup() {}

    static constexpr SessionOwned<DataShopRegion5> Use{};
};
