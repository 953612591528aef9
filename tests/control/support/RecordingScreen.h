// A screen without presenters, which writes down what it is asked.
#pragma once

#include <map>

#include "control/ConnectionScreen.h"
#include "control/Screen.h"
#include "engine/scene/Node.h"
#include "engine/text/Format.h"

namespace fm {

// The game sees this as its Screen, through the createScreen hook, while tests read the public
// fields. Ordinary calls go into calls as text, calls of the tick only raise a counter, and
// queries answer from a field without leaving a trace.
class RecordingScreen final : public Component, public Screen {
 public:
  // The credit is the onComplete that came with the reward. It runs in CreditPendingRewards, and
  // not at all once the queue has been cleared.
  struct Reward {
    MissionReward type;
    double amount;
    Action credit;
  };

  // The building takes this many frames. Any call before its end fails the test.
  explicit RecordingScreen(int buildFrames) : buildFrames_(buildFrames) {}

  // The calls since the last Take, each as its name and arguments with blanks between. Those of the tick are left out.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  // Compares whole entries, arguments included: SelectFameItem(2) is stored with its slot, so the
  // bare name does not count it.
  int Count(std::string_view call) const;

  // Only the address is kept, so the controller has to outlive the calls that use it.
  void Initialize(CommandController& cc) override { cc_ = &cc; }
  Routine SpawnEverything(Action callback) override;
  // There is no dimmer to hand out until SpawnEverything has instantiated it.
  Node* Dimmer() override { return dimmer_; }

  // These do the least that their callers rely on.
  void QueueRewardAnimation(MissionReward reward, double amount, Action onComplete) override;
  void ClearRewardAnimation() override;
  void CreditPendingRewards() override;
  bool TogglePage(BottomPanelButtonOrder order) override;
  void HideBottomPages() override;
  // Answers from a field that nothing in this class changes, and neither notes the call nor checks
  // that the building is over.
  bool IsCaretakerPopUpShown() override { return caretakerPopUpShown; }
  void ShowCraftFameItemWarning(double cost, double costRatio, Action onYes) override;
  // Only the slot is noted; the item offered is ignored.
  void ShowFameItemRerollOffer(int slot, std::shared_ptr<FameItemData>) override { Note(__func__, slot); }
  void ShowBusinessMilestonesPopUp(const std::vector<BusinessMilestoneConfig>& milestones,
                                   const BusinessData* business) override;
  void ShowOfferingPopUp(const PackageData& package) override;
  void ShowSpinWheelRewardPopUp() override;
  void ShowTutorialPopUp(TutorialPoint point) override;

  // In these overrides __func__ is the method's own name, so an entry follows the method if it is
  // renamed.
  void ShowConfetti(bool shown) override { Note(__func__, shown); }
  void CheckCaretakerExisted(int idx) override { Note(__func__, idx); }
  void ResetBusinessRows() override { Note(__func__); }
  void ScrollBusinessViewToBottom() override { Note(__func__); }
  // The numbers follow the name in the order of the parameters, as in "EnqueueMilestoneBuff 1 0
  // 25".
  void EnqueueMilestoneBuff(int businessId, int previous, int reached) override {
    Note(__func__, businessId, previous, reached);
  }
  void CloseBusinessMilestonesPopUp() override { Note(__func__); }
  void ShowHardResetPopUp() override { Note(__func__); }
  void HideHardResetPopUp() override { Note(__func__); }
  void ResetBottomButtons() override { Note(__func__); }
  void SetJukeboxCoverInactiveOrNoTimer() override { Note(__func__); }
  void ShowCaretakerPopUp(int businessId) override { Note(__func__, businessId); }
  void RefreshCaretakerText() override { Note(__func__); }
  void RefreshCaretakerList() override { Note(__func__); }
  void RefreshFameItemPanel() override { Note(__func__); }
  void SelectFameItem(int slot) override { Note(__func__, slot); }
  void HardResetFameItemPanel() override { Note(__func__); }
  void ResetPrestigePanel() override { Note(__func__); }
  void ShowPrestigeConfirmationPopUp() override { Note(__func__); }
  void ResetPrestigeConfirmationPopUp() override { Note(__func__); }
  void ClosePrestigeConfirmationPopUp() override { Note(__func__); }
  void ShowPrestigeAdConfirmationPopUp(bool isCrystal) override { Note(__func__, isCrystal); }
  void ClosePrestigeAdConfirmationPopUp() override { Note(__func__); }
  void ShowPrestigeRequirementPopUp(double moneyNeeded) override { Note(__func__, moneyNeeded); }
  void ResetSpinWheelPage() override { Note(__func__); }
  void ResetVideoJukeboxPage() override { Note(__func__); }
  void ResetFlyingItem() override { Note(__func__); }
  void ShowFlyingItemRewardPopUp() override { Note(__func__); }
  void HideFlyingItemRewardPopUp() override { Note(__func__); }
  void ShowFrenzyModePopUp() override { Note(__func__); }
  void HideFrenzyModePopUp() override { Note(__func__); }
  void ShowFrenzyAgainPopUp() override { Note(__func__); }
  void HideFrenzyAgainPopUp() override { Note(__func__); }
  void RaiseShopPageShown() override { Note(__func__); }
  void RaiseShopPageClosed() override { Note(__func__); }
  void ShowBoosterConfirmationPopUp(BoosterType type) override { Note(__func__, type); }
  void ShowBuyCrystalPanel() override { Note(__func__); }
  void ShowOfflineEarningPopUp() override { Note(__func__); }
  void ShowMailPopUp() override { Note(__func__); }
  void ShowSettingsPopUp() override { Note(__func__); }
  void ShowLanguagePopUp() override { Note(__func__); }
  void ShowOrHideExitGamePopUp() override { Note(__func__); }

  // These repeat as the game runs and would bury the other entries, so they are counted by name
  // and their arguments are dropped.
  void UpdateTopHud() override { CountTick(__func__); }
  void UpdateBusinessRowIfShown(int) override { CountTick(__func__); }
  void UpdateFeedButton(int) override { CountTick(__func__); }
  void UpdateMilestoneBuffQueue(float) override { CountTick(__func__); }
  void UpdateJukeboxCoverTimer(float, std::int64_t) override { CountTick(__func__); }
  void UpdateCaretakerPopUp() override { CountTick(__func__); }
  void UpdateSpinWheelPageIfShown() override { CountTick(__func__); }
  void UpdateVideoJukeboxPageIfShown() override { CountTick(__func__); }
  void UpdateFlyingItem() override { CountTick(__func__); }
  void UpdateFrenzyModePopUp() override { CountTick(__func__); }

  // In order of arrival. Take empties it, but leaves ticks, rewards and tutorials as they are.
  std::vector<std::string> calls;
  // How often each of the tick's calls came.
  std::map<std::string_view, int> ticks;
  // Mission rewards stay in flight until they are credited.
  std::vector<Reward> rewards;
  // The points passed to ShowTutorialPopUp, in order; they are not in calls.
  std::vector<int> tutorials;
  // Held from the latest craft warning, and not run by this class. A later warning replaces it.
  Action onCraftConfirmed;
  // BPBNothing stands for no open page. TogglePage sets it and HideBottomPages resets it.
  BottomPanelButtonOrder page = BottomPanelButtonOrder::BPBNothing;
  bool caretakerPopUpShown = false;

 private:
  // The name is taken by value because the arguments are appended to that same string: Note("X",
  // 3, 4) stores "X 3 4". With no arguments the fold is empty and the bare name is stored.
  template <class... Args>
  void Note(std::string call, const Args&... args) {
    // Checked before the arguments are appended, so that a failure message shows the bare name.
    ExpectBuilt(call);
    ((call += ' ' + ToText(args)), ...);
    calls.push_back(std::move(call));
  }
  // The name becomes a key of ticks, which keeps a view and no copy. __func__ lasts as long as the
  // program; a temporary string would leave a dangling key.
  void CountTick(std::string_view call);
  void ExpectBuilt(std::string_view call) const;

  int buildFrames_;
  // Turns true at the end of SpawnEverything and is never cleared.
  bool built_ = false;
  CommandController* cc_ = nullptr;
  Handle<Node> dimmer_;
};

// Keeps the rules of the real no-internet notice, without its looks.
class RecordingConnection final : public Component, public ConnectionScreen {
 public:
  void InitNoInternetPopUp(CommandController& cc) override { cc_ = &cc; }
  // Covers the game without raising the notice, so noticeShown is left alone.
  void ShowConnecting() override { covering = true; }
  void ShowNoInternetPopUp(Action onRetry) override;
  // Also what the retry button does.
  void CloseNoInternetPopUp() override;
  // Has no effect before the game is ready or while a retry is pending. It raises the notice only
  // if nothing covers the game yet.
  void ToggleNoInternetPopUp(bool available) override;

  // Something lies over the game, be it the connecting cover or the notice. The methods here never
  // leave noticeShown true without it.
  bool covering = false;
  bool noticeShown = false;

 private:
  CommandController* cc_ = nullptr;
  // Filled by ShowNoInternetPopUp only. A notice raised by ToggleNoInternetPopUp has none, which
  // is why a returning connection can close that one.
  Action retry_;
};

}  // namespace fm
