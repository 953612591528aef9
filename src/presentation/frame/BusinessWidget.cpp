// The row's figures, buttons, scenery and visitors. Its caretaker area has a file of its own.
#include "presentation/frame/BusinessWidget.h"

#include <algorithm>
#include <cmath>

#include "control/commands/CommandAssets.h"
#include "control/commands/CommandBusiness.h"
#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "framework/media/AudioManager.h"
#include "model/text/EnumTranslator.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"
#include "model/util/RandomUtility.h"
#include "model/util/ViewUtility.h"
#include "presentation/MoneyText.h"
#include "presentation/SpawnManager.h"
#include "presentation/frame/Colors.h"

namespace fm {

using namespace ViewUtility;

namespace {

// The far side of the road: this much higher, and behind the other visitors but in front of the road's own pictures.
constexpr float kFarLaneLift = 25;
constexpr int kFarLaneSibling = 3;

}  // namespace

// The zone content must exist before DoReset, because Redraw dims and animates it. The caretaker's
// figure must be ready by then too, since Redraw may show it.
void BusinessWidget::Init(CommandController& controller, int idx) {
  Attach(controller);
  _idx = idx;
  caretakerFigure->Init(controller);
  BindButtons();
  Listen();
  // Rows alternate: 0 and 2 take weedColor, 1 and 3 altWeedColor.
  grassImage->SetColor(idx % 2 == 1 ? altWeedColor : weedColor);
  if (RandomUtility::Bool(0.5f)) leftTree->SetSprite(CommandAssets::AssetSprite_Tree(controller));
  KEP::Audio()->LoadAudio("GetCoin", "GetCoin", AudioType::SFX);
  ResetZoneContent();
  DoReset();
}

void BusinessWidget::BindButtons() {
  OnClick(*lockedUnlockedButton, [this] { ClickUnlockedBuyBusiness(); });
  OnClick(*statusUpgradeButton, [this] { ClickUnlockedBuyBusiness(); });
  OnClick(*caretakerExistButton, [this] { ClickHireExistCaretaker(); });
  OnClick(*caretakerHireButton, [this] { ClickHireExistCaretaker(); });
  OnClick(*caretakerBoostButton, [this] { ClickBoostCaretaker(); });
  OnClick(*feedButton, [this] { ClickFeedBusiness(); });
}

void BusinessWidget::Listen() {
  cc->OnMoneyChanged.AddListener([this] {
    UpdateBuyButton();
    UpdateCaretakerCanBuy();
  });
  // The multiplier sets how many levels one tap buys, so the price and whether it can be paid
  // change together.
  cc->OnMultiplierChanged.AddListener([this] {
    UpdateBuyButton();
    UpdateOffer();
  });
  // The row keeps its index but now stands for another world's business. Its zone content is
  // swapped first, since DoReset draws on it.
  cc->OnWorldChanged.AddListener([this] {
    ResetZoneContent();
    DoReset();
  });
  RefreshOnLanguageChange();
  cc->OnMilestoneCalculated.AddListener([this] {
    UpdateBuyButton();
    UpdateOffer();
    UpdateIncome();
    UpdateMilestones();
    TrySpawnVisitor(false);
  });
  // The caretaker may have come, gone or changed, so the figure, the area's look and its label are
  // all brought up to date.
  cc->OnVipChanged.AddListener([this] {
    UpdateCaretakerSpine();
    CheckCaretakerExisted();
    UpdateCaretakerSkillOnText();
  });
  cc->OnAfterCleanState.AddListener([this] { ClearVisitors(); });
  // Unlike DoReset, this places no new visitors. It only empties the road of a row that is not
  // bought in the loaded state.
  cc->OnAfterLoad.AddListener([this] {
    Redraw();
    ClearVisitors();
  });
}

void BusinessWidget::DoReset() {
  Redraw();
  PlaceVisitors();
}

// Needs zoneContent to be set. It leaves the visitors alone, so it can follow each purchase
// without changing the crowd.
void BusinessWidget::Redraw() {
  UpdateAreas();
  CheckFeedStatus();
  UpdateFeedButton();
  UpdateBuyButton();
  CheckCaretakerExisted();
  UpdateCaretakerSpine();
  RefreshText();
  zoneContent->Animate();
}

// A row for sale has nothing running, so only its button can change. A bought one has its feeding,
// production and caretaker skill refreshed at each call.
void BusinessWidget::DoUpdate() {
  if (!busData().HasBought()) return UpdateBuyButton();
  CheckFeedStatus();
  UpdateFeedButton();
  UpdateProduction();
  UpdateCaretakerSkill();
}

void BusinessWidget::RefreshText() {
  const std::string name = TextUtility::BusinessNames(&busData());
  SetText(*lockedBusNameText, name);
  SetText(*statusBusNameText, name);
  SetText(*lockedButtonText, Texts().Main_Zone_Button_Open);
  SetText(*statusUpgradeButtonText, Texts().Main_Zone_Button_Upgrade);
  SetText(*feedButtonText, Texts().Main_Zone_Button_Feed);
  SetText(*caretakerHireText, Texts().Caretaker_Button_Hire);
  UpdateOffer();
  UpdateIncome();
  UpdateProduction();
  UpdateMilestones();
  UpdateCaretakerTimerText();
  UpdateCaretakerSkillOnText();
}

// Serves both the locked button and the upgrade button. The full redraw is needed because a first
// purchase swaps the areas and changes the row's height.
void BusinessWidget::ClickUnlockedBuyBusiness() {
  CommandBusiness::ClickBuyBusiness(*cc, busData().id);
  Redraw();
}

// The feed button itself is not touched here; it follows at the next DoUpdate.
void BusinessWidget::ClickFeedBusiness() {
  CommandBusiness::ClickFeedBusiness(*cc, busData().id);
  CheckFeedStatus();
  UpdateProduction();
  zoneContent->Animate();
}

// True for a cycle that runs by itself and is too short for a readable clock. UpdateProduction
// then shows an animation in place of the timer, and UpdateIncome gives dollars per second in
// place of dollars per cycle.
bool BusinessWidget::IsFast() const {
  return busData().isAutoCollected && busData().IsTimerTooSmall();
}

void BusinessWidget::UpdateAreas() {
  const bool bought = busData().HasBought();
  ActiveState(*lockedArea, !bought);
  ActiveState(*boughtArea, bought);
  ActiveState(*scenery, bought);
  GetNode().SetHeight(bought ? boughtHeight : lockedHeight);
}

// Only the buttons of the visible area are touched, so UpdateAreas has to run first when a
// purchase changes which one that is.
void BusinessWidget::UpdateBuyButton() {
  const bool affordable = CommandBusiness::CanBusinessBeBought(*cc, busData().id);
  if (busData().HasBought()) {
    SetInteract(*statusUpgradeButton, affordable);
    ActiveState(*statusUpgradeButtonGlow, affordable);
    SetColor(*statusUpgradeButtonText, affordable ? enableUpgradeTextColor : disableUpgradeTextColor);
  } else {
    SetInteract(*lockedUnlockedButton, affordable);
    ActiveState(*lockedButtonGlow, affordable);
    ActiveState(*lockIcon, !affordable);
    SetColor(*lockedBusImage, affordable ? kWhite : Colors::lockedBusinessImage);
  }
}

void BusinessWidget::UpdateOffer() {
  UpdatePrice();
  UpdateMultiplier();
}

void BusinessWidget::UpdatePrice() {
  const double price = CommandBusiness::BuyBusinessPriceById(*cc, busData().id);
  if (busData().HasBought()) {
    DollarText(*statusUpgradeButtonPriceText, upgradePriceCache_, price, kScaleWordSize);
  } else if (price <= 0) {
    // This text goes past the price cache. Clearing the cache keeps it from standing for an amount
    // that the label no longer shows.
    SetText(*lockedPriceText, Texts().Zone_Price_Free);
    lockedPriceCache_ = {};
  } else {
    DollarText(*lockedPriceText, lockedPriceCache_, price, kScaleWordSize);
  }
}

void BusinessWidget::UpdateMultiplier() {
  const MultiplierType multiplier = cc->cMultiplierType();
  // Max has no fixed number, so the label tells how many levels it comes to now, such as x37.
  const std::string text = multiplier == MultiplierType::Max
                               ? Format("x{0}", CommandBusiness::GetMaxBuyNumber(*cc, busData().id))
                               : EnumTranslator::X(multiplier);
  SetText(*lockedMultiplierText, text);
  SetText(*statusMultiplierText, text);
}

void BusinessWidget::UpdateIncome() {
  const BusinessData& business = busData();
  SetText(*statusMoneyGeneratedText, IsFast() ? TwoLineDollars(business.RevenueProductionPerSecond(), "/sec")
                                              : TwoLineDollars(business.Revenue()));
}

void BusinessWidget::UpdateProduction() {
  const BusinessData& business = busData();
  const bool fast = IsFast();
  ActiveState(*timerGroup, !fast);
  ActiveState(*statusTimerSliderAnimation, fast);
  // A zone that is fed by hand shows no clock while it waits, since its timer stands at 0.
  ActiveState(*statusTimerText, !fast && (business.currentTimer > 0 || business.isAutoCollected));
  // Rounded up, so that the clock reads 0 only when the cycle is over: 5 seconds with 2.3 gone
  // leave 2.7 and show 3. A timer past the end gives 0, not a negative time.
  const double left = std::max(0.0, std::ceil(business.CurrentTimeProduction() - business.currentTimer));
  DigitalClockText(*statusTimerText, busTimerCache, SaturatingCast<std::int64_t>(left));
  SetSlider(*statusTimerSlider, business.GetCurrentTimerValue());
}

// The dots count milestones in rounds: the one after the last dot empties them all.
void BusinessWidget::UpdateMilestones() {
  const BusinessData& business = busData();
  SetText(*statusMilestoneText, ToText(business.levelNumber));
  SetSlider(*statusMilestoneSlider, CommandBusiness::GetMilestoneSliderValueByBusinessId(*cc, business.id));

  const std::int64_t dots = std::max(0, business.businessConfig.milestone);
  // With 4 dots, a cache of -1 fills none, 3 fills all four, and 4 gives 5 % 5, which is none
  // again. The added 1 also keeps the divisor above zero for a business without dots.
  const std::int64_t filled = std::max(0, business.milestoneReachedCache + 1) % (dots + 1);
  for (int i = 0; i < std::ssize(milestoneDots); ++i) {
    // Dots beyond this business's count are hidden, not removed, as the row may serve another
    // business after a change of world.
    ActiveState(*milestoneDots[i], i < dots);
    ActiveState(*statusMilestoneDotFillImages[i], i < filled);
  }
}

void BusinessWidget::UpdateFeedButton() {
  SetInteract(*feedButton, busData().IsReadyToBeFed());
}

// Idle means waiting for a tap on the feed button. A zone with automatic collection never counts
// as idle, so it is never dimmed.
void BusinessWidget::CheckFeedStatus() {
  const bool idle = !busData().isAutoCollected && busData().IsReadyToBeFed();
  ActiveState(*feedControl, idle);
  ActiveState(*grassDimmerImage, idle);
  zoneContent->GrayIt(idle);
  SetColor(*leftTree, idle ? zoneContentShadowColor : kWhite);
  SetColor(*rightTree, idle ? zoneContentShadowColor : kWhite);
}

void BusinessWidget::ResetZoneContent() {
  const int id = busData().id;
  // Resets for the same business keep the standing content. Otherwise the old node is destroyed
  // before its successor is spawned into the scenery.
  if (zoneContent && zoneContent->businessId == id) return;
  if (zoneContent) zoneContent->GetNode().Destroy();
  zoneContent = Spawner().SpawnZoneContent(World().worldId, id, *scenery, zoneContentPosition);

  const SpritePtr icon = CommandAssets::AssetSprite_BusinessIcon(*cc, id);
  lockedBusImage->SetSprite(icon);
  statusBusinessIcon->SetSprite(icon);
}

// The bound is drawn again before each visitor, which makes small crowds the likelier ones.
void BusinessWidget::PlaceVisitors() {
  // Counting starts again at the front of the pool, so visitors made earlier are used before new
  // ones are spawned.
  visitorShown = 0;
  const int reached = busData().milestoneReachedCache;
  for (int i = 0; i < std::min(maxVisitor, RandomUtility::Int(0, reached)); ++i) TrySpawnVisitor(true);
}

void BusinessWidget::TrySpawnVisitor(bool force) {
  // Nobody is added or moved for a row that is still for sale, or while its road is hidden.
  if (!busData().HasBought() || !backgroundRoad->ActiveInHierarchy()) return;
  // One more than this may walk, so that a zone without a milestone has a visitor too.
  const int earned = std::min(maxVisitor, busData().milestoneReachedCache + 1);
  // With a cache of 2, earned is 3 and the test passes for counts 0 to 3, so up to four visitors
  // walk. `force` skips the chance but not this limit.
  if (visitorShown <= earned && (force || RandomUtility::Bool(visitorSpawnChance))) {
    // The count never exceeds the pool's size, so adding one visitor when they are equal is enough
    // to make the next index valid.
    if (visitorShown == std::ssize(visitors)) AddVisitor();
    visitors[visitorShown++]->GetNode().SetActive(true);
  }
  // Those already on the road move on even when nobody joined them.
  for (int i = 0; i < visitorShown; ++i) visitors[i]->Move();
}

// The lane is drawn once, when the visitor is made, and a visitor taken from the pool again keeps
// it.
void BusinessWidget::AddVisitor() {
  Node& node = visitors.emplace_back(Spawner().SpawnVisitor(*backgroundRoad, visitorShown, busData().id))->GetNode();
  if (!RandomUtility::Bool(0.5f)) return;
  node.SetLocalPosition(node.LocalPosition() + Vec2{0, kFarLaneLift});
  node.SetSiblingIndex(kFarLaneSibling);
}

// Does nothing for a bought row. The nodes are only switched off, and stay in the pool for
// TrySpawnVisitor.
void BusinessWidget::ClearVisitors() {
  if (busData().HasBought()) return;
  for (const Handle<Visitor>& visitor : visitors) visitor->GetNode().SetActive(false);
  visitorShown = 0;
}

void BusinessWidget::LogRefCritical(std::string_view fun, std::string_view msg) {
  KEP::RefCritical(TABLE_NAME, fun, msg);
}

void BusinessWidget::LogRefStacktrace(std::string_view fun, std::string_view msg) {
  KEP::RefStacktrace(TABLE_NAME, fun, msg);
}

}  // namespace fm
