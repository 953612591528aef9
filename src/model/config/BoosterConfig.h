// One world's booster shop, as parallel columns with an entry for each item.
#pragma once

#include "engine/json/Record.h"

namespace fm {

struct BoosterConfig {
  // The built-in shop of world 1.
  BoosterConfig();
  // The built-in shop for worlds 1 and 2.
  static std::vector<BoosterConfig> GetDefault();

  // The length of the shortest column.
  std::size_t ItemCount() const;

  std::vector<double> discount_price;
  std::vector<int> is_discount;
  std::vector<double> power;
  std::vector<double> price;
  std::vector<int> sale_tag;
  // BoosterItemType and BoosterType values.
  std::vector<int> type;
  std::vector<int> boosterType;
  std::string world = "Earth";
  int worldId = 1;
  RECORD_FIELDS(discount_price, is_discount, power, price, sale_tag, type, boosterType, world, worldId)
};

}  // namespace fm
