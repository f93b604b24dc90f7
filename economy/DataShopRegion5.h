#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/DataShop.h"

// A data asset kept for the start-up order; nothing in the game reads its lists.
struct DataShopRegion5 {
  std::vector<std::string> listS;
  std::vector<ShopItem> list0Region5;

  void Setup() {}

  static inline std::unique_ptr<DataShopRegion5> Use;
};
