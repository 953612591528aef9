/*
 * Drives a caretaker's skill through ready, active and cooldown, and dresses its figure.
 * UpdateTimer advances the skill in small steps and ResumeTimer over a long absence; both report
 * when an active skill has ended. Ordinary caretakers wear an outfit composed from drawn skin
 * numbers and stored under a name in the shared skeleton data, while special ones use a ready-made
 * skin. RepairAfterLoad brings loaded values back into the ranges that the rest relies on.
 */
#include "model/caretakers/VipData.h"

#include <algorithm>
#include <array>

#include "engine/core/Numeric.h"
#include "engine/skeleton/SkeletonView.h"
#include "framework/KEP.h"
#include "model/text/TextUtility.h"
#include "model/util/RandomUtility.h"
#include "model/util/Repair.h"

namespace fm {

namespace {

// The powers that follow the managed business. Passive profit is not among them, so SetAsManagerOf
// does not retarget it.
constexpr std::array kSkillPowers = {&VipData::speedUpProfit, &VipData::priceReduction, &VipData::profitPerCycle};

// An outfit is five draws, and the slots that share a letter take the same one. C is the head.
constexpr std::string_view kOutfit = "CADBBBBDACE";
// The position in the string is the skeleton slot, and the letter picks the draw.
constexpr std::string_view kRareOutfit = "BBACDBBDACE";
// From skin 1 on; true is a man's head.
constexpr std::array<bool, VipData::kLastSkin> headGender = {false, false, true, true, false};

bool IsSkin(int number) {
  return number >= 1 && number <= VipData::kLastSkin;
}

std::shared_ptr<Skin> SkinAt(const SkeletonData& data, int position) {
  // A negative position becomes a huge index, so the one comparison below rejects it as well.
  const auto index = static_cast<std::size_t>(position);
  return index < data.skins.size() ? data.skins[index] : nullptr;
}

// Skin 1 says which attachments an outfit has.
std::shared_ptr<Skin> Compose(const SkeletonData& data, const std::string& name, const std::vector<int>& skinIndex) {
  auto outfit = std::make_shared<Skin>(Skin{name});
  const std::shared_ptr<Skin> pattern = SkinAt(data, 1);
  // Without a pattern the outfit stays empty but keeps its name.
  if (!pattern) return outfit;

  for (const Attachment& part : pattern->attachments) {
    const auto slot = static_cast<std::size_t>(part.slot);
    const std::shared_ptr<Skin> source = slot < skinIndex.size() ? SkinAt(data, skinIndex[slot]) : nullptr;
    const Attachment* chosen = source ? source->Find(part.slot, part.name) : nullptr;
    // Where the drawn skin lacks an attachment, the one from skin 1 fills in, so no part goes
    // missing.
    outfit->attachments.push_back(chosen ? *chosen : part);
  }
  return outfit;
}

// Composed outfits follow the figure's own skins. Nearly every hire brings a new one, so they cannot all be kept.
void DropUnwornOutfits(SkeletonData& data) {
  // The minimum keeps the iterator within the list when the figure has fewer skins than expected.
  const auto outfits = data.skins.begin() + std::min<std::ptrdiff_t>(VipData::kLastSkin + 1, std::ssize(data.skins));
  // A count of 1 means that only the list itself holds the outfit, so nothing is wearing it.
  const auto isUnworn = [](const std::shared_ptr<Skin>& outfit) { return outfit.use_count() == 1; };
  data.skins.erase(std::remove_if(outfits, data.skins.end(), isUnworn), data.skins.end());
}

void Wear(SkeletonView& view, std::shared_ptr<Skin> skin, std::string_view animation) {
  // Leaves a figure that already wears the skin alone, so its animation does not start over.
  if (view.GetSkin() == skin) return;
  view.ClearTracks();
  view.SetSkin(std::move(skin));
  view.SetToSetupPose();
  if (!animation.empty()) view.SetAnimation(0, animation, true);
}

}  // namespace

int VipData::coolDown() const {
  // The buff is a factor on the duration: 600 seconds at 0.75 become 450.
  return SaturatingCast<int>(coolDownDuration * reduceVipCooldownCache);
}

bool VipData::IsSpecial() const {
  return premium && (rarity == RarityRank::Legendary || premiumBoosterType != BoosterType{});
}

void VipData::ActivateBuff() {
  if (currentState != VipStates::SkillReady) {
    KEP::Log(KEPLogType::GameDebug, "{0}'s skill is not ready", name);
    return;
  }
  currentState = VipStates::SkillActive;
  timer = 0;
  KEP::Log(KEPLogType::GameDebug, "{0}'s skill has activated", name);
}

// True only in the step in which an active skill ends; the end of a cooldown returns false. Time
// beyond the end of the skill is dropped, since StartCooldown sets the timer to 0.
bool VipData::UpdateTimer(float dt) {
  if (currentState == VipStates::SkillReady) return false;
  timer += dt;

  if (currentState == VipStates::SkillActive) {
    const bool finished = timer >= static_cast<float>(buffDuration);
    if (finished) StartCooldown();
    return finished;
  }
  if (timer >= static_cast<float>(coolDown())) {
    KEP::Log(KEPLogType::GameDebug, "{0}'s skill is now ready", name);
    ResetCooldown();
  }
  return false;
}

// Like UpdateTimer, but time beyond the skill's end counts toward the cooldown. A skill of 30
// seconds at 10, resumed after 50, ends with 30 seconds of cooldown already done.
bool VipData::ResumeTimer(float seconds) {
  if (currentState == VipStates::SkillReady) return false;
  timer += seconds;

  if (currentState == VipStates::SkillCooldown) {
    if (timer >= static_cast<float>(coolDown())) ResetCooldown();
    return false;
  }
  const float rested = timer - static_cast<float>(buffDuration);
  if (rested <= 0) return false;
  currentState = VipStates::SkillCooldown;
  timer = rested;
  // An absence longer than skill and cooldown together leaves the skill ready, and the result is
  // still true because the skill ended on the way.
  if (rested > static_cast<float>(coolDown())) ResetCooldown();
  return true;
}

void VipData::StartCooldown() {
  if (currentState != VipStates::SkillActive) return;
  KEP::Log(KEPLogType::GameDebug, "{0}'s skill has finished", name);
  currentState = VipStates::SkillCooldown;
  timer = 0;
}

void VipData::ResetCooldown() {
  currentState = VipStates::SkillReady;
  timer = 0;
}

void VipData::SetAsManagerOf(int businessId) {
  isManagerOf = businessId;
  for (const auto power : kSkillPowers) {
    if (this->*power) (this->*power)->buffTarget = businessId;
  }
}

bool VipData::OwnBuff(BuffType type) const {
  // Invalid matches every caretaker, so it works as no filter at all.
  return type == BuffType::Invalid || std::ranges::any_of(kSkillPowers, [&](const auto power) {
           return this->*power && (this->*power)->buffEffect == type;
         });
}

// Draws a new ordinary look and returns whether its head is a man's. Draws of 2, 5, 3, 1 and 4 for
// A to E turn the common pattern into 3 2 1 5 5 5 5 1 2 3 4, and head 3 returns true.
bool VipData::DrawAppearance() {
  std::array<int, 5> draws{};
  for (int& draw : draws) draw = RandomUtility::Int(1, skinCounts);
  const auto drawOf = [&](char letter) { return draws[static_cast<std::size_t>(letter - 'A')]; };

  skinIndex.clear();
  for (const char letter : rarity == RarityRank::Rare ? kRareOutfit : kOutfit) skinIndex.push_back(drawOf(letter));
  // Skins count from 1 and the table from 0, so skinCounts must not exceed kLastSkin.
  return headGender[static_cast<std::size_t>(drawOf('C') - 1)];
}

// Serves as the key of a composed outfit: caretakers with the same rarity, slots and special skin
// share one.
std::string VipData::SkinName() const {
  return Format("skin_{0}_{1}_{2}", rarity, TextUtility::Stringify(skinIndex, ""), specialSkin);
}

void VipData::SetSkin(SkeletonView& view, std::string_view animation) const {
  SkeletonData& data = view.Data();
  const std::string skinName = SkinName();
  std::shared_ptr<Skin> skin = data.FindSkin(skinName);
  if (!skin) {
    // Old outfits are cleared only when a new one has to be composed, so a hit in the list costs
    // nothing more.
    DropUnwornOutfits(data);
    skin = data.skins.emplace_back(Compose(data, skinName, skinIndex));
  }
  Wear(view, std::move(skin), animation);
}

void VipData::SetSpecialSkin(SkeletonView& view, std::string_view animation) const {
  const std::shared_ptr<Skin> skin = SkinAt(view.Data(), specialSkin);
  // An unknown special skin falls back to skin 0.
  Wear(view, skin ? skin : SkinAt(view.Data(), 0), animation);
}

void VipData::RepairAfterLoad() {
  Repair::NotNegative(price, buffDuration, coolDownDuration, timer, premiumPrice);
  Repair::Member(currentState, VipStates::SkillReady);
  // Judged from the loaded rarity before it is changed. A premium caretaker with a booster type
  // becomes Legendary here even if it was saved with another rarity.
  if (IsSpecial()) {
    rarity = RarityRank::Legendary;
    Repair::InRange(specialSkin, 1, kLastSkin, 1);
    return;
  }

  // Only a special caretaker has a Legendary figure to show, or an item in the shop.
  if (rarity == RarityRank::Legendary) rarity = RarityRank::Epic;
  Repair::Member(rarity, RarityRank::Common);
  premiumBoosterType = {};
  // Slots added by the resize start at 0, which is no valid skin, so the loop below sets them to
  // 1.
  skinIndex.resize(kSkeletonSlots);
  for (int& skin : skinIndex) {
    if (!IsSkin(skin)) skin = 1;
  }
}

std::string VipData::LogText() const {
  std::string text = Format("rarity: {0}\nbuffDuration: {1}\ncoolDown: {2}\n", rarity, buffDuration, coolDown());
  // Powers the caretaker does not have are left out of the text.
  for (const auto power : kSkillPowers) {
    if (this->*power) text += Format("buffPower: {0}\n", (this->*power)->ToString());
  }
  return text + Format("name: {0}\ncurrentState: {1}\ntimer: {2}\n", name, currentState, timer);
}

}  // namespace fm
