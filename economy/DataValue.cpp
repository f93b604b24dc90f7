#include "economy/DataValue.h"

const std::vector<std::string> DataValue::alphabet = [] {
  std::vector<std::string> letters;
  for (char c = 'a'; c <= 'z'; ++c) letters.emplace_back(1, c);
  return letters;
}();

void DataValue::Setup() {
  azList = {"", "txt_UI_money_thousand", "txt_UI_money_million", "txt_UI_money_billion",
            "txt_UI_money_trillion", "txt_UI_money_quadrillion"};
  for (const std::string& x : alphabet)
    for (const std::string& y : alphabet) azList.push_back(x + y);

  azBigInteger.clear();
  hundredthOfRow.assign(azList.size(), BigInteger(0));
  BigInteger magnitude = 1;
  for (std::size_t row = 0; row < azList.size(); ++row) {
    azBigInteger.push_back({azList[row], magnitude});
    if (row >= 6) hundredthOfRow[row] = magnitude / 100;
    magnitude *= 1000;
  }
}
