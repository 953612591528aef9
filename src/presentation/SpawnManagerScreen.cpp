// SpawnManager as the game's Screen: each request goes on to the presenter that it is meant for.
#include "model/util/ViewUtility.h"
#include "presentation/SpawnManager.h"
#include "presentation/bonus/BusinessMilestonesPopUp.h"
#include "presentation/bonus/FlyingItemRewardPopUp.h"
#include "presentation/bonus/FlyingItemWidget.h"
#include "presentation/bonus/FrenzyAgainPopUp.h"
#include "presentation/bonus/FrenzyModePopUp.h"
#include "presentation/bonus/MilestoneBuffQueue.h"
#include "presentation/bonus/OfflineEarningPopUp.h"
#include "presentation/bonus/SpinWheelPage.h"
#include "presentation/bonus/SpinWheelRewardPopUp.h"
#include "presentation/bonus/VideoJukeboxPage.h"
#include "presentation/caretakers/CaretakerPopup.h"
#include "presentation/fame/CongratzHardResetPopUp.h"
#include "presentation/fame/CraftFameItemWarningPopUp.h"
#include "presentation/fame/FameItemPanel.h"
#include "presentation/fame/FameItemRerollOfferPopUp.h"
#include "presentation/fame/PrestigeAdConfirmationPopUp.h"
#include "presentation/fame/PrestigeConfirmationPopUp.h"
#include "presentation/fame/PrestigePanel.h"
#include "presentation/fame/PrestigeRequirementPopUp.h"
#include "presentation/frame/BottomHud.h"
#include "presentation/frame/BottomHudButtonCover.h"
#include "presentation/frame/BusinessWidget.h"
#include "presentation/frame/TopHud.h"
#include "presentation/settings/ExitGamePopUp.h"
#include "presentation/settings/LanguagePopUp.h"
#include "presentation/settings/MailPopUp.h"
#include "presentation/settings/SettingsPopUp.h"
#include "presentation/settings/TutorialPopUp.h"
#include "presentation/shop/BoosterConfirmationPopup.h"
#include "presentation/shop/BuyCrystalPanel.h"
#include "presentation/shop/OfferingPopUp.h"
#include "presentation/shop/PowerUpShopPage.h"

namespace fm {

// Hands out the node itself, so the caller switches it on and off directly.
Node* SpawnManager::Dimmer() {
  return dimmerPopUpObject;
}
void SpawnManager::ShowConfetti(bool shown) {
  confetti->SetActive(shown);
}

void SpawnManager::UpdateTopHud() {
  topHud->DoUpdate();
}
// The callback is moved along, so the top bar holds it from here on and decides when it runs.
void SpawnManager::QueueRewardAnimation(MissionReward reward, double amount, Action onComplete) {
  topHud->QueueRewardAnimation(reward, amount, std::move(onComplete));
}
void SpawnManager::ClearRewardAnimation() {
  topHud->ClearRewardAnimation();
}
void SpawnManager::CreditPendingRewards() {
  topHud->CreditPendingRewards();
}

// Lets the game ask for a row by a position that has none. With 10 rows, 0 to 9 give a row, while
// -1 and 10 give null; before the rows are built, every position gives null. The signed size keeps
// a negative idx from being compared as a huge unsigned number.
BusinessWidget* SpawnManager::Row(int idx) const {
  return idx >= 0 && idx < std::ssize(businessWidgetsList) ? businessWidgetsList[idx].Get() : nullptr;
}
void SpawnManager::UpdateBusinessRowIfShown(int idx) {
  // The null test must stay in front, since the second test already goes through the row. A hidden
  // row is skipped to save the redraw, so it may show old values until it is next updated.
  if (BusinessWidget* row = Row(idx); row && row->GetNode().ActiveSelf()) row->DoUpdate();
}
void SpawnManager::UpdateFeedButton(int idx) {
  // No test for being shown, unlike UpdateBusinessRowIfShown: a hidden row is updated as well.
  if (BusinessWidget* row = Row(idx)) row->UpdateFeedButton();
}
void SpawnManager::CheckCaretakerExisted(int idx) {
  if (BusinessWidget* row = Row(idx)) row->CheckCaretakerExisted();
}
void SpawnManager::ResetBusinessRows() {
  // Walks the list directly, so hidden rows are reset too and none keeps its state from before the
  // reset.
  for (const Handle<BusinessWidget>& row : businessWidgetsList) row->DoReset();
}
void SpawnManager::ScrollBusinessViewToBottom() {
  // Far past the end, so that it holds however the list is laid out by the time the scroll view pulls it back.
  Node& content = *businessWidgetsScrollViewContentTransform;
  // Only the height changes; x is read back from the node, so the list does not shift sideways.
  content.SetWorldPosition({content.WorldPosition().x, 99990});
}

void SpawnManager::UpdateMilestoneBuffQueue(float dt) {
  // The queue gets the time step because it runs on elapsed time, whereas the other updates here
  // take none.
  milestoneBuffQueue->DoUpdate(dt);
}
void SpawnManager::EnqueueMilestoneBuff(int businessId, int previous, int reached) {
  milestoneBuffQueue->Enqueue(businessId, previous, reached);
}
void SpawnManager::ShowBusinessMilestonesPopUp(const std::vector<BusinessMilestoneConfig>& milestones,
                                               const BusinessData* business) {
  // The pop-up keeps the business by pointer and reads it again at each refresh, so the object has
  // to outlive its use there.
  businessMilestonesPopup->Show(milestones, business);
}
void SpawnManager::CloseBusinessMilestonesPopUp() {
  // Show opens this pop-up through the same popup member, so closing goes through it as well.
  businessMilestonesPopup->popup.Close();
}
void SpawnManager::ShowHardResetPopUp() {
  congratzHardResetPopUp->Show();
}
void SpawnManager::HideHardResetPopUp() {
  congratzHardResetPopUp->Hide();
}

bool SpawnManager::TogglePage(BottomPanelButtonOrder order) {
  // The bar decides what the press does, and its answer is returned unchanged.
  return bottomHud->TogglePage(order);
}
void SpawnManager::HideBottomPages() {
  // Works on plain nodes, so one loop covers pages of different types. The bar's buttons are not
  // touched here; ResetBottomButtons deals with them.
  for (const Handle<Node>& page : bottomPages) page->SetActive(false);
}
void SpawnManager::ResetBottomButtons() {
  // Buttons and their covers are separate lists, so both have to be walked to bring the bar back
  // to rest. No sprite is given, as none is to be put on the button.
  for (const Handle<Button>& button : bottomHud->buttons) ViewUtility::ToggleSprite(*button, nullptr, false);
  for (const Handle<BottomHudButtonCover>& cover : bottomHud->covers) cover->SetInactiveOrNoTimerState();
}
void SpawnManager::UpdateJukeboxCoverTimer(float dt, std::int64_t secondsLeft) {
  // The cover is optional, so a bar without one makes this call do nothing; the same holds for the
  // call below.
  if (bottomHud->jukeboxCover) bottomHud->jukeboxCover->UpdateTimer(dt, secondsLeft);
}
void SpawnManager::SetJukeboxCoverInactiveOrNoTimer() {
  if (bottomHud->jukeboxCover) bottomHud->jukeboxCover->SetInactiveOrNoTimerState();
}

void SpawnManager::ShowCaretakerPopUp(int businessId) {
  // The id goes on as it is. It is not a row position, so it does not pass through Row.
  caretakerPopup->Show(businessId);
}
bool SpawnManager::IsCaretakerPopUpShown() {
  // Asks for the node's own switch, which tells whether the pop-up itself was turned on and takes
  // no account of its parents.
  return caretakerPopup->GetNode().ActiveSelf();
}
void SpawnManager::UpdateCaretakerPopUp() {
  // Runs even while the pop-up is hidden; a caller that wants to avoid that asks
  // IsCaretakerPopUpShown first.
  caretakerPopup->DoUpdate();
}
void SpawnManager::RefreshCaretakerText() {
  caretakerPopup->RefreshText();
}
void SpawnManager::RefreshCaretakerList() {
  caretakerPopup->RefreshList();
}

void SpawnManager::RefreshFameItemPanel() {
  fameItemPanel->RefreshText();
}
void SpawnManager::SelectFameItem(int slot) {
  fameItemPanel->UpdateSelectionInformation(slot);
}
void SpawnManager::HardResetFameItemPanel() {
  fameItemPanel->DoHardReset();
}
void SpawnManager::ShowCraftFameItemWarning(double cost, double costRatio, Action onYes) {
  // The Screen call carries only the action for a yes, so the last argument is passed empty.
  craftFameItemWarningPopUp->Show(cost, costRatio, std::move(onYes), {});
}
void SpawnManager::ShowFameItemRerollOffer(int slot, std::shared_ptr<FameItemData> memento) {
  // Moving the shared pointer hands this reference to the pop-up, which then shares the item with
  // its other holders.
  fameItemRerollOfferPopUp->Show(slot, std::move(memento));
}

void SpawnManager::ResetPrestigePanel() {
  prestigePanel->DoReset();
}
void SpawnManager::ShowPrestigeConfirmationPopUp() {
  prestigeConfirmationPopUp->Show();
}
void SpawnManager::ResetPrestigeConfirmationPopUp() {
  prestigeConfirmationPopUp->DoReset();
}
void SpawnManager::ClosePrestigeConfirmationPopUp() {
  prestigeConfirmationPopUp->popup.Close();
}
void SpawnManager::ShowPrestigeAdConfirmationPopUp(bool isCrystal) {
  prestigeAdConfirmationPopUp->Show(isCrystal);
}
void SpawnManager::ClosePrestigeAdConfirmationPopUp() {
  prestigeAdConfirmationPopUp->popup.Close();
}
void SpawnManager::ShowPrestigeRequirementPopUp(double moneyNeeded) {
  prestigeRequirementPopUp->Show(moneyNeeded);
}

void SpawnManager::UpdateSpinWheelPageIfShown() {
  // Redraws only a page that is switched on, so frequent calls cost little while it is closed.
  if (spinWheelPage->GetNode().ActiveSelf()) spinWheelPage->DoUpdate();
}
void SpawnManager::ResetSpinWheelPage() {
  // Not tied to the page being shown, so a closed page does not come up with its old state.
  spinWheelPage->DoReset();
}
void SpawnManager::ShowSpinWheelRewardPopUp() {
  spinWheelRewardPopUp->Show();
}

void SpawnManager::UpdateVideoJukeboxPageIfShown() {
  // The same test as for the spin wheel page; the reset below again runs in either case.
  if (videoJukeboxPage->GetNode().ActiveSelf()) videoJukeboxPage->DoUpdate();
}
void SpawnManager::ResetVideoJukeboxPage() {
  videoJukeboxPage->DoReset();
}

void SpawnManager::UpdateFlyingItem() {
  // No test for being shown here: the widget is updated at each call, and what to do while hidden
  // is its own decision.
  flyingItemWidget->DoUpdate();
}
void SpawnManager::ResetFlyingItem() {
  flyingItemWidget->DoReset();
}
void SpawnManager::ShowFlyingItemRewardPopUp() {
  flyingItemRewardPopUp->Show();
}
void SpawnManager::HideFlyingItemRewardPopUp() {
  flyingItemRewardPopUp->Hide();
}

void SpawnManager::UpdateFrenzyModePopUp() {
  // Also runs for a hidden pop-up, unlike the two page updates that test first.
  frenzyModePopUp->DoUpdate();
}
void SpawnManager::ShowFrenzyModePopUp() {
  frenzyModePopUp->Show();
}
void SpawnManager::HideFrenzyModePopUp() {
  frenzyModePopUp->Hide();
}
void SpawnManager::ShowFrenzyAgainPopUp() {
  frenzyAgainPopUp->Show();
}
void SpawnManager::HideFrenzyAgainPopUp() {
  frenzyAgainPopUp->Hide();
}

void SpawnManager::RaiseShopPageShown() {
  // Only tells the listeners of the page's event; it does not switch the page on. Showing the page
  // is a separate act, and so is closing it in the next call.
  powerUpShopPage->OnPageShown.Invoke();
}
void SpawnManager::RaiseShopPageClosed() {
  powerUpShopPage->OnPageClosed.Invoke();
}
void SpawnManager::ShowBoosterConfirmationPopUp(BoosterType type) {
  boosterConfirmationPopup->Show(type);
}
void SpawnManager::ShowBuyCrystalPanel() {
  buyCrystalPanel->Show();
}
void SpawnManager::ShowOfferingPopUp(const PackageData& package) {
  offeringPopUp->Show(package);
}

void SpawnManager::ShowOfflineEarningPopUp() {
  offlineEarningPopUp->Show();
}
void SpawnManager::ShowTutorialPopUp(TutorialPoint point) {
  // The pop-up takes a plain number, so the values of TutorialPoint are part of the agreement with
  // it: an enumerator of value 3 arrives as 3. Reordering the enumerators changes which entry is
  // shown.
  tutorialPopUp->Show(static_cast<int>(point));
}
void SpawnManager::ShowMailPopUp() {
  mailPopUp->Show();
}
void SpawnManager::ShowSettingsPopUp() {
  settingsPopUp->Show();
}
void SpawnManager::ShowLanguagePopUp() {
  languagePopUp->Show();
}
void SpawnManager::ShowOrHideExitGamePopUp() {
  // One call both opens and closes; the pop-up picks which from its own state, so calling it twice
  // is not the same as calling it once.
  exitGamePopUp->ShowOrHide();
}

}  // namespace fm
