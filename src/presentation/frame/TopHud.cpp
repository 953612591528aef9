/*
 * Keeps the bar's labels, sliders and icons in step with the player's and the world's data. Init
 * wires the buttons, and Listen ties each change event to the handler that redraws its part;
 * RefreshText runs all of them, for a new language or another world. DoUpdate is the part that
 * follows the clock, and its throttle limits how often the frenzy countdown is worked out. Rewards
 * pass from a queue through a single flight to their landing, where the callback credits them and
 * the next one takes off.
 */
#include "presentation/frame/TopHud.h"

#include <algorithm>
#include <cmath>

#include "control/commands/CommandAssets.h"
#include "control/commands/CommandFlyingItem.h"
#include "control/commands/CommandFrenzyMode.h"
#include "control/commands/CommandPage.h"
#include "engine/Engine.h"
#include "model/text/EnumTranslator.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void TopHud::Init(CommandController& controller) {
  Attach(controller);
  // Read before any flight has moved the label, since every flight starts from this spot.
  originalRewardPosition = lastMissionRewardText->GetNode().LocalPosition();
  ActiveState(*lastMissionRewardText, false);
  Listen();
  OnClick(*multiplierButton, [this] { cc->ClickChangeMultiplier(); });
  RunOnClick(*flyingItemButton, CommandFlyingItem::ClickFlyingItem);
  RunOnClick(*mailButton, CommandPage::ClickMailButton);
  RunOnClick(*settingsButton, CommandPage::ClickSettingsButton);
  RunOnClick(*frenzyModeButton, CommandPage::ClickFrenzyModeButton);
  RunOnClick(*crystalButton, CommandPage::ClickCrystalButton);
  // Has to come before RefreshText, whose DoUpdate then fills in the countdown at once.
  frenzyModeThrottler.MakeDue();
  RefreshText();
  GetNode().SetActive(true);
}

void TopHud::Listen() {
  cc->OnMultiplierChanged.AddListener([this] { OnMultiplierChanged(); });
  cc->OnMoneyChanged.AddListener([this] { OnMoneyChanged(); });
  cc->OnWorldChanged.AddListener([this] { OnWorldChanged(); });
  // A mission can also begin in a calculation that completes none, and no mission event tells of that.
  cc->OnMilestoneCalculated.AddListener([this] {
    OnMilestoneCalculated();
    OnMissionChanged();
  });
  cc->OnMissionChanged.AddListener([this] { OnMissionChanged(); });
  cc->OnCrystalChanged.AddListener([this] { OnCrystalChanged(); });
  RefreshOnLanguageChange();
  // The clock may have jumped, so the next step redraws the countdown.
  cc->OnAfterLoad.AddListener([this] { frenzyModeThrottler.MakeDue(); });
  cc->OnAfterCleanState.AddListener([this] {
    DoUpdate();
    OnMissionChanged();
  });
}

// The handlers read their values afresh and take nothing from an event, so they can be run here in
// a row without any change having happened.
void TopHud::RefreshText() {
  OnCrystalChanged();
  OnMoneyChanged();
  OnMultiplierChanged();
  DoUpdate();
  OnMilestoneCalculated();
  OnMissionChanged();
  SetText(*nextMissionTitleText, Texts().Stage_Mission_Title);
  SetText(*nextMissionTitleUpgrAllText, Texts().Stage_Mission_Title);
  SetText(*frenzyModeProfitText, Format("{0}X", cc->player.firstWorldConfig->extraConfig.frenzyEffectPower));
  SetText(*frenzyModeEarningText, Texts().HUD_Frenzy_BottomText);
}

void TopHud::DoUpdate() {
  SetInteract(*flyingItemButton, CommandFlyingItem::IsFlyingItemCanBeShown(*cc));
  UpdateFrenzyMode();
}

void TopHud::OnMoneyChanged() {
  // Fractions of money are dropped before formatting: 12.9 is passed on as 12.
  DollarText(*moneyText, moneyCache_, std::floor(World().currentMoney), "60");
}

void TopHud::OnCrystalChanged() {
  SetText(*crystalText, ToText(cc->player.currentCrystal));
}

void TopHud::OnMultiplierChanged() {
  SetText(*multiplierText, EnumTranslator::X(cc->cMultiplierType()));
}

void TopHud::OnMilestoneCalculated() {
  const MissionData& mission = World().mission;
  // Id 0 stands for the mission that covers all businesses. It has its own slider and text, so
  // only the pair in use is written.
  const bool all = mission.businessId == 0;
  SetSlider(all ? *missionProgressUpgrAllSlider : *missionProgressSlider,
            mission.noMission() ? 0 : mission.missionPercent());
  SetText(all ? *nextMissionUpgrAllText : *nextMissionText,
          mission.noMission() ? Format(Texts().Stage_Mission_Locked, MissionData::minimumBusinessOwned)
                              : mission.nextMissionText);
  if (all) UpdateUpgradeAllIcons();
}

void TopHud::UpdateUpgradeAllIcons() {
  const auto& businesses = World().businessDatas;
  for (std::size_t i = 0; i < upgrAllIcons.size(); ++i) {
    UpgradeAllMissionIcon& icon = *upgrAllIcons[i];
    ActiveState(icon, i < businesses.size());
    if (i >= businesses.size()) continue;
    // With a mission end of 50, a business at level 38 lacks 12 and shows its icon. One at level
    // 60 would give -10, is held at 0 and shows the tick.
    const double needed = std::max(0.0, World().mission.missionEnd() - businesses[i]->levelNumber);
    SetText(*icon.upgradeText, ToText(needed));
    icon.businessIcon->SetOverrideSprite(CommandAssets::AssetSprite_BusinessIcon(*cc, businesses[i]->id));
    ActiveState(*icon.businessIcon, needed > 0);
    ActiveState(*icon.checkmarkIcon, needed <= 0);
  }
}

// An id of 3 shows missionGroup with its slider, and 0 shows upgrAllGroup instead. An id below 0
// keeps missionGroup, for its text, but hides the slider.
void TopHud::OnMissionChanged() {
  const MissionData& mission = World().mission;
  ActiveState(*missionProgressSlider, mission.businessId > 0);
  ActiveState(*missionGroup, mission.businessId != 0);
  ActiveState(*upgrAllGroup, mission.businessId == 0);
  businessImage->SetOverrideSprite(
      mission.noMission() ? nullptr : CommandAssets::AssetSprite_BusinessIcon(*cc, mission.businessId));
}

void TopHud::UpdateFrenzyMode() {
  if (!frenzyModeThrottler.Advance(Engine::Get().DeltaTime())) return;

  // A new game draws its first window only after the bar is built. Until then, look again at every step.
  const PlayerData& player = cc->player;
  if (player.frenzyModeClaimStartTime == 0) frenzyModeThrottler.MakeDue();
  const std::int64_t now = player.GetLocalServerTime();
  const bool running = player.FrenzyModeStarted();
  // Counts down to the end of a running frenzy, else to the start of the claim window, else to its
  // deadline. With a window from 1000 to 1600, the target is 1000 at time 900 and 1600 at time
  // 1200.
  const std::int64_t target = running                                 ? player.frenzyMode.frenzyModeEndedAt()
                              : now < player.frenzyModeClaimStartTime ? player.frenzyModeClaimStartTime
                                                                      : player.frenzyModeClaimDeadline;
  const std::int64_t left = SecondsUntil(target);
  ActiveState(*frenzyModeTimerImage, !player.AvailableFrenzyMode());
  ActiveState(*frenzyModeReadyMark, player.AvailableFrenzyMode());
  frenzyModeTimerImage->SetSprite(running ? frenzyModeTimerImageActiveSprite : frenzyModeTimerImageDeactiveSprite);
  DigitalClockText(*frenzyModeTimerText, frenzyModeDurationCache, left);

  // Stopping opens a pop-up, and the bar is built before those.
  if (running && left == 0 && cc->hasInitialized) CommandFrenzyMode::StopFrenzyMode(*cc);
}

// The callback must not be empty: a filled onLanding_ is what marks a flight as under way, and
// LandReward calls it without a check.
void TopHud::QueueRewardAnimation(MissionReward reward, double amount, Action onComplete) {
  // Any reward other than MRGold flies as crystals.
  rewardQueue.push_back({reward == MissionReward::MRGold, amount, std::move(onComplete)});
  FlyNextReward();
}

void TopHud::FlyNextReward() {
  if (onLanding_ || rewardQueue.empty()) return;
  RewardAnimation reward = std::move(rewardQueue.front());
  rewardQueue.erase(rewardQueue.begin());
  // From here on the bar counts as busy, so a reward queued during the flight waits for LandReward
  // to fetch it.
  onLanding_ = std::move(reward.onComplete);

  lastMissionRewardIcon->SetSprite(reward.isGold ? moneyIcon : crystalIcon);
  SetText(*lastMissionRewardText, reward.isGold ? CurrencyText(reward.amount) : Format("{0:N0}", reward.amount));
  Node& label = lastMissionRewardText->GetNode();
  // The flight before this one left the label at its counter.
  label.SetLocalPosition(originalRewardPosition);
  label.SetActive(true);

  const Node& counter = (reward.isGold ? moneyText : crystalText)->GetNode();
  // The counter sits under another parent, so its world position is converted into the space in
  // which the label moves. The target is fixed at take-off.
  flight_ = Tweens::MoveLocal(label, label.Parent()->ToLocal(counter.WorldPosition()), missionRewardDuration);
  flight_.OnComplete([this] { LandReward(); });
}

void TopHud::LandReward() {
  // Hidden before the callback runs, because a callback that queues another reward can start the
  // next flight and show the label again.
  ActiveState(*lastMissionRewardText, false);
  // The member is emptied before the call. The same reward thus can't be credited twice, and a
  // reward queued by the callback finds the bar free.
  std::exchange(onLanding_, {})();
  FlyNextReward();
}

void TopHud::CreditPendingRewards() {
  // LandReward starts the next flight and so fills onLanding_ again. The loop ends once the queue
  // is empty too, with the rewards credited in their order.
  while (onLanding_) {
    // Left running, this flight would later call LandReward again, when onLanding_ may be empty or
    // belong to another reward.
    flight_.Kill();
    LandReward();
  }
}

}  // namespace fm
