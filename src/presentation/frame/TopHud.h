// The bar above the park: money, crystals, the mission, the buy multiplier, frenzy and the shortcuts. It also flies a
// mission's reward to its counter, and the reward is credited when it lands.
#pragma once

#include "presentation/Presenter.h"
#include "presentation/Throttle.h"
#include "presentation/frame/UpgradeAllMissionIcon.h"

namespace fm {

class TopHud final : public TextPresenter {
 public:
  // Seconds.
  static constexpr float missionRewardDuration = 1.2f;

  void Init(CommandController& controller);
  void RefreshText() override;
  void DoUpdate();

  void OnMoneyChanged();
  void OnCrystalChanged();
  void OnMultiplierChanged();
  void OnMilestoneCalculated();
  void OnMissionChanged();
  void OnWorldChanged() { RefreshText(); }

  // Rewards fly one at a time. `onComplete` credits this one.
  void QueueRewardAnimation(MissionReward reward, double amount, Action onComplete);
  // Forgets the rewards that are waiting; the one in the air still lands.
  void ClearRewardAnimation() { rewardQueue.clear(); }
  // Lands them all at once, for a save that may be the last.
  void CreditPendingRewards();

  Handle<Button> multiplierButton, flyingItemButton, mailButton, settingsButton, crystalButton, frenzyModeButton;
  Handle<Label> moneyText, multiplierText, crystalText, nextMissionText, nextMissionTitleText, lastMissionRewardText,
      nextMissionUpgrAllText, nextMissionTitleUpgrAllText, frenzyModeTimerText, frenzyModeProfitText,
      frenzyModeEarningText;
  Handle<Image> lastMissionRewardIcon, businessImage, frenzyModeTimerImage;
  Handle<Slider> missionProgressSlider, missionProgressUpgrAllSlider;
  Handle<Node> missionGroup, upgrAllGroup, frenzyModeReadyMark;
  // In the order of the world's businesses.
  std::vector<Handle<UpgradeAllMissionIcon>> upgrAllIcons;
  SpritePtr crystalIcon, moneyIcon, frenzyModeTimerImageActiveSprite, frenzyModeTimerImageDeactiveSprite;
  TEMPLATE_FIELDS(multiplierButton, flyingItemButton, mailButton, settingsButton, crystalButton, frenzyModeButton,
                  moneyText, multiplierText, crystalText, nextMissionText, nextMissionTitleText, lastMissionRewardText,
                  nextMissionUpgrAllText, nextMissionTitleUpgrAllText, frenzyModeTimerText, frenzyModeProfitText,
                  frenzyModeEarningText, lastMissionRewardIcon, businessImage, frenzyModeTimerImage,
                  missionProgressSlider, missionProgressUpgrAllSlider, missionGroup, upgrAllGroup, frenzyModeReadyMark,
                  upgrAllIcons, crystalIcon, moneyIcon, frenzyModeTimerImageActiveSprite,
                  frenzyModeTimerImageDeactiveSprite)

 private:
  struct RewardAnimation {
    bool isGold = false;
    double amount = 0;
    Action onComplete;
  };

  void Listen();
  void UpdateFrenzyMode();
  void UpdateUpgradeAllIcons();
  // Takes the first of the queue, unless one is in the air.
  void FlyNextReward();
  void LandReward();

  // Local, so that it holds when the window is resized.
  Vec2 originalRewardPosition;
  Throttle frenzyModeThrottler{1};
  std::int64_t frenzyModeDurationCache = -1;
  CurrencyTuple moneyCache_;
  std::vector<RewardAnimation> rewardQueue;
  // Credits the reward in the air; empty while there is none.
  Action onLanding_;
  Tween flight_;
};

}  // namespace fm
