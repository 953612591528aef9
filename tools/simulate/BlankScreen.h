// A screen that shows nothing. It pays mission rewards at the next step, and closes every tutorial at once.
#pragma once

#include <utility>

#include "control/Screen.h"
#include "control/commands/CommandTutorial.h"
#include "engine/scene/Node.h"

namespace fm {

// Takes the place of the user interface in a simulated game, so that the control layer can call
// its screen as usual. The overrides with an effect finish what an animation or a player would
// otherwise have to finish: spawning calls back, rewards are queued and then credited, and
// tutorials are flagged as done. The others do nothing, or answer null or false. Initialize must
// run before the first tutorial, which needs the controller stored there.
class BlankScreen final : public Component, public Screen {
 public:
  // Only a plain pointer is kept, so the controller must live for as long as tutorials can be
  // shown.
  void Initialize(CommandController& cc) override { cc_ = &cc; }
  Routine SpawnEverything(Action callback) override {
    // The wait puts the callback into a later step, when the code that started the routine has
    // moved on.
    co_await NextFrame{};
    callback();
  }
  void UpdateTopHud() override { CreditPendingRewards(); }
  // The reward and the number are ignored. Running the stored action is what credits the reward.
  void QueueRewardAnimation(MissionReward, double, Action onComplete) override {
    rewards_.push_back(std::move(onComplete));
  }
  // Drops the queued actions without running them.
  void ClearRewardAnimation() override { rewards_.clear(); }
  void CreditPendingRewards() override {
    // The queue is emptied before the first action runs. If a credit leads back here through
    // UpdateTopHud, it finds no old actions, so no reward is paid twice. An action queued
    // meanwhile waits for the next call and does not disturb this loop.
    for (const Action& credit : std::exchange(rewards_, {})) credit();
  }
  void ShowTutorialPopUp(TutorialPoint point) override {
    // There is no pop-up that could be closed later, so the call that would show it also finishes
    // it.
    CommandTutorial::FlagTutorial(*cc_, static_cast<int>(point), CommandTutorial::kDone);
  }

  Node* Dimmer() override { return nullptr; }
  void ShowConfetti(bool) override {}
  void UpdateBusinessRowIfShown(int) override {}
  void UpdateFeedButton(int) override {}
  void CheckCaretakerExisted(int) override {}
  void ResetBusinessRows() override {}
  void ScrollBusinessViewToBottom() override {}
  void UpdateMilestoneBuffQueue(float) override {}
  void EnqueueMilestoneBuff(int, int, int) override {}
  void ShowBusinessMilestonesPopUp(const std::vector<BusinessMilestoneConfig>&, const BusinessData*) override {}
  void CloseBusinessMilestonesPopUp() override {}
  void ShowHardResetPopUp() override {}
  void HideHardResetPopUp() override {}
  // No page is ever opened here, whichever button is meant.
  bool TogglePage(BottomPanelButtonOrder) override { return false; }
  void HideBottomPages() override {}
  void ResetBottomButtons() override {}
  void UpdateJukeboxCoverTimer(float, std::int64_t) override {}
  void SetJukeboxCoverInactiveOrNoTimer() override {}
  void ShowCaretakerPopUp(int) override {}
  // Agrees with ShowCaretakerPopUp, which opens nothing.
  bool IsCaretakerPopUpShown() override { return false; }
  void UpdateCaretakerPopUp() override {}
  void RefreshCaretakerText() override {}
  void RefreshCaretakerList() override {}
  void RefreshFameItemPanel() override {}
  void SelectFameItem(int) override {}
  void HardResetFameItemPanel() override {}
  void ShowCraftFameItemWarning(double, double, Action) override {}
  void ShowFameItemRerollOffer(int, std::shared_ptr<FameItemData>) override {}
  void ResetPrestigePanel() override {}
  void ShowPrestigeConfirmationPopUp() override {}
  void ResetPrestigeConfirmationPopUp() override {}
  void ClosePrestigeConfirmationPopUp() override {}
  void ShowPrestigeAdConfirmationPopUp(bool) override {}
  void ClosePrestigeAdConfirmationPopUp() override {}
  void ShowPrestigeRequirementPopUp(double) override {}
  void UpdateSpinWheelPageIfShown() override {}
  void ResetSpinWheelPage() override {}
  void ShowSpinWheelRewardPopUp() override {}
  void UpdateVideoJukeboxPageIfShown() override {}
  void ResetVideoJukeboxPage() override {}
  void UpdateFlyingItem() override {}
  void ResetFlyingItem() override {}
  void ShowFlyingItemRewardPopUp() override {}
  void HideFlyingItemRewardPopUp() override {}
  void UpdateFrenzyModePopUp() override {}
  void ShowFrenzyModePopUp() override {}
  void HideFrenzyModePopUp() override {}
  void ShowFrenzyAgainPopUp() override {}
  void HideFrenzyAgainPopUp() override {}
  void RaiseShopPageShown() override {}
  void RaiseShopPageClosed() override {}
  void ShowBoosterConfirmationPopUp(BoosterType) override {}
  void ShowBuyCrystalPanel() override {}
  void ShowOfferingPopUp(const PackageData&) override {}
  void ShowOfflineEarningPopUp() override {}
  void ShowMailPopUp() override {}
  void ShowSettingsPopUp() override {}
  void ShowLanguagePopUp() override {}
  void ShowOrHideExitGamePopUp() override {}

 private:
  CommandController* cc_ = nullptr;
  // In the order in which they were queued, which is also the order of payment.
  std::vector<Action> rewards_;
};

}  // namespace fm
