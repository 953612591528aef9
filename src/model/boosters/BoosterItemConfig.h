// A booster, in the shop or in the player's stock. It keeps no link to the game: what needs the world is given it, so
// an item that comes out of a save works like any other.
#pragma once

#include "engine/json/Record.h"
#include "model/boosters/BoosterItemEffectTuple.h"

namespace fm {

class PlayerWorldData;

class BoosterItemConfig {
 public:
  static constexpr const char* TABLE_NAME = "BoosterItem";

  BoosterItemConfig() = default;
  // An effect that is not sold, such as a package's time warp.
  BoosterItemConfig(BoosterItemType itemType, double power);
  BoosterItemConfig(double discountPrice, int isDiscount, double power, double price, int saleTag,
                    BoosterItemType itemType, BoosterType type);

  // Counts the use in `world`; applying the effect is up to the caller. `totalEarning` is money per second.
  BoosterItemEffectTuple ClickConsumeBoosterItem(PlayerWorldData& world, double totalEarning,
                                                 double lifetimeMoney) const;
  double GetValueTimeWrap(double totalEarning) const;
  double GetValueMoneyBag(double lifetimeMoney) const;

  std::string PrintName() const;
  // What the booster gives, for the shop.
  std::string PrintReward() const;
  // The same without the power: a time warp's text is left unfilled, and a profit multiplier's takes its rank.
  std::string PrintDescription() const;
  // What a time warp would pay now; empty for other boosters.
  std::string PrintRewardConfirmationPopup(const PlayerWorldData& world) const;
  // The sprite's name in the folder "boosters".
  std::string GetImageName() const;
  std::string PrintPrice() const;
  std::string PrintStatus() const;

  static void LogRefCritical(std::string_view fun, std::string_view msg);
  static void LogRefStacktrace(std::string_view fun, std::string_view msg);

  BoosterItemType boosterItemType{};
  BoosterType boosterType{};
  // Hours for a time warp, a factor for the advert boost, and what is added to a permanent multiplier.
  double boosterPower = 0;
  // Crystals.
  double boosterPrice = 0;
  int isDiscount = 0;
  double discountPrice = 0;
  int saleTag = 0;
  RECORD_FIELDS(boosterItemType, boosterType, boosterPower, boosterPrice, isDiscount, discountPrice, saleTag)

 private:
  double TimeWarpSeconds() const;
  int RankAfter(BoosterType groupMarker) const;
};

}  // namespace fm
