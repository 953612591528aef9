// Keeps the one reference to every presenter, makes the rows and cards that they add later, and is the Screen through
// which the game reaches them. ScreenBuilder fills it at start-up.
#pragma once

#include "control/Screen.h"
#include "engine/resources/Template.h"

namespace fm {

// Declarations are enough here, because the class names these types only in handles, references
// and pointers. A source file that calls into a presenter has to include that presenter's own
// header.
class BoosterConfirmationPopup;
class BoosterItemWidget;
class BottomHud;
class BottomHudButtonCover;
class BusinessMilestonesPopUp;
class BusinessStatWidget;
class BusinessWidget;
class BuyCrystalPanel;
class BuyCrystalSelector;
class CaretakerPopup;
class CaretakerSelector;
class ChooseFameItemPopup;
class CongratzHardResetPopUp;
class CraftFameItemWarningPopUp;
class ExitGamePopUp;
class FameItemPanel;
class FameItemRerollOfferPopUp;
class FameItemSelector;
class FamePrestigePage;
class FlyingItemRewardPopUp;
class FlyingItemWidget;
class FrenzyAgainPopUp;
class FrenzyLateNotifPopUp;
class FrenzyModePopUp;
class LanguagePopUp;
class LanguageWidget;
class LeaderBoardRow;
class MailPopUp;
class MailRowSelector;
class MileStatPage;
class MilestoneBuffQueue;
class MilestonePanel;
class OfferingPopUp;
class OfflineEarningPopUp;
class PowerUpShopPage;
class PrestigeAdConfirmationPopUp;
class PrestigeConfirmationPopUp;
class PrestigePanel;
class PrestigeRequirementPopUp;
class SellCaretakerPopup;
class SettingsPopUp;
class SpinWheelPage;
class SpinWheelRewardPopUp;
class TopHud;
class TutorialPopUp;
class VideoJukeboxPage;
class Visitor;
class ZoneContent;
class PlayerWorldData;

// Works in three stages: Initialize stores the controller, SpawnEverything starts the
// ScreenBuilder that fills the public handles, and after that the Screen calls can be used. Calls
// such as UpdateTopHud go straight through their handle, so they must wait until it is filled. The
// handles are public because the builder and the presenters reach each other through them.
class SpawnManager final : public Component, public Screen {
 public:
  // Gets from the controller back to the concrete class, for presenters that need more than the
  // Screen interface offers.
  static SpawnManager& Of(const CommandController& cc);

  PlayerWorldData& CurWorldData() const;
  const std::vector<std::shared_ptr<BusinessData>>& CurBusinessDatas() const;

  // An active, named clone.
  static Node& SpawnClone(const Template& prefab, std::string name, Node& parent);
  // The clone stays active, unlike one from SpawnScript. T has to be a complete type where this is
  // used, since GetComponent looks for it on the new clone.
  template <class T>
  static T& PrefabSpawn_SetNameParent_GetClass(const Template& prefab, std::string name, Node& parent) {
    T* presenter = SpawnClone(prefab, std::move(name), parent).template GetComponent<T>();
    // A template without the expected presenter stops here with its name in the message, rather
    // than failing later at an unrelated call.
    if (!presenter) throw FatalError("the template " + prefab.Name() + " lacks its presenter");
    return *presenter;
  }
  // A hidden one, under the template location unless a parent is given.
  template <class T>
  T& SpawnScript(const Template& prefab, std::string name, Node* parent = nullptr) const {
    // The fallback parent is read only when none is given, and it is set by Initialize.
    T& presenter =
        PrefabSpawn_SetNameParent_GetClass<T>(prefab, std::move(name), parent ? *parent : *prefabLocationTransform);
    // Has to follow the spawning, because SpawnClone switches each clone on. Callers can then run
    // Init and fill the presenter before it is seen.
    presenter.GetNode().SetActive(false);
    return presenter;
  }
  // Static, as it asks the engine's resources and needs no controller; Prefab does need one and so
  // works only after Initialize.
  static bool HasPrefab(std::string_view name, std::string_view folder = "prefabs");
  // A missing template is a FatalError.
  const Template& Prefab(std::string_view name, std::string_view folder = "prefabs") const;

  // Needs fameItemPanel filled, because the new selector goes into its Grid. The selector comes
  // back active and without an Init.
  FameItemSelector& SpawnFameItemSelector();
  // Needs caretakerPopup filled. The card comes back initialized but hidden.
  CaretakerSelector& SpawnVipSelector();
  // Differs from SpawnVipSelector in its template and in its parent, which is the pop-up's
  // separate list for special cards.
  CaretakerSelector& SpawnSpecialVipSelector();
  // Needs buyCrystalPanel filled. Like the fame item selector, it comes back active and without an
  // Init.
  BuyCrystalSelector& SpawnCrystalSelector();
  // Comes back hidden, with pos and the business already passed to its Init. The node is named
  // after the template really used, so a business on fallback scenery shows up as Zone1.
  ZoneContent& SpawnZoneContent(int worldId, int busDataId, Node& parent, Vec2 pos);
  Visitor& SpawnVisitor(Node& backgroundRoad, int idx, int busId);
  // The order both names the node and tells the cover which button it belongs to.
  BottomHudButtonCover& SpawnBottomHudButtonCover(Node& parent, BottomPanelButtonOrder order);
  // These four add only the rows that are missing.
  void SpawnBusinessStatWidgets(MilestonePanel& panel, std::vector<Handle<BusinessStatWidget>>& list,
                                const std::vector<std::shared_ptr<BusinessData>>& businesses);
  // Takes no list or count of its own: both the trophies and the milestones are read from the
  // pop-up.
  void SpawnBusinessMilestoneTrophies(BusinessMilestonesPopUp& popup);
  // With 4 rows and a ranksCount of 10, it adds 6, named from Leaderboard Row 4 to Leaderboard Row
  // 9, all hidden.
  void SpawnLeaderBoardRow(Node& parent, std::vector<Handle<LeaderBoardRow>>& rows, int ranksCount);
  void SpawnMailRowSelector(Node& parent, std::vector<Handle<MailRowSelector>>& rows, int mailsCount);

  // The Screen.
  void Initialize(CommandController& cc) override;
  // The callback runs as the builder's last step, which may be many frames after this routine has
  // ended.
  Routine SpawnEverything(Action callback) override;
  Node* Dimmer() override;
  void ShowConfetti(bool shown) override;
  void UpdateTopHud() override;
  void QueueRewardAnimation(MissionReward reward, double amount, Action onComplete) override;
  void ClearRewardAnimation() override;
  void CreditPendingRewards() override;
  // Here and in the next two calls, idx is a position in businessWidgetsList, not a business id.
  // One outside the list is ignored.
  void UpdateBusinessRowIfShown(int idx) override;
  void UpdateFeedButton(int idx) override;
  void CheckCaretakerExisted(int idx) override;
  void ResetBusinessRows() override;
  void ScrollBusinessViewToBottom() override;
  void UpdateMilestoneBuffQueue(float dt) override;
  void EnqueueMilestoneBuff(int businessId, int previous, int reached) override;
  // A null business is accepted: the pop-up then compares the milestones with the world's
  // minLevelAllBusiness instead of one business's level.
  void ShowBusinessMilestonesPopUp(const std::vector<BusinessMilestoneConfig>& milestones,
                                   const BusinessData* business) override;
  void CloseBusinessMilestonesPopUp() override;
  void ShowHardResetPopUp() override;
  void HideHardResetPopUp() override;
  bool TogglePage(BottomPanelButtonOrder order) override;
  void HideBottomPages() override;
  void ResetBottomButtons() override;
  // Does nothing while the bottom bar has no jukebox cover.
  void UpdateJukeboxCoverTimer(float dt, std::int64_t secondsLeft) override;
  void SetJukeboxCoverInactiveOrNoTimer() override;
  void ShowCaretakerPopUp(int businessId) override;
  bool IsCaretakerPopUpShown() override;
  void UpdateCaretakerPopUp() override;
  void RefreshCaretakerText() override;
  void RefreshCaretakerList() override;
  void RefreshFameItemPanel() override;
  void SelectFameItem(int slot) override;
  void HardResetFameItemPanel() override;
  void ShowCraftFameItemWarning(double cost, double costRatio, Action onYes) override;
  void ShowFameItemRerollOffer(int slot, std::shared_ptr<FameItemData> memento) override;
  void ResetPrestigePanel() override;
  void ShowPrestigeConfirmationPopUp() override;
  void ResetPrestigeConfirmationPopUp() override;
  void ClosePrestigeConfirmationPopUp() override;
  void ShowPrestigeAdConfirmationPopUp(bool isCrystal) override;
  void ClosePrestigeAdConfirmationPopUp() override;
  void ShowPrestigeRequirementPopUp(double moneyNeeded) override;
  void UpdateSpinWheelPageIfShown() override;
  void ResetSpinWheelPage() override;
  void ShowSpinWheelRewardPopUp() override;
  void UpdateVideoJukeboxPageIfShown() override;
  void ResetVideoJukeboxPage() override;
  void UpdateFlyingItem() override;
  void ResetFlyingItem() override;
  void ShowFlyingItemRewardPopUp() override;
  void HideFlyingItemRewardPopUp() override;
  void UpdateFrenzyModePopUp() override;
  void ShowFrenzyModePopUp() override;
  void HideFrenzyModePopUp() override;
  void ShowFrenzyAgainPopUp() override;
  void HideFrenzyAgainPopUp() override;
  void RaiseShopPageShown() override;
  void RaiseShopPageClosed() override;
  void ShowBoosterConfirmationPopUp(BoosterType type) override;
  void ShowBuyCrystalPanel() override;
  void ShowOfferingPopUp(const PackageData& package) override;
  void ShowOfflineEarningPopUp() override;
  void ShowTutorialPopUp(TutorialPoint point) override;
  void ShowMailPopUp() override;
  void ShowSettingsPopUp() override;
  void ShowLanguagePopUp() override;
  void ShowOrHideExitGamePopUp() override;

  // Null until Initialize.
  CommandController* cc = nullptr;
  // The parent of clones for which SpawnScript is given none.
  Handle<Node> prefabLocationTransform;
  // The moving content of the business list, which ScrollBusinessViewToBottom shifts. Set by
  // SpawnEverything before the builder starts.
  Handle<Node> businessWidgetsScrollViewContentTransform;

  Handle<TopHud> topHud;
  Handle<BottomHud> bottomHud;
  Handle<MilestoneBuffQueue> milestoneBuffQueue;
  Handle<FlyingItemWidget> flyingItemWidget;
  Handle<Node> dimmerPopUpObject;
  Handle<Node> confetti;

  // The typed handles serve calls to one page, while HideBottomPages walks bottomPages alone. A
  // new page has to be put in both, or it stays open when the others are hidden.
  Handle<SpinWheelPage> spinWheelPage;
  Handle<MileStatPage> mileStatPage;
  Handle<FamePrestigePage> famePrestigePage;
  Handle<PowerUpShopPage> powerUpShopPage;
  Handle<VideoJukeboxPage> videoJukeboxPage;
  // The five above, in that order.
  std::vector<Handle<Node>> bottomPages;
  // Has to be filled before the first SpawnFameItemSelector, which reads its Grid.
  Handle<FameItemPanel> fameItemPanel;
  Handle<PrestigePanel> prestigePanel;
  Handle<BuyCrystalPanel> buyCrystalPanel;

  Handle<BoosterConfirmationPopup> boosterConfirmationPopup;
  Handle<BusinessMilestonesPopUp> businessMilestonesPopup;
  // Both kinds of caretaker card are spawned into this pop-up, so it has to exist before them.
  Handle<CaretakerPopup> caretakerPopup;
  Handle<ChooseFameItemPopup> chooseFameItemPopup;
  Handle<CongratzHardResetPopUp> congratzHardResetPopUp;
  Handle<CraftFameItemWarningPopUp> craftFameItemWarningPopUp;
  Handle<ExitGamePopUp> exitGamePopUp;
  Handle<FameItemRerollOfferPopUp> fameItemRerollOfferPopUp;
  Handle<FlyingItemRewardPopUp> flyingItemRewardPopUp;
  Handle<FrenzyAgainPopUp> frenzyAgainPopUp;
  Handle<FrenzyLateNotifPopUp> frenzyLateNotifPopUp;
  Handle<FrenzyModePopUp> frenzyModePopUp;
  Handle<LanguagePopUp> languagePopUp;
  Handle<MailPopUp> mailPopUp;
  Handle<OfferingPopUp> offeringPopUp;
  Handle<OfflineEarningPopUp> offlineEarningPopUp;
  Handle<PrestigeAdConfirmationPopUp> prestigeAdConfirmationPopUp;
  Handle<PrestigeConfirmationPopUp> prestigeConfirmationPopUp;
  Handle<PrestigeRequirementPopUp> prestigeRequirementPopUp;
  Handle<SellCaretakerPopup> sellCaretakerPopup;
  Handle<SettingsPopUp> settingsPopUp;
  Handle<SpinWheelRewardPopUp> spinWheelRewardPopUp;
  Handle<TutorialPopUp> tutorialPopUp;

  // In the order of the world's businesses, of its shop, and of the languages.
  std::vector<Handle<BusinessWidget>> businessWidgetsList;
  std::vector<Handle<BoosterItemWidget>> boosterItemWidgetsList;
  std::vector<Handle<CaretakerSelector>> boosterSpecialWidgetList;
  std::vector<Handle<LanguageWidget>> languageWidgetsList;

 private:
  // The shared part of the two caretaker spawns, which differ in template, name and parent.
  CaretakerSelector& SpawnCard(std::string_view prefab, std::string name, Node& parent);
  // Null for a position outside the list, so callers have to test the result.
  BusinessWidget* Row(int idx) const;
};

}  // namespace fm
