/*
 * Stands in for the game's screen and its connection notice. Most calls are only noted as text,
 * while the few whose effects matter to their callers keep a little state, such as the rewards in
 * flight, the open page or the pending retry. A call that is noted or counted before
 * SpawnEverything has finished building adds a test failure.
 */
#include "control/support/RecordingScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "control/CommandController.h"
#include "control/Main.h"
#include "control/commands/CommandPage.h"
#include "control/commands/CommandSpinWheel.h"
#include "control/commands/CommandTutorial.h"
#include "engine/resources/Template.h"

namespace fm {

int RecordingScreen::Count(std::string_view call) const {
  return static_cast<int>(std::ranges::count(calls, call));
}

Routine RecordingScreen::SpawnEverything(Action callback) {
  for (int frame = 0; frame < buildFrames_; ++frame) co_await NextFrame{};
  dimmer_ = InstantiateTemplate("prefabs/DimmerPopUp", cc_->main.prefabLocationTransform);
  dimmer_->SetActive(false);
  // Set before the callback, which may call the screen at once and would otherwise fail the test.
  built_ = true;
  callback();
}

void RecordingScreen::ExpectBuilt(std::string_view call) const {
  // ADD_FAILURE does not stop the test, so the early call is still recorded.
  if (!built_) ADD_FAILURE() << call << " came before the screen was built";
}

void RecordingScreen::CountTick(std::string_view call) {
  ExpectBuilt(call);
  ++ticks[call];
}

void RecordingScreen::QueueRewardAnimation(MissionReward reward, double amount, Action onComplete) {
  Note(__func__);
  rewards.push_back({reward, amount, std::move(onComplete)});
}

void RecordingScreen::ClearRewardAnimation() {
  Note(__func__);
  // Rewards dropped here are never credited.
  rewards.clear();
}

void RecordingScreen::CreditPendingRewards() {
  Note(__func__);
  // The list is emptied before the first credit runs, so a reward queued by a credit stays pending
  // and does not change the list being walked.
  for (const Reward& reward : std::exchange(rewards, {})) reward.credit();
}

bool RecordingScreen::TogglePage(BottomPanelButtonOrder order) {
  Note(__func__, order);
  // Decided before the closing, which may reset page. Asking for the page already shown returns
  // false and opens nothing.
  const bool show = page != order;
  CommandPage::CloseAllPages(*cc_);
  if (show) page = order;
  return show;
}

void RecordingScreen::HideBottomPages() {
  Note(__func__);
  page = BottomPanelButtonOrder::BPBNothing;
}

void RecordingScreen::ShowCraftFameItemWarning(double cost, double costRatio, Action onYes) {
  Note(__func__, cost, costRatio);
  onCraftConfirmed = std::move(onYes);
}

void RecordingScreen::ShowBusinessMilestonesPopUp(const std::vector<BusinessMilestoneConfig>& milestones,
                                                  const BusinessData* business) {
  // A null business is noted as id 0.
  Note(__func__, milestones.size(), business ? business->id : 0);
}

void RecordingScreen::ShowOfferingPopUp(const PackageData& package) {
  Note(__func__, package.PackageID);
}

void RecordingScreen::ShowSpinWheelRewardPopUp() {
  Note(__func__, CommandSpinWheel::PrintSpinWheelReward(*cc_));
}

void RecordingScreen::ShowTutorialPopUp(TutorialPoint point) {
  ExpectBuilt(__func__);
  tutorials.push_back(static_cast<int>(point));
  CommandTutorial::FlagTutorial(*cc_, static_cast<int>(point), CommandTutorial::kShown);
}

void RecordingConnection::ShowNoInternetPopUp(Action onRetry) {
  retry_ = std::move(onRetry);
  covering = noticeShown = true;
}

void RecordingConnection::CloseNoInternetPopUp() {
  if (!cc_->main.internetAvailable) return;
  covering = noticeShown = false;
  // Emptied before it runs, so a retry that shows the notice again keeps its new action.
  if (const Action retry = std::exchange(retry_, {})) retry();
}

void RecordingConnection::ToggleNoInternetPopUp(bool available) {
  // While a retry is pending, a change of connection does not close the notice; that takes
  // CloseNoInternetPopUp.
  if (!cc_->main.gameReady || retry_) return;
  if (available) return CloseNoInternetPopUp();
  if (!covering) covering = noticeShown = true;
}

}  // namespace fm
