// One caretaker: it runs the business it is assigned to, and has a timed skill.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Record.h"
#include "model/Enums.h"
#include "model/caretakers/VipPower.h"

namespace fm {

class SkeletonView;

class VipData {
 public:
  static constexpr const char* ANIMATION_DEFAULT = "animation";
  static constexpr int kSkeletonSlots = 11;
  // The same for every rarity's figure. Skin 0 is only the undressed default, and is never drawn.
  static constexpr int skinCounts = 6;
  static constexpr int kLastSkin = skinCounts - 1;

  // Seconds of rest, with the cooldown buff applied.
  int coolDown() const;
  // Sold in the booster shop. A prize may be `premium` without being special.
  bool IsSpecial() const;

  void ActivateBuff();
  // True when the active skill has just ended.
  bool UpdateTimer(float dt);
  // Like UpdateTimer, for a time long enough to run through the cooldown too.
  bool ResumeTimer(float seconds);
  // Cuts an active skill short.
  void StartCooldown();
  void ResetCooldown();
  void SetAsManagerOf(int businessId);
  // Invalid stands for any.
  bool OwnBuff(BuffType type) const;

  // Draws an outfit for the rarity's figure, and says whether its head is a man's.
  bool DrawAppearance();
  std::string SkinName() const;
  // An empty `animation` leaves the figure still.
  void SetSkin(SkeletonView& view, std::string_view animation) const;
  void SetSpecialSkin(SkeletonView& view, std::string_view animation) const;

  void RepairAfterLoad();
  std::string LogText() const;

  int ID = 0;
  double price = 0;
  RarityRank rarity = RarityRank::Common;
  // Seconds.
  int buffDuration = 0;
  int coolDownDuration = 0;
  std::string hireCurrency;
  std::string name;
  std::string displayedSkillString;
  VipStates currentState = VipStates::SkillReady;
  // Seconds spent in the current state.
  float timer = 0;
  int isManagerOf = -1;
  std::optional<VipPower> speedUpProfit;
  std::optional<VipPower> priceReduction;
  std::optional<VipPower> profitPerCycle;
  std::optional<VipPower> passiveProfit;
  bool premium = false;
  bool isPurchased = false;
  int premiumID = -1;
  int premiumPrice = 0;
  BoosterType premiumBoosterType = BoosterType::BoosterTypeTimeWarp;
  // The skin that dresses each skeleton slot.
  std::vector<int> skinIndex;
  int specialSkin = 0;
  RECORD_FIELDS(ID, price, rarity, buffDuration, coolDownDuration, hireCurrency, name, displayedSkillString,
                currentState, timer, isManagerOf, speedUpProfit, priceReduction, profitPerCycle, passiveProfit, premium,
                isPurchased, premiumID, premiumPrice, premiumBoosterType, skinIndex, specialSkin)

  // Written by the buff calculation.
  double reduceVipCooldownCache = 1;
};

}  // namespace fm
