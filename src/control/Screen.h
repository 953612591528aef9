// All that commands, the tick and the model ask of the presenters. SpawnManager implements it.
//
// Apart from Initialize, SpawnEverything and Dimmer, the game calls none of this until the screen is built.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Base.h"
#include "engine/scene/Routine.h"
#include "model/Enums.h"

namespace fm {

class BusinessData;
class CommandController;
class FameItemData;
class Node;
class PackageData;
struct BusinessMilestoneConfig;

class Screen {
 public:
  virtual ~Screen() = default;

  // Building. The routine runs on Main, and calls `callback` once, when every presenter exists.
  virtual void Initialize(CommandController& cc) = 0;
  virtual Routine SpawnEverything(Action callback) = 0;
  // The clone of "prefabs/DimmerPopUp"; none until it has been made.
  virtual Node* Dimmer() = 0;
  virtual void ShowConfetti(bool shown) = 0;

  // Top bar.
  virtual void UpdateTopHud() = 0;
  // `onComplete` credits the reward.
  virtual void QueueRewardAnimation(MissionReward reward, double amount, Action onComplete) = 0;
  virtual void ClearRewardAnimation() = 0;
  // The game is about to save and then to quit or sleep. Runs the `onComplete` of every reward in flight or queued,
  // now, and never again.
  virtual void CreditPendingRewards() = 0;

  // Business rows, by the business's `idx`. Those that say "if shown" pass over a node that is not active.
  virtual void UpdateBusinessRowIfShown(int idx) = 0;
  virtual void UpdateFeedButton(int idx) = 0;
  virtual void CheckCaretakerExisted(int idx) = 0;
  virtual void ResetBusinessRows() = 0;
  virtual void ScrollBusinessViewToBottom() = 0;

  // Milestones. The two indexes are into the group's list, and group 0 is all businesses.
  virtual void UpdateMilestoneBuffQueue(float dt) = 0;
  virtual void EnqueueMilestoneBuff(int businessId, int previous, int reached) = 0;
  // No business stands for all of them.
  virtual void ShowBusinessMilestonesPopUp(const std::vector<BusinessMilestoneConfig>& milestones,
                                           const BusinessData* business) = 0;
  virtual void CloseBusinessMilestonesPopUp() = 0;
  virtual void ShowHardResetPopUp() = 0;
  virtual void HideHardResetPopUp() = 0;

  // Bottom bar. TogglePage calls CommandPage::CloseAllPages, and answers whether the page is shown now.
  virtual bool TogglePage(BottomPanelButtonOrder order) = 0;
  virtual void HideBottomPages() = 0;
  // Every button loses its override sprite, and every cover gets SetInactiveOrNoTimerState.
  virtual void ResetBottomButtons() = 0;
  virtual void UpdateJukeboxCoverTimer(float dt, std::int64_t secondsLeft) = 0;
  virtual void SetJukeboxCoverInactiveOrNoTimer() = 0;

  // Caretakers.
  virtual void ShowCaretakerPopUp(int businessId) = 0;
  virtual bool IsCaretakerPopUpShown() = 0;
  virtual void UpdateCaretakerPopUp() = 0;
  virtual void RefreshCaretakerText() = 0;
  virtual void RefreshCaretakerList() = 0;

  // Mementos.
  virtual void RefreshFameItemPanel() = 0;
  // -1 selects nothing.
  virtual void SelectFameItem(int slot) = 0;
  virtual void HardResetFameItemPanel() = 0;
  // `costRatio` is the share of the player's fame points that the craft takes.
  virtual void ShowCraftFameItemWarning(double cost, double costRatio, Action onYes) = 0;
  virtual void ShowFameItemRerollOffer(int slot, std::shared_ptr<FameItemData> memento) = 0;

  // Renovation.
  virtual void ResetPrestigePanel() = 0;
  virtual void ShowPrestigeConfirmationPopUp() = 0;
  virtual void ResetPrestigeConfirmationPopUp() = 0;
  virtual void ClosePrestigeConfirmationPopUp() = 0;
  virtual void ShowPrestigeAdConfirmationPopUp(bool isCrystal) = 0;
  virtual void ClosePrestigeAdConfirmationPopUp() = 0;
  virtual void ShowPrestigeRequirementPopUp(double moneyNeeded) = 0;

  // Claw machine.
  virtual void UpdateSpinWheelPageIfShown() = 0;
  virtual void ResetSpinWheelPage() = 0;
  virtual void ShowSpinWheelRewardPopUp() = 0;

  // Advert multiplier.
  virtual void UpdateVideoJukeboxPageIfShown() = 0;
  virtual void ResetVideoJukeboxPage() = 0;

  // Flying item. The update comes once a fixed step, after the model's.
  virtual void UpdateFlyingItem() = 0;
  virtual void ResetFlyingItem() = 0;
  virtual void ShowFlyingItemRewardPopUp() = 0;
  virtual void HideFlyingItemRewardPopUp() = 0;

  // Frenzy.
  virtual void UpdateFrenzyModePopUp() = 0;
  virtual void ShowFrenzyModePopUp() = 0;
  virtual void HideFrenzyModePopUp() = 0;
  virtual void ShowFrenzyAgainPopUp() = 0;
  virtual void HideFrenzyAgainPopUp() = 0;

  // Shop and store. The first two raise the booster shop page's OnPageShown and OnPageClosed.
  virtual void RaiseShopPageShown() = 0;
  virtual void RaiseShopPageClosed() = 0;
  virtual void ShowBoosterConfirmationPopUp(BoosterType type) = 0;
  virtual void ShowBuyCrystalPanel() = 0;
  virtual void ShowOfferingPopUp(const PackageData& package) = 0;

  // The other pop-ups.
  virtual void ShowOfflineEarningPopUp() = 0;
  virtual void ShowTutorialPopUp(TutorialPoint point) = 0;
  virtual void ShowMailPopUp() = 0;
  virtual void ShowSettingsPopUp() = 0;
  virtual void ShowLanguagePopUp() = 0;
  virtual void ShowOrHideExitGamePopUp() = 0;
};

}  // namespace fm
