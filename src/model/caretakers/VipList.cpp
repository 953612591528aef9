/*
 * Keeps a world's caretakers in `owned` and maps each business to a position in that list. An
 * assignment is thus held twice, in `activeVipByBusiness` and in the caretaker's `isManagerOf`,
 * and both must change together. A hire runs from RollGacha through FillPool and DrawFromPool to
 * GenerateNewVip, which appends the newcomer and may assign it. Since the map holds positions,
 * whatever removes an entry from `owned` must correct or rebuild it. The map is not among the
 * record fields, so Load ends by deriving it again from `isManagerOf`.
 */
#include "model/caretakers/VipList.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "model/business/BusinessData.h"
#include "model/config/WorldTables.h"
#include "model/util/RandomUtility.h"
#include "model/util/Repair.h"

namespace fm {

namespace {

using Caretakers = std::vector<std::shared_ptr<VipData>>;

// Used both ways: as the map entry of a business without a caretaker and as the `isManagerOf` of a
// caretaker without a business.
constexpr int kNobody = -1;
// A bonus row with this Epic rate does not weigh the roll but decides it.
constexpr int kGuaranteed = 100;

template <class Test>
std::shared_ptr<VipData> FirstOf(const Caretakers& caretakers, Test test) {
  const auto found = std::ranges::find_if(caretakers, test);
  return found == caretakers.end() ? nullptr : *found;
}

// Takes the object that stands for `wanted` out of `caretakers`, or makes a new one. Either way it is blank.
std::shared_ptr<VipData> TakeSame(Caretakers& caretakers, const VipData& wanted) {
  // Special caretakers share id 0, so they are told apart by booster type, and ordinary ones by
  // id.
  const std::shared_ptr<VipData> same = FirstOf(caretakers, [&](const auto& vip) {
    if (vip->IsSpecial() != wanted.IsSpecial()) return false;
    return wanted.IsSpecial() ? vip->premiumBoosterType == wanted.premiumBoosterType : vip->ID == wanted.ID;
  });
  if (!same) return std::make_shared<VipData>();
  // Once taken, an object cannot be matched again, so a second stored entry with the same identity
  // gets an object of its own.
  std::erase(caretakers, same);
  *same = VipData{.reduceVipCooldownCache = same->reduceVipCooldownCache};
  return same;
}

// Overwrites only what the row decides. Purchase flag, state, timer and assignment stay, so a
// caretaker already in use can be refreshed.
void FillFromRow(VipData& vip, const SpecialVipConfig& row) {
  vip.name = row.Name;
  vip.rarity = RarityRank::Legendary;
  vip.buffDuration = row.Duration;
  vip.coolDownDuration = row.Cooldown;
  vip.profitPerCycle = VipPower::Init(row.ProfitPerCycle, BuffType::IncreaseProfitOneBusiness);
  vip.speedUpProfit = VipPower::Init(row.SpeedUpProfit, BuffType::IncreaseSpeedOneBusiness);
  vip.priceReduction = VipPower::Init(row.ReducePrice, BuffType::ReduceUpgradeCostOneBusiness);
  vip.passiveProfit = VipPower::Init(row.PassiveProfitMultiplier, BuffType::IncreaseProfitAllBusiness);
  vip.premium = true;
  // The upper bound is exclusive: with skinCounts at 6 this draws 1 to 5.
  vip.specialSkin = RandomUtility::Int(1, VipData::skinCounts);
  vip.premiumPrice = row.Price;
  vip.premiumBoosterType = row.boosterItemType;
  // The new powers must aim at the business at once, in case the skill is running.
  vip.SetAsManagerOf(vip.isManagerOf);
}

}  // namespace

// Only the address of `config` is kept, so it must outlive the list. The tables are copied into
// the members.
VipList::VipList(int worldId, WorldTables& cm, const WorldConfig& config,
                 const std::vector<std::shared_ptr<BusinessData>>& businesses)
    : rarities(cm.VipRaritiesByWorld(worldId)),
      specials(cm.specialVipByWorld(worldId)),
      names(cm.VipNamesByWorld(worldId)),
      extraRollConfig(cm.VipExtraRollByWorld(worldId)),
      wc_(&config) {
  std::ranges::stable_sort(rarities, {}, &VipRarityConfig::Type);
  InitFromConfigAndBusiness(businesses);
}

int VipList::numberOfVip() const {
  return static_cast<int>(std::ranges::count_if(owned, [](const auto& vip) { return !vip->IsSpecial(); }));
}

// Null for an unknown business, for one without a caretaker, and for a position that ManagerAt
// rejects.
std::shared_ptr<VipData> VipList::ActiveVipByBusiness(int businessId) const {
  const int* position = activeVipByBusiness.Find(businessId);
  return position && ManagerAt(*position) ? owned[static_cast<std::size_t>(*position)] : nullptr;
}

// A negative position is the normal "nobody" and passes silently; one past the end means that map
// and list disagree, and is logged.
VipData* VipList::ManagerAt(int position) const {
  if (position < 0) return nullptr;
  if (position < std::ssize(owned)) return owned[static_cast<std::size_t>(position)].get();
  KEP::Critical("VipList.ActiveVipByBusiness: Invalid vip index assigned: {0}", position);
  return nullptr;
}

std::shared_ptr<VipData> VipList::GetVipData_ById(int id) const {
  return FirstOf(owned, [&](const auto& vip) { return vip->ID == id; });
}

std::shared_ptr<VipData> VipList::getVipData_ByBooster(BoosterType boosterType) const {
  return FirstOf(owned, [&](const auto& vip) { return vip->premiumBoosterType == boosterType; });
}

// The booster type alone would not do, because ordinary caretakers carry a default value in that
// field too.
std::shared_ptr<VipData> VipList::FindSpecial(BoosterType boosterType) const {
  return FirstOf(owned, [&](const auto& vip) { return vip->IsSpecial() && vip->premiumBoosterType == boosterType; });
}

// Erasing shifts positions, so the map is rebuilt from nothing. Assignments are cleared before
// InjectSpecialVip, which aims the new powers at whatever `isManagerOf` then says.
void VipList::InitFromConfigAndBusiness(const std::vector<std::shared_ptr<BusinessData>>& businesses) {
  std::erase_if(owned, [](const auto& vip) { return !vip->premium; });
  for (const auto& vip : owned) {
    vip->ResetCooldown();
    vip->isManagerOf = kNobody;
  }
  activeVipByBusiness.clear();
  for (const auto& business : businesses) activeVipByBusiness[business->id] = kNobody;

  numberOfRolls = 0;
  priceFactor = 0;
  RandomizeBonusRolls();
  InjectSpecialVip();
}

// Rebuilds the map from each caretaker's `isManagerOf`. If two claim the same business, the
// earlier in `owned` keeps it: assigning that one releases the other before the loop gets there.
void VipList::ResetDictionary() {
  for (auto& assignment : activeVipByBusiness) assignment.second = kNobody;
  for (int position = 0; position < std::ssize(owned); ++position) {
    VipData& vip = *owned[static_cast<std::size_t>(position)];
    for (auto* power : {&vip.speedUpProfit, &vip.priceReduction, &vip.profitPerCycle, &vip.passiveProfit}) {
      *power = VipPower::Reinit(*power);
    }
    if (vip.isManagerOf >= 0) AssignVipAsManager(vip.isManagerOf, position);
  }
}

void VipList::RandomizeBonusRolls() {
  bonusRolls.clear();
  for (const VipExtraRollConfig& row : extraRollConfig) {
    // Adding 1 makes the end of the range inclusive: a row from 5 to 8 can draw 5, 6, 7 or 8.
    // Entry i belongs to row i of `extraRollConfig`, which RollGacha relies on to get from a roll
    // to its bonus.
    bonusRolls.push_back(RandomUtility::Int(row.RollRangeStart, SaturatingAdd(row.RollRangeEnd, 1)));
  }
}

void VipList::InjectSpecialVip() {
  for (const SpecialVipConfig& row : specials) {
    // An existing caretaker is refreshed in place, so calling this again adds no second one for
    // the same row.
    std::shared_ptr<VipData> vip = FindSpecial(row.boosterItemType);
    if (!vip) vip = owned.emplace_back(std::make_shared<VipData>());
    FillFromRow(*vip, row);
  }
}

std::shared_ptr<VipData> VipList::RollGacha(int businessId, double price, std::string_view hireCurrency,
                                            RarityRank riggedFor) {
  const bool ordinaryHire = riggedFor == RarityRank::Common;
  if (ordinaryHire) ++numberOfRolls;
  // The bonus belongs to the cycle that this hire is part of, so it is looked up before the last hire of a cycle
  // starts the next one.
  const auto found = std::ranges::find(bonusRolls, numberOfRolls) - bonusRolls.begin();
  const int bonusIndex = found < std::ssize(bonusRolls) ? static_cast<int>(found) : -1;
  // The end of the last row closes the cycle, so the order of the rows matters: a bonus drawn
  // beyond that end would not be reached.
  if (!extraRollConfig.empty() && numberOfRolls >= extraRollConfig.back().RollRangeEnd) {
    numberOfRolls = 0;
    RandomizeBonusRolls();
  }
  LastVideoFailed = false;

  FillPool(riggedFor, bonusIndex);
  if (lastRollRarities.empty()) return nullptr;
  // Raised only once the pool is known to have a row, so a hire that yields nobody does not make
  // the next one dearer.
  if (ordinaryHire) ++priceFactor;
  return GenerateNewVip(businessId, DrawFromPool(), price, hireCurrency);
}

// Collects the rarity rows that this hire may draw. A guaranteed bonus is turned into a rigged
// Epic first, so it also takes precedence over the rule for roll 1. If no row fits, the pool stays
// empty and RollGacha returns null.
void VipList::FillPool(RarityRank riggedFor, int bonusIndex) {
  lastRollRarities.clear();
  lastRollGachaWeight.clear();
  const VipExtraRollConfig bonus =
      bonusIndex >= 0 ? extraRollConfig[static_cast<std::size_t>(bonusIndex)] : VipExtraRollConfig{};
  if (bonus.EpicRate == kGuaranteed) riggedFor = RarityRank::Epic;

  if (riggedFor != RarityRank::Common) {
    KEP::Trace("riggedFor: {0}", riggedFor);
    for (const VipRarityConfig& row : rarities) {
      if (row.Type == riggedFor) RollGachaAddChance(row, 0);
    }
  } else if (numberOfRolls == 1) {
    KEP::Trace("numberOfRolls 1st");
    for (const VipRarityConfig& row : rarities) {
      if (row.Type == RarityRank::Rare || row.Type == RarityRank::Epic) RollGachaAddChance(row, 0);
    }
  } else {
    KEP::Trace("specialBonusRoll? {0}", bonusIndex);
    for (const VipRarityConfig& row : rarities) {
      const int epicExtra = row.Type == RarityRank::Epic ? bonus.EpicRate : 0;
      RollGachaAddChance(row, row.Type == RarityRank::Rare ? bonus.RareRate : epicExtra);
    }
  }
}

int VipList::RollGachaAddChance(const VipRarityConfig& row, int extraPercent) {
  // The extra is a percentage of the row's own weight, not points added to its chance: weight 25
  // with 50 extra gives 25 * 150 / 100 = 37, the fraction dropped. The 64-bit factor keeps the
  // product from overflowing an int.
  const std::int64_t weight = row.GachaWeight * (std::int64_t{extraPercent} + 100) / 100;
  lastRollRarities.push_back(row);
  return lastRollGachaWeight.emplace_back(SaturatingCast<int>(static_cast<double>(weight)));
}

// Walks the weights until the drawn number falls inside one. With weights 70, 25 and 5, a draw of
// 80 passes the first, leaves 10, and lands in the second. The pool must not be empty, and the
// returned reference lasts only until the pool is filled again.
const VipRarityConfig& VipList::DrawFromPool() const {
  int sum = 0;
  for (const int weight : lastRollGachaWeight) sum = SaturatingAdd(sum, weight);

  std::int64_t hit = RandomUtility::Int(0, sum);
  for (std::size_t i = 0; i < lastRollRarities.size(); ++i) {
    if (lastRollGachaWeight[i] > hit) return lastRollRarities[i];
    hit -= lastRollGachaWeight[i];
  }
  // Reached when no weight exceeds the draw, as when all weights are zero.
  return lastRollRarities.front();
}

std::shared_ptr<VipData> VipList::GenerateNewVip(int businessId, const VipRarityConfig& row, double price,
                                                 std::string_view hireCurrency) {
  const ExtraConfig& ticks = wc_->extraConfig;
  auto vip = std::make_shared<VipData>();
  vip->ID = NextId();
  vip->price = price;
  vip->rarity = row.Type;
  vip->hireCurrency = hireCurrency;
  vip->buffDuration = RandomUtility::IntTick(row.DurationMin, row.DurationMax, ticks.vipDurationTick);
  vip->coolDownDuration = RandomUtility::IntTick(row.CooldownMin, row.CooldownMax, ticks.vipCooldownTick);
  vip->speedUpProfit = VipPower::Init(row.SpeedUpProfitMin, row.SpeedUpProfitMax, ticks.vipPowerTick,
                                      BuffType::IncreaseSpeedOneBusiness);
  vip->profitPerCycle = VipPower::Init(row.ProfitPerCycleMin, row.ProfitPerCycleMax, ticks.vipPowerTick,
                                       BuffType::IncreaseProfitOneBusiness);
  vip->priceReduction = VipPower::Init(row.ReduceUpgradeCostMin, row.ReduceUpgradeCostMax, ticks.vipPercentTick,
                                       BuffType::ReduceUpgradeCostOneBusiness);
  // The drawn head decides which first name is used, so the appearance has to come before the
  // name.
  vip->name = GenerateName(vip->DrawAppearance());
  // Must precede the assignment, which accepts only positions that exist in `owned`.
  owned.push_back(vip);

  const int* manager = activeVipByBusiness.Find(businessId);
  // A business that already has a caretaker keeps it; the newcomer then waits without a post, as
  // it does for an unknown business id.
  if (manager && *manager == kNobody) AssignVipAsManager(businessId, static_cast<int>(owned.size()) - 1);
  return vip;
}

// One more than the highest id in use, without filling gaps: 0, 3 and 4 give 5. An empty list
// gives 0.
int VipList::NextId() const {
  int next = 0;
  for (const auto& vip : owned) next = std::max(next, vip->ID + 1);
  return next;
}

std::string VipList::GenerateName(bool male) const {
  if (names.empty()) return {};
  // First and last name come from two separate draws, so they may stem from different rows.
  const VipNamesConfig first = RandomUtility::OneOf(names);
  return Format("{0} {1}", male ? first.male : first.female, RandomUtility::OneOf(names).lastName);
}

int VipList::AssignVipAsManager(int businessId, int position) {
  int* entry = activeVipByBusiness.Find(businessId);
  if (!entry || position < 0 || position >= std::ssize(owned)) {
    KEP::Critical("VipList.AssignVipAsManager: Invalid business id={0} or vip index={1}", businessId, position);
    return kNobody;
  }

  const int previous = *entry;
  const std::shared_ptr<VipData>& chosen = owned[static_cast<std::size_t>(position)];
  // Releases every other claimant of the business and ends its skill, going by `isManagerOf`
  // rather than the map, which may be only partly rebuilt when ResetDictionary calls.
  for (const auto& vip : owned) {
    if (vip == chosen || vip->isManagerOf != businessId) continue;
    vip->StartCooldown();
    vip->isManagerOf = kNobody;
  }
  // Vacates the chosen caretaker's old post. This comes before `*entry` is set, because both
  // pointers may mean the same entry when it is reassigned to its own business.
  if (int* former = activeVipByBusiness.Find(chosen->isManagerOf)) *former = kNobody;
  *entry = position;
  chosen->SetAsManagerOf(businessId);
  return previous;
}

double VipList::SellVip(int id) {
  // Special caretakers all have id 0, and are not for sale.
  const auto sold = std::ranges::find_if(owned, [&](const auto& vip) { return vip->ID == id && !vip->IsSpecial(); });
  if (sold == owned.end()) return 0;

  const auto position = sold - owned.begin();
  // Later caretakers move down one place. Selling position 2 turns an entry of 2 into -1 and one
  // of 3 into 2.
  for (auto& [businessId, manager] : activeVipByBusiness) {
    if (manager == position) manager = kNobody;
    if (manager > position) --manager;
  }
  const double price = (*sold)->price;
  owned.erase(sold);
  return price;
}

void VipList::ActivateBuff(int businessId) {
  if (const auto vip = ActiveVipByBusiness(businessId)) vip->ActivateBuff();
}

bool VipList::UpdateTimers(float dt) {
  // The unassigned are advanced here and the assigned through the map below, so that only the
  // latter affect the result.
  for (const auto& vip : owned) {
    if (vip->isManagerOf == kNobody) vip->UpdateTimer(dt);
  }
  bool skillEnded = false;
  for (const auto& assignment : activeVipByBusiness) {
    if (VipData* vip = ManagerAt(assignment.second)) skillEnded |= vip->UpdateTimer(dt);
  }
  return skillEnded;
}

bool VipList::ResumeTimer(float offlineSeconds) {
  KEP::Trace("VipList.ResumeTimer: {0}", offlineSeconds);
  if (offlineSeconds < 0) return false;
  bool skillEnded = false;
  // `|=` does not short-circuit, so every caretaker is advanced even after one has reported an
  // ended skill.
  for (const auto& vip : owned) skillEnded |= vip->ResumeTimer(offlineSeconds);
  return skillEnded;
}

void VipList::AddTimer(float seconds) {
  // Timers count upwards, so subtracting prolongs the current state; a timer may drop below zero.
  for (const auto& vip : owned) vip->timer -= seconds;
}

void VipList::Load(const Json& stored, const std::vector<std::shared_ptr<BusinessData>>& businesses) {
  // Reading goes by position, so the live objects are first put into the stored order.
  Caretakers before;
  if (stored["owned"].IsArray()) before = std::exchange(owned, {});
  for (const Json& item : stored["owned"].Items()) {
    VipData wanted;
    // Read into a temporary only to learn whose entry this is; the values reach the live object in
    // the read of the whole list below.
    ReadJsonValue(item, wanted);
    owned.push_back(TakeSame(before, wanted));
  }
  ReadJsonValue(stored, *this);

  for (const auto& vip : owned) {
    vip->RepairAfterLoad();
    // A business that the save did not have starts afresh, and so without a caretaker.
    const bool hasPost = std::ranges::any_of(businesses, [&](const auto& business) {
      return business->id == vip->isManagerOf && (business->HasBought() || business->isAutoCollected);
    });
    // Only the caretaker's side is cleared, since the map is rebuilt at the end. `businesses` must
    // already hold their loaded state.
    if (!hasPost) vip->isManagerOf = kNobody;
  }
  DropUnknownSpecials();
  for (const SpecialVipConfig& row : specials) {
    if (FindSpecial(row.boosterItemType)) continue;
    const VipData wanted{.premium = true, .premiumBoosterType = row.boosterItemType};
    FillFromRow(*owned.emplace_back(TakeSame(before, wanted)), row);
  }
  RepairIds();

  Repair::Count(numberOfRolls);
  Repair::Count(priceFactor);
  if (capacity <= 0) capacity = kCapacity;
  skeletonSlotCount = VipData::kSkeletonSlots;
  // Has to come last, when no further removal can shift the positions it records.
  ResetDictionary();
}

// One that was paid for stays even when the table has lost its row: it carries its own skill.
void VipList::DropUnknownSpecials() {
  std::set<BoosterType> seen;
  std::erase_if(owned, [&](const auto& vip) {
    if (!vip->IsSpecial()) return false;
    const BoosterType type = vip->premiumBoosterType;
    const bool hasRow = std::ranges::count(specials, type, &SpecialVipConfig::boosterItemType) > 0;
    const bool paidFor = vip->isPurchased && type >= BoosterType::Caretaker1 && type <= BoosterType::Caretaker5;
    // A type enters `seen` only if its caretaker passes the first test, so the first acceptable
    // one of each type stays and later duplicates go.
    return !(hasRow || paidFor) || !seen.insert(type).second;
  });
}

// Looking an ordinary caretaker up by its id must find that one and no other.
void VipList::RepairIds() {
  for (const auto& vip : owned) Repair::InRange(vip->ID, 0, Repair::kMaxCount, 0);
  // Starts above every id present, so renumbering cannot cause a new clash: ordinary ids 4, 4 and
  // 7 become 4, 8 and 7.
  int next = NextId();
  std::set<int> seen;
  for (const auto& vip : owned) {
    if (vip->IsSpecial()) vip->ID = 0;
    if (!seen.insert(vip->ID).second && !vip->IsSpecial()) vip->ID = next++;
  }
}

}  // namespace fm
