/*
 * Fills a booster shop from a built-in table when nothing else supplies one. The table is written
 * by rows, while the config stores columns, so the constructor splits each row over all of them,
 * and an item is whatever stands at one index in every column.
 */
#include "model/config/BoosterConfig.h"

#include <algorithm>

#include "model/Enums.h"

namespace fm {

namespace {

struct ShopItem {
  BoosterItemType kind;
  BoosterType item;
  double price;
  double power;
};

constexpr ShopItem kBuiltInShop[] = {
    {BoosterItemType::TimeWarp, BoosterType::TimeWarp1, 77, 1},
    {BoosterItemType::TimeWarp, BoosterType::TimeWarp2, 188, 7},
    {BoosterItemType::TimeWarp, BoosterType::TimeWarp3, 323, 14},
    {BoosterItemType::TimeWarp, BoosterType::TimeWarp4, 424, 30},
    {BoosterItemType::Caretaker, BoosterType::Caretaker1, 333, 0},
    {BoosterItemType::Caretaker, BoosterType::Caretaker2, 333, 0},
    {BoosterItemType::Caretaker, BoosterType::Caretaker3, 333, 0},
    {BoosterItemType::Caretaker, BoosterType::Caretaker4, 333, 0},
    {BoosterItemType::Caretaker, BoosterType::Caretaker5, 333, 0},
    {BoosterItemType::VipCooldown, BoosterType::VipCooldown1, 95, 0},
    {BoosterItemType::AdWatchBoost, BoosterType::AdWatchBoost1, 125, 2},
    {BoosterItemType::PermanentEarningMultiplier, BoosterType::PermanentEarningMultiplier1, 156, 3},
    {BoosterItemType::PermanentEarningMultiplier, BoosterType::PermanentEarningMultiplier2, 435, 15},
    {BoosterItemType::PermanentEarningMultiplier, BoosterType::PermanentEarningMultiplier3, 654, 33},
    {BoosterItemType::PermanentSpeedMultiplier, BoosterType::PermanentSpeedMultiplier1, 424, 1.3},
};

}  // namespace

// Each pass adds exactly one entry to every column, which keeps the indexes aligned; a new column
// needs its push here too. Items start without a discount, so both price columns get the same
// amount.
BoosterConfig::BoosterConfig() {
  for (const ShopItem& row : kBuiltInShop) {
    discount_price.push_back(row.price);
    is_discount.push_back(0);
    power.push_back(row.power);
    price.push_back(row.price);
    sale_tag.push_back(0);
    type.push_back(static_cast<int>(row.kind));
    boosterType.push_back(static_cast<int>(row.item));
  }
}

std::vector<BoosterConfig> BoosterConfig::GetDefault() {
  // Both shops are built from the same table and differ only in `worldId`.
  std::vector<BoosterConfig> shops(2);
  shops[1].worldId = 2;
  return shops;
}

// Columns can be read from a record separately and differ in length. An index below the shortest
// is valid in all: lengths 15, 15 and 14 allow 14 items.
std::size_t BoosterConfig::ItemCount() const {
  return std::min({discount_price.size(), is_discount.size(), power.size(), price.size(), sale_tag.size(), type.size(),
                   boosterType.size()});
}

}  // namespace fm
