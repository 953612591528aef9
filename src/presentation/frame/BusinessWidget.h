// One row of the park: a zone for sale, or a running one with its animal, figures, caretaker and visitors.
#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "presentation/Presenter.h"
#include "presentation/frame/CaretakerFigure.h"
#include "presentation/frame/Visitor.h"
#include "presentation/frame/ZoneContent.h"

namespace fm {

// The row is bound to a place in the list, not to a business: busData looks the data up anew at
// each use, so nothing here may hold on to a business across a change of world. Init comes before
// everything else, and DoUpdate then keeps the moving parts current between events.
class BusinessWidget final : public TextPresenter {
 public:
  static constexpr const char* TABLE_NAME = "BusinessWidget";
  // Limits what milestones can earn. TrySpawnVisitor lets one more than the earned number walk, so
  // a full road holds eleven.
  static constexpr int maxVisitor = 10;
  // One in five, drawn each time the milestones are calculated and there is still room.
  static constexpr float visitorSpawnChance = 0.2f;
  // Shared with ZoneContent, so that the trees beside an idle zone take the same shade.
  static constexpr Color zoneContentShadowColor = ZoneContent::shadowColor;

  // Call it once, as it adds listeners each time. `idx` must be a valid place in the world's
  // business list, or busData throws.
  void Init(CommandController& controller, int idx);
  // Redraws everything, and places the visitors anew.
  void DoReset();
  void DoUpdate();
  void RefreshText() override;
  void UpdateFeedButton();
  void UpdatePrice();
  void ClickUnlockedBuyBusiness();
  void ClickFeedBusiness();
  // Whichever business has this row's place in the current world.
  BusinessData& busData() const { return *World().businessDatas.at(_idx); }

  // The caretaker area.
  void CheckCaretakerExisted();
  // Leaves the area as it was when the row is hidden or the caretaker's rarity is unknown.
  void UpdateCaretakerImageAndBoostButton();
  void UpdateCaretakerSpine();
  // An empty name hides the aura.
  void setBoostAnimation(std::string_view input);
  void UpdateCaretakerTimerText();
  void UpdateCaretakerTimerSlider();
  void UpdateCaretakerSkillOnText();
  void UpdateCaretakerCanBuy();
  void ClickHireExistCaretaker();
  void ClickBoostCaretaker();

  static void LogRefCritical(std::string_view fun, std::string_view msg);
  static void LogRefStacktrace(std::string_view fun, std::string_view msg);

  Color activeColor, cooldownColor, enableUpgradeTextColor, disableUpgradeTextColor, weedColor, altWeedColor;
  // The row's height while for sale and once bought.
  float lockedHeight = 0, boughtHeight = 0;
  // Where the zone content stands within `scenery`.
  Vec2 zoneContentPosition{-180, 110};

  Handle<Node> lockedArea, lockedButtonGlow, lockIcon;
  Handle<Button> lockedUnlockedButton;
  Handle<Image> lockedBusImage;
  Handle<Label> lockedBusNameText, lockedButtonText, lockedPriceText, lockedMultiplierText;

  Handle<Node> boughtArea, timerGroup, statusTimerSliderAnimation, statusUpgradeButtonGlow, feedControl;
  std::vector<Handle<Node>> milestoneDots;
  // Matched to milestoneDots by index, so it needs at least as many entries.
  std::vector<Handle<Image>> statusMilestoneDotFillImages;
  Handle<Button> statusUpgradeButton, feedButton;
  Handle<Image> statusBusinessIcon;
  Handle<Slider> statusMilestoneSlider, statusTimerSlider;
  Handle<Label> statusBusNameText, statusMoneyGeneratedText, statusTimerText, statusMilestoneText,
      statusUpgradeButtonText, statusUpgradeButtonPriceText, statusMultiplierText, feedButtonText;

  // Exactly one of the two is shown, depending on whether the business collects by itself.
  Handle<Node> caretakerLook, hireLook;
  Handle<Button> caretakerExistButton, caretakerHireButton, caretakerBoostButton;
  // Takes turns with the boost button: it shows while the skill is active or cooling down.
  Handle<Slider> caretakerTimerSlider;
  Handle<Label> caretakerTimerText, caretakerSkillOnText, caretakerHireText;
  Handle<Image> caretakerSliderImage, caretakerCanBuy, caretakerRarityImage, bubbleRarityImage;
  // Speed, profit, price.
  std::vector<Handle<Image>> caretakerPowerImages;
  Handle<CaretakerFigure> caretakerFigure;
  Handle<SkeletonView> boostAura;

  // The road is the parent of the visitors, and none are added while it is hidden.
  Handle<Node> scenery, backgroundRoad;
  Handle<Image> grassImage, grassDimmerImage, leftTree, rightTree;

  TEMPLATE_FIELDS(activeColor, cooldownColor, enableUpgradeTextColor, disableUpgradeTextColor, weedColor, altWeedColor,
                  lockedHeight, boughtHeight, zoneContentPosition, lockedArea, lockedButtonGlow, lockIcon,
                  lockedUnlockedButton, lockedBusImage, lockedBusNameText, lockedButtonText, lockedPriceText,
                  lockedMultiplierText, boughtArea, timerGroup, statusTimerSliderAnimation, statusUpgradeButtonGlow,
                  feedControl, milestoneDots, statusMilestoneDotFillImages, statusUpgradeButton, feedButton,
                  statusBusinessIcon, statusMilestoneSlider, statusTimerSlider, statusBusNameText,
                  statusMoneyGeneratedText, statusTimerText, statusMilestoneText, statusUpgradeButtonText,
                  statusUpgradeButtonPriceText, statusMultiplierText, feedButtonText, caretakerLook, hireLook,
                  caretakerExistButton, caretakerHireButton, caretakerBoostButton, caretakerTimerSlider,
                  caretakerTimerText, caretakerSkillOnText, caretakerHireText, caretakerSliderImage, caretakerCanBuy,
                  caretakerRarityImage, bubbleRarityImage, caretakerPowerImages, caretakerFigure, boostAura, scenery,
                  backgroundRoad, grassImage, grassDimmerImage, leftTree, rightTree)

  Handle<ZoneContent> zoneContent;
  // Only ever grows. The first `visitorShown` count as being on the road.
  std::vector<Handle<Visitor>> visitors;
  // Never above visitors.size(). It is also the index of the next visitor to show.
  int visitorShown = 0;

 private:
  void BindButtons();
  void Listen();
  void Redraw();
  bool IsFast() const;
  void UpdateAreas();
  void UpdateBuyButton();
  // How many levels the buy button gives, and their price.
  void UpdateOffer();
  void UpdateMultiplier();
  void UpdateIncome();
  void UpdateProduction();
  void UpdateMilestones();
  void CheckFeedStatus();
  void ResetZoneContent();
  void UpdateCaretakerSkill();

  void PlaceVisitors();
  // `force` skips the chance, but neither the limit nor the need for a bought row.
  void TrySpawnVisitor(bool force);
  void AddVisitor();
  void ClearVisitors();

  int _idx = 0;
  // The seconds last handed to the clock. UpdateProduction never passes less than 0, so -1 stands
  // for nothing written yet.
  std::int64_t busTimerCache = -1;
  std::int64_t vipTimerCache = -1;
  // One for each label, since the upgrade price and the opening price are written separately.
  CurrencyTuple upgradePriceCache_, lockedPriceCache_;
};

}  // namespace fm
