/*
 * Finds the sprite for a game value by choosing a source and a sprite name and handing both to the
 * asset manager. Prizes and caretaker skills go through the constant tables below; most other
 * names are built from ids or enum values, and so must match the packaged art.
 */
#include "control/commands/CommandAssets.h"

#include "control/CommandController.h"
#include "control/assets/AssetManager.h"

namespace fm::CommandAssets {

namespace {

constexpr const char* kSprites = "sprites_1";

// A null name marks a prize that has no picture of that kind.
struct PrizeSprites {
  ClawMachineRewardType type;
  const char* icon;
  const char* image;
};

constexpr PrizeSprites kPrizes[] = {
    {ClawMachineRewardType::CMCrystal, "icon_crystal", "image_prize_crystal"},
    {ClawMachineRewardType::CMPermaProfit, "icon_multiplier", "image_prize_profit_multiplier"},
    {ClawMachineRewardType::CMPermaSpeed, "icon_speed", "image_prize_speed_multiplier"},
    {ClawMachineRewardType::CMCoupon, "icon_coupon", "image_prize_coupon"},
    {ClawMachineRewardType::CMInGameCash, "icon_money", "image_prize_money"},
    {ClawMachineRewardType::CMRareCaretaker, nullptr, "image_prize_rare_caretaker"},
    {ClawMachineRewardType::CMEpicCaretaker, nullptr, "image_prize_epic_caretaker"},
};

// A buff type without a row here has no icon.
constexpr std::pair<BuffType, const char*> kSkillIcons[] = {
    {BuffType::IncreaseProfitOneBusiness, "icon_caretaker_skill_profit"},
    {BuffType::IncreaseSpeedOneBusiness, "icon_caretaker_skill_speed"},
    {BuffType::ReduceUpgradeCostOneBusiness, "icon_caretaker_skill_cost"},
};

}  // namespace

SpritePtr AssetSprite_ClawMachineReward(CommandController& cc, ClawMachineRewardType typ, bool isIcon) {
  for (const PrizeSprites& prize : kPrizes) {
    const char* name = isIcon ? prize.icon : prize.image;
    // The name is tested as well as the type: a rare caretaker asked for as an icon matches its
    // row but has a null name, so the loop runs out and the answer is none.
    if (prize.type == typ && name) return cc.assetManager.LoadSprite(kSprites, name);
  }
  return nullptr;
}

SpritePtr AssetSprite_Booster(CommandController& cc, const BoosterItemConfig& item) {
  return cc.assetManager.LoadSprite("boosters", item.GetImageName());
}

SpritePtr AssetSprite_BusinessIcon(CommandController& cc, int busId) {
  // Business 3 in world 2 gives business_icon_3 from zones_2, so one id can look different in each
  // world.
  return cc.assetManager.LoadSprite(Format("packedassets/zone/zones_{0}", cc.World().worldId),
                                    Format("business_icon_{0}", busId));
}

SpritePtr AssetSprite_Emoji(CommandController& cc, int emojiId) {
  return cc.assetManager.LoadSprite("emoji", ToText(emojiId));
}

SpritePtr AssetSprite_Tutorial(CommandController& cc, int tutorId) {
  return cc.assetManager.LoadSprite(Format("tutorial_{0}", cc.World().worldId), Format("tutor{0}", tutorId));
}

SpritePtr AssetSprite_CaretakerBuffIcon(CommandController& cc, BuffType bufftype) {
  for (const auto& [type, name] : kSkillIcons) {
    if (type == bufftype) return cc.assetManager.LoadSprite(kSprites, name);
  }
  return nullptr;
}

SpritePtr AssetSprite_Memento(CommandController& cc, const FameItemData& memento) {
  // The name joins the enum numbers, rarity first: rank 2 with buff 5 gives 2_5. Renumbering
  // either enum would point mementos at other pictures.
  return cc.assetManager.LoadSprite(
      "fame_item", Format("{0}_{1}", static_cast<int>(memento.rarityRank), static_cast<int>(memento.buffType)));
}

SpritePtr AssetSprite_Tree(CommandController& cc) {
  return cc.assetManager.LoadSprite("packedassets/ui/ui", "image_tree_2");
}

}  // namespace fm::CommandAssets
