/*
 * Holds the player's own values and the list of worlds, restores both from stored text, and keeps
 * the clock that the frenzy times are measured against. Load checks the whole text first, then
 * reads and repairs the player's values, and lets the worlds load last, since they depend on the
 * repaired currency format. The constructor adds a first world, so there is one to be current from
 * the start.
 */
#include "model/player/PlayerData.h"

#include <algorithm>

#include "engine/core/Numeric.h"
#include "model/config/WorldTables.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"
#include "model/util/Repair.h"
#include "model/util/TimeUtility.h"

namespace fm {

namespace {
constexpr int kFirstWorldId = 1;
}

// Members are initialised in the order of their declaration, so firstWorldConfig has to be
// declared ahead of those that read it here.
PlayerData::PlayerData(WorldTables& tables)
    : firstWorldConfig(tables.GameConfigByWorld(kFirstWorldId)),
      currentCrystal(firstWorldConfig->extraConfig.initialCrystal),
      lifetimeCrystal(firstWorldConfig->extraConfig.initialCrystal),
      adsToWatchLeft(firstWorldConfig->adsConfig.adMultiplierMax),
      videoJukebox(*this, *firstWorldConfig),
      frenzyMode(*this),
      packageOffering(*this) {
  ExpandTutorialsPoint();
  UnlockNextWorld(tables);
}

PlayerData::~PlayerData() = default;

bool PlayerData::Load(std::string_view text) {
  // Everything that can refuse the text happens here, before the first change.
  std::optional<Json> stored = Json::Parse(text);
  if (!stored || !stored->IsObject() || !JsonFits<PlayerData>(*stored)) return false;

  // Copied out before the erase, so that the general read below does not touch the live worlds.
  const Json worlds = (*stored)["playerWorlds"];
  stored->Erase("playerWorlds");
  ReadJsonValue(*stored, *this);
  // Has to precede the sharing of currencyFormat, or an unknown stored format would reach the
  // worlds.
  RepairOwnValues();
  // The worlds format their money as they load.
  TextUtility::lastCurrencyFormat() = currencyFormat;
  LoadWorlds(worlds);
  return true;
}

// The live worlds are the ones that can be played: the stored list neither adds to them nor takes from them.
void PlayerData::LoadWorlds(const Json& stored) {
  std::vector<Json> unread = stored.Items();
  for (const auto& world : playerWorlds) {
    if (unread.empty()) break;
    auto match =
        std::ranges::find(unread, world->worldId, [](const Json& item) { return item["worldId"].AsInteger(); });
    // Without a matching id, the world takes the first entry still unread.
    if (match == unread.end()) match = unread.begin();
    world->Load(std::move(*match));
    // Each entry serves one world. Two live worlds with the same id therefore take the first and
    // the second stored entry with that id, in order.
    unread.erase(match);
  }
}

void PlayerData::RepairOwnValues() {
  ForEachField<int>(*this, Repair::Count);
  Repair::NotNegative(lifetimeMoney, currentCrystal, spentCrystal, lifetimeFamePoint, lifetimeSacrificedFamePoint,
                      videoJukebox.remainingTimer);
  // The live list decides, whatever number was stored. The index check on the next line relies on
  // this count.
  unlockedWorldCount = static_cast<int>(playerWorlds.size());
  Repair::InRange(currentWorldIdx, 0, unlockedWorldCount - 1, 0);
  Repair::Member(currencyFormat, CurrencyFormat::CFNilionABC);
  Repair::Member(packageOffering.currentOfferingPhase, OfferingPhase::PackageOfferFirstTimeBooster);
  if (std::ranges::count(TranslationData::LANGUAGES, language) == 0) language = TranslationData::LANGUAGES.front();
  // A multiplier below 1 would shrink or wipe out what it is applied to.
  adsMultiplierBooster = std::max(1, adsMultiplierBooster);
  if (videoJukebox.IsActive()) videoJukebox.onState = true;
  // The text may come with fewer tutorial states than TutorialPoint has, so the list is filled up
  // again after reading.
  ExpandTutorialsPoint();
}

void PlayerData::ResetDictionary() {
  for (const auto& world : playerWorlds) world->ResetDictionary();
}

void PlayerData::ExpandTutorialsPoint() {
  // Grows but never shrinks, so states already recorded are kept.
  tutorialState.resize(std::max(tutorialState.size(), static_cast<std::size_t>(TutorialPoint::Tutorials_Max)));
}

// An unknown id leaves the current world as it is.
bool PlayerData::ChangeWorld(int worldId) {
  const auto world = std::ranges::find(playerWorlds, worldId, [](const auto& each) { return each->worldId; });
  if (world == playerWorlds.end()) return false;
  currentWorldIdx = static_cast<int>(world - playerWorlds.begin());
  return true;
}

void PlayerData::UnlockNextWorld(WorldTables& tables) {
  playerWorlds.push_back(std::make_unique<PlayerWorldData>(*this, kFirstWorldId, tables));
  unlockedWorldCount = static_cast<int>(playerWorlds.size());
  currentWorldIdx = unlockedWorldCount - 1;
}

TextMap PlayerData::GetAllWorldUserProperties() {
  TextMap all;
  for (const auto& world : playerWorlds) {
    // When two worlds use the same key, the earlier world's value stays.
    for (auto& [key, value] : world->GetWorldUserProperties()) all.TryAdd(key, std::move(value));
  }
  return all;
}

// The device clock, shifted by the offset to the server and by the cheat time. The sums saturate,
// so an extreme stored offset cannot wrap around.
std::int64_t PlayerData::GetLocalServerTime() const {
  return SaturatingAdd(SaturatingAdd(TimeUtility::GetEpochFromCurrentDateTime(), deltaLocalServer), cheatAddTime);
}

std::int64_t PlayerData::GetLocalServerDate() const {
  return GetLocalServerTime() / TimeUtility::kSecondsPerDay;
}

void PlayerData::StartFrenzyMode() {
  frenzyModeEnabledAt = GetLocalServerTime();
  // Removes an extension that ExtendFrenzyMode may have left from an earlier frenzy.
  frenzyModeAgain = 0;
}

void PlayerData::ExtendFrenzyMode() {
  // Dated back by a whole frenzy, so that only the extension is left to run.
  const ExtraConfig& config = firstWorldConfig->extraConfig;
  // The configured duration is in minutes and the clock in seconds, hence the factor.
  frenzyModeEnabledAt = SaturatingSubtract(GetLocalServerTime(), config.frenzyEffectDuration * FrenzyMode::oneMinute);
  frenzyModeAgain = config.frenzyExtendDuration;
}

bool PlayerData::FrenzyWindowOpen() const {
  const std::int64_t now = GetLocalServerTime();
  // Both ends are included. With a start of 1000, a deadline of 1600 and an injury time of 30, the
  // window is open from 1000 through 1630.
  return now >= frenzyModeClaimStartTime &&
         now <= SaturatingAdd(frenzyModeClaimDeadline, firstWorldConfig->extraConfig.frenzyInjuryTime);
}

}  // namespace fm
