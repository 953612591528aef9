/*
 * Builds the screens one step at a time while the loading screen shows the progress. Build queues
 * every step; then RunStep loads the step's template, FinishStep runs its effect, and
 * dequeue_action moves on to the next. Effects fill the handles and lists of the SpawnManager, or
 * keep a template that a later step clones many times. `start` is the index of the running step
 * and also drives the label, the percentage and the slider. The effects and loading callbacks hold
 * `this`, so the builder has to live until the last step has finished.
 */
#include "presentation/ScreenBuilder.h"

#include "control/Main.h"
#include "control/assets/AssetManager.h"
#include "control/assets/ConfigManager.h"
#include "control/screen/SpineHolder.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/text/Strings.h"
#include "model/text/TranslationData.h"
#include "presentation/SpawnManager.h"
#include "presentation/bonus/BusinessMilestonesPopUp.h"
#include "presentation/bonus/FlyingItemRewardPopUp.h"
#include "presentation/bonus/FlyingItemWidget.h"
#include "presentation/bonus/FrenzyAgainPopUp.h"
#include "presentation/bonus/FrenzyLateNotifPopUp.h"
#include "presentation/bonus/FrenzyModePopUp.h"
#include "presentation/bonus/MileStatPage.h"
#include "presentation/bonus/MilestoneBuffQueue.h"
#include "presentation/bonus/OfflineEarningPopUp.h"
#include "presentation/bonus/SpinWheelPage.h"
#include "presentation/bonus/SpinWheelRewardPopUp.h"
#include "presentation/bonus/VideoJukeboxPage.h"
#include "presentation/caretakers/CaretakerPopup.h"
#include "presentation/caretakers/CaretakerSelector.h"
#include "presentation/caretakers/SellCaretakerPopup.h"
#include "presentation/fame/ChooseFameItemPopup.h"
#include "presentation/fame/CongratzHardResetPopUp.h"
#include "presentation/fame/CraftFameItemWarningPopUp.h"
#include "presentation/fame/FameItemPanel.h"
#include "presentation/fame/FameItemRerollOfferPopUp.h"
#include "presentation/fame/FamePrestigePage.h"
#include "presentation/fame/PrestigeAdConfirmationPopUp.h"
#include "presentation/fame/PrestigeConfirmationPopUp.h"
#include "presentation/fame/PrestigePanel.h"
#include "presentation/fame/PrestigeRequirementPopUp.h"
#include "presentation/frame/BottomHud.h"
#include "presentation/frame/BusinessWidget.h"
#include "presentation/frame/LoaderCanvas.h"
#include "presentation/frame/TopHud.h"
#include "presentation/settings/ExitGamePopUp.h"
#include "presentation/settings/LanguagePopUp.h"
#include "presentation/settings/LanguageWidget.h"
#include "presentation/settings/MailPopUp.h"
#include "presentation/settings/SettingsPopUp.h"
#include "presentation/settings/TutorialPopUp.h"
#include "presentation/shop/BoosterConfirmationPopup.h"
#include "presentation/shop/BoosterItemWidget.h"
#include "presentation/shop/BuyCrystalPanel.h"
#include "presentation/shop/OfferingPopUp.h"
#include "presentation/shop/PowerUpShopPage.h"

namespace fm {
namespace {

// The style comes from the online configuration, which may name one that this build does not have.
std::string TutorialTemplate(CommandController& cc) {
  // LaterSteps calls this while the queue is being made, so the choice is fixed before the first
  // step runs. A style of "B" asks for "TutorialPopUpB".
  const std::string plain = "TutorialPopUp";
  const std::string styled = plain + cc.World().wc->extraConfig.tutorialPopupStyle;
  if (SpawnManager::HasPrefab(styled)) return styled;
  KEP::Log(KEPLogType::GameAsset, "There is no template {0}; using {1}", styled, plain);
  return plain;
}

}  // namespace

// Each member is reached through the one before it, so the SpawnManager needs its controller
// already, the loader canvas must exist, and the class has to declare the members in this order.
ScreenBuilder::ScreenBuilder(SpawnManager& screen)
    : screen_(screen), cc_(*screen.cc), loader_(cc_.main.loaderCanvas->GetComponent<LoaderCanvas>()) {}

// The effect keeps a reference to the field, which is still empty when the queue is made and must
// outlive it. The handle is set before Init, so code that Init calls can already find the
// presenter through the SpawnManager.
template <class T>
ScreenBuilder::Effect ScreenBuilder::Shown(Handle<T>& field) const {
  return [this, &field](const std::string& name, const TemplatePtr& prefab) {
    field = SpawnManager::PrefabSpawn_SetNameParent_GetClass<T>(*prefab, name, *screen_.prefabLocationTransform);
    field->Init(cc_);
  };
}

// Works like Shown, except that SpawnScript chooses where the clone goes.
template <class T>
ScreenBuilder::Effect ScreenBuilder::Hidden(Handle<T>& field) const {
  return [this, &field](const std::string& name, const TemplatePtr& prefab) {
    field = screen_.SpawnScript<T>(*prefab, name);
    field->Init(cc_);
  };
}

// `make` has to run first, since the field holds no page until then. The pages enter bottomPages
// in the order of their steps.
template <class T>
ScreenBuilder::Effect ScreenBuilder::AsPage(Handle<T>& field, bool shown) const {
  return
      [this, &field, make = shown ? Shown(field) : Hidden(field)](const std::string& name, const TemplatePtr& prefab) {
        make(name, prefab);
        screen_.bottomPages.emplace_back(field->GetNode());
      };
}

// Keeps the template itself and clones nothing. The steps that clone from it must be queued after
// this one.
ScreenBuilder::Effect ScreenBuilder::Keep(TemplatePtr& kept) {
  return [&kept](const std::string&, const TemplatePtr& prefab) { kept = prefab; };
}

ScreenBuilder::Effect ScreenBuilder::Padding(bool top) const {
  return [this, top](const std::string& name, const TemplatePtr& prefab) {
    Node& padding = SpawnManager::SpawnClone(*prefab, name, *screen_.businessWidgetsScrollViewContentTransform);
    // Both paddings come after the business rows. Each row moves itself to the first place, so a
    // top padding made earlier would end up below them.
    top ? padding.SetAsFirstSibling() : screen_.ScrollBusinessViewToBottom();
  };
}

std::vector<ScreenBuilder::Step> ScreenBuilder::FirstSteps() {
  const auto loadBundles = [this](const std::string&, const TemplatePtr&) {
    // The callback is empty and nothing waits for this routine: the queue goes on once it is
    // started.
    cc_.main.StartRoutine(cc_.assetManager.LoadAssetBundlePart2([] {}));
  };
  // The bundles step announces nothing because Build has already written its text.
  return {
      {"Assets Bundles", "", loadBundles, Announce::Never},
      {"BusinessWidget", "BusinessWidget", Keep(businessRow_)},
      {"FlyingItemWidget", "FlyingItemWidget", Shown(screen_.flyingItemWidget)},
      {"Top HUD", "TopHUD", Shown(screen_.topHud)},
  };
}

std::vector<ScreenBuilder::Step> ScreenBuilder::SpecialCaretakerSteps() const {
  OrderedMap<BoosterType, std::string> legendarySpines;
  for (const SpecialVipConfig& special : cc_.configManager.specialVipByWorld(cc_.World().worldId)) {
    // Keyed by booster type, so two configurations with the same type give one step, with the
    // figure of the later one.
    legendarySpines[special.boosterItemType] = special.SpinePrefab;
  }
  std::vector<Step> steps;
  // The map is gone by the time the steps run, which is why each effect takes its own copy of the
  // type.
  for (const auto& [type, figure] : legendarySpines) {
    // Online rows may name a figure that this build does not have. The caretaker then works unseen.
    if (!SpawnManager::HasPrefab("VipLegendary" + figure)) {
      KEP::Log(KEPLogType::GameAsset, "There is no figure {0}", figure);
      continue;
    }
    // Outside any canvas, the figure is not drawn until a presenter takes it over.
    const auto makeFigure = [boosterType = type](const std::string&, const TemplatePtr& prefab) {
      Node& clone = prefab->Instantiate(nullptr);
      // A clone without a skeleton is still handed to SpineHolder.
      if (auto* skeleton = clone.GetComponentInChildren<SkeletonView>()) skeleton->SetToSetupPose();
      SpineHolder::Init(boosterType, clone);
    };
    steps.push_back({Format("Spine holder {0}", type), "VipLegendary" + figure, makeFigure});
  }
  return steps;
}

// The order is that of drawing, and some steps build on earlier ones: a page on its panels, the bottom bar on the
// pages, every pop-up on the dimmer.
std::vector<ScreenBuilder::Step> ScreenBuilder::LaterSteps(Action callback) {
  using Name = const std::string&;
  using Prefab = const TemplatePtr&;
  using enum Announce;
  // Capturing `s` by reference refers to the SpawnManager itself and not to this local name, so
  // the effects can use it after the method has returned.
  SpawnManager& s = screen_;

  const auto bottomHud = [this, &s](Name name, Prefab prefab) {
    // AssignPages needs both the bar, made on this line, and the five pages from the steps before.
    // The crystal panel has no step of its own and is made here as well.
    Shown(s.bottomHud)(name, prefab);
    AssignPages();
    s.buyCrystalPanel = s.SpawnScript<BuyCrystalPanel>(s.Prefab("BuyCrystalPanel"), "Buy Crystal Panel");
    s.buyCrystalPanel->Init(cc_);
  };
  const auto dimmer = [&s](Name name, Prefab prefab) {
    s.dimmerPopUpObject = SpawnManager::SpawnClone(*prefab, name, *s.prefabLocationTransform);
    s.dimmerPopUpObject->SetActive(false);
  };

  // A step holds its name, its template, its effect and when to announce it. Without a template
  // the effect gets null and does its own work. Names with {0} are patterns that the effect fills
  // in for each row, and they are marked Never so that the bare pattern is not announced. Rows
  // need two earlier steps: "Language Widget {0}" clones the kept LanguageWidget into the language
  // pop-up.
  return {
      {"Business Widget {0}", "", [this](Name name, Prefab) { AddBusinessRows(name); }, Never},
      {"Business Padding Top", "BusinessPaddingTop", Padding(true)},
      {"Business Padding Bottom", "BusinessPaddingBottom", Padding(false)},
      {"Milestone Buff", "MilestoneBuffQueue", Hidden(s.milestoneBuffQueue)},
      {"Fame Item Panel", "FameItemPanel", Hidden(s.fameItemPanel), Never},
      {"Prestige Panel", "PrestigePanel", Hidden(s.prestigePanel), Never},
      {"Spin Wheel Page", "SpinWheelPage", AsPage(s.spinWheelPage)},
      {"Milestone Statistics Page", "MileStatPage", AsPage(s.mileStatPage, true)},
      {"Fame Prestige Page", "FamePrestigePage", AsPage(s.famePrestigePage)},
      {"PowerUp Shop Page", "PowerUpShopPage", AsPage(s.powerUpShopPage), WhenLoaded},
      {"BoosterItemWidget", "BoosterItemWidget", Keep(shopItem_)},
      {"Booster Item {0}", "", [this](Name name, Prefab) { AddShopItems(name); }, Never},
      {"Video Jukebox Page", "VideoJukeboxPage", AsPage(s.videoJukeboxPage), WhenLoaded},
      {"Bottom HUD", "BottomHUD", bottomHud},
      {"Caretaker Popup", "CaretakerPopup", Hidden(s.caretakerPopup), WhenLoaded},
      {"Dimmer Pop Up", "DimmerPopUp", dimmer},
      {"Business Milestones Popup", "BusinessMilestonesPopUp", Hidden(s.businessMilestonesPopup)},
      {"Spin Wheel Reward Pop Up", "SpinWheelRewardPopUp", Hidden(s.spinWheelRewardPopUp)},
      {"Offline Earning Pop Up", "OfflineEarningPopUp", Hidden(s.offlineEarningPopUp)},
      {"Settings Pop Up", "SettingsPopUp", Shown(s.settingsPopUp)},
      {"Flying Item Reward Pop Up", "FlyingItemRewardPopUp", Hidden(s.flyingItemRewardPopUp)},
      {"Prestige Confirmation Pop Up", "PrestigeConfirmationPopUp", Hidden(s.prestigeConfirmationPopUp)},
      {"Prestige Ad Confirmation Pop Up", "PrestigeAdConfirmationPopUp", Hidden(s.prestigeAdConfirmationPopUp)},
      {"Booster Confirmation Pop Up", "BoosterConfirmationPopUp", Hidden(s.boosterConfirmationPopup)},
      {"Language Pop Up", "LanguagePopUp", Shown(s.languagePopUp)},
      {"LanguageWidget", "LanguageWidget", Keep(languageWidget_)},
      {"Language Widget {0}", "", [this](Name name, Prefab) { AddLanguages(name); }, Never},
      {"Compare Fame Item Pop Up", "ChooseFameItemPopup", Hidden(s.chooseFameItemPopup)},
      {"Sell Caretaker Popup", "SellCaretakerPopup", Hidden(s.sellCaretakerPopup)},
      {"Craft Fame Item Warning Popup", "CraftFameItemWarningPopUp", Hidden(s.craftFameItemWarningPopUp)},
      {"Cannot Renew PopUp", "PrestigeRequirementPopUp", Hidden(s.prestigeRequirementPopUp)},
      {"Mail Page", "MailPopUp", Hidden(s.mailPopUp)},
      {"Frenzy Mode Pop Up", "FrenzyModePopUp", Hidden(s.frenzyModePopUp)},
      {"Frenzy Again Pop Up", "FrenzyAgainPopUp", Hidden(s.frenzyAgainPopUp)},
      {"Frenzy Late Notif Pop Up", "FrenzyLateNotifPopUp", Hidden(s.frenzyLateNotifPopUp)},
      {"Congratz Hard Reset Pop Up", "CongratzHardResetPopUp", Hidden(s.congratzHardResetPopUp)},
      {"Offering Pop Up", "OfferingPopUp", Hidden(s.offeringPopUp)},
      {"Exit Game Pop Up", "ExitGamePopUp", Hidden(s.exitGamePopUp)},
      {"Tutorial PopUp", TutorialTemplate(cc_), Hidden(s.tutorialPopUp)},
      {"Reroll Fame Item Offer PopUp", "FameItemRerollOfferPopup", Hidden(s.fameItemRerollOfferPopUp)},
      {"Confetti", "Confetti",
       [&s](Name, Prefab prefab) { s.confetti = prefab->Instantiate(s.prefabLocationTransform); }},
      {"SpawnEverything.Callback", "",
       [this, callback = std::move(callback)](Name, Prefab) {
         // This has to stay the last step: a later one would run after the caller has been told
         // that everything is there.
         ForgetTemplates();
         callback();
       }},
  };
}

void ScreenBuilder::Build(Action callback) {
  loadingLabels = Strings::Split(TranslationData::X().Next_Loading_Labels, '|');
  loader_->loadingSlider->SetMaxValue(0);
  // The queue is still empty here, so this writes the first label and 0%.
  setLoadingText("Assets Bundles");
  enqueue_action(FirstSteps());
  enqueue_action(SpecialCaretakerSteps());
  enqueue_action(LaterSteps(std::move(callback)));
  // Everything is queued before the first step runs. RunStep holds a reference into loadActions
  // while a template loads, so the list must not change from here on.
  RunStep();
}

// The maximum is taken from the whole queue, not from the added part: the four first steps make it
// 4, and two figures after them make it 6.
void ScreenBuilder::enqueue_action(std::vector<Step> steps) {
  for (Step& step : steps) loadActions.push_back(std::move(step));
  loader_->loadingSlider->SetMaxValue(static_cast<float>(loadActions.size()));
}

void ScreenBuilder::RunStep() {
  const Step& step = loadActions[start];
  if (step.announce == Announce::AtStart) setLoadingText(step.name);
  // A step without a template finishes at once, inside this call.
  if (step.prefab.empty()) return FinishStep(nullptr);
  cc_.assetManager.LoadPrefab("prefabs", step.prefab, [this, &step](const TemplatePtr& prefab) {
    // Ends the build, because the effects use the template without checking it. Figures and
    // tutorial styles that may be absent were sorted out while the queue was made.
    if (!prefab) throw FatalError(Format("the template prefabs/{0}.xml is missing", step.prefab));
    FinishStep(prefab);
  });
}

void ScreenBuilder::FinishStep(const TemplatePtr& prefab) {
  const Step& step = loadActions[start];
  if (step.announce == Announce::WhenLoaded) setLoadingText(step.name);
  step.effect(step.name, prefab);
  // After the last step `start` stays on its index, so RunStep never reads past the end. This line
  // still reads members after the final callback, so that callback must not destroy the builder.
  if (start + 1 < loadActions.size()) dequeue_action();
}

void ScreenBuilder::dequeue_action() {
  // Logs the sentence shown on the screen, not the name of the step.
  KEP::Log(KEPLogType::GameAsset, "Loaded: {0}", loader_->loadingText->GetText());
  // `start` has to move before RunStep, or the same step would run again.
  loader_->loadingSlider->SetValue(static_cast<float>(++start));
  RunStep();
}

void ScreenBuilder::setLoadingText(const std::string& name) const {
  // The labels repeat when there are fewer of them than steps: with 5 labels, step 7 shows the one
  // at index 2. The name goes only to the log.
  loader_->loadingText->SetText(loadingLabels[start % loadingLabels.size()]);
  // Multiplying first keeps the whole-number division useful: step 7 of 60 gives 700 / 60 = 11.
  // The lower bound of 1 covers the call from Build, before anything is queued.
  loader_->percentText->SetText(Format("{0}%", start * 100 / std::max<std::size_t>(1, loadActions.size())));
  KEP::Log(KEPLogType::GameAsset, "Loading: {0}", name);
}

// Each new row goes on top, so the park grows upward from its first zone.
void ScreenBuilder::AddBusinessRows(const std::string& nameFormat) {
  // The index names the row, goes to Init and, if the list starts empty, is the row's place in
  // businessWidgetsList. On screen the order is reversed: three businesses stand as 2, 1, 0 from
  // top to bottom.
  for (int i = 0; i < std::ssize(screen_.CurBusinessDatas()); ++i) {
    const std::string name = Format(nameFormat, i);
    setLoadingText(name);
    auto& row = SpawnManager::PrefabSpawn_SetNameParent_GetClass<BusinessWidget>(
        *businessRow_, name, *screen_.businessWidgetsScrollViewContentTransform);
    screen_.businessWidgetsList.emplace_back(row);
    row.GetNode().SetAsFirstSibling();
    row.Init(cc_, i);
  }
}

// Needs the shop page and the kept tile template. The index into the shop list links a tile to its
// configuration, so tiles and list must stay in the same order. A caretaker item gets a special
// card in addition to its tile.
void ScreenBuilder::AddShopItems(const std::string& nameFormat) {
  const std::vector<BoosterItemConfig>& shop = cc_.World().boosterItemConfigsShop;
  for (int i = 0; i < std::ssize(shop); ++i) {
    const std::string name = Format(nameFormat, i);
    setLoadingText(name);
    auto& tile = SpawnManager::PrefabSpawn_SetNameParent_GetClass<BoosterItemWidget>(
        *shopItem_, name, *screen_.powerUpShopPage->widgetTransform);
    screen_.boosterItemWidgetsList.emplace_back(tile);
    tile.Init(cc_, i);
    if (shop[i].boosterItemType == BoosterItemType::Caretaker) AddShopCaretaker(i, name);
  }
}

void ScreenBuilder::AddShopCaretaker(int index, const std::string& name) {
  auto& card = SpawnManager::PrefabSpawn_SetNameParent_GetClass<CaretakerSelector>(
      screen_.Prefab("CaretakerSelectorSpecial"), name, *screen_.powerUpShopPage->widgetTransformSpecial);
  // The card joins the list before the caretaker is looked up, so the list also holds cards that
  // are switched off below.
  screen_.boosterSpecialWidgetList.emplace_back(card);

  // A reference, not a copy, because the price is written back into the world's own shop list.
  BoosterItemConfig& item = cc_.World().boosterItemConfigsShop[index];
  const std::shared_ptr<VipData> caretaker = cc_.World().vipList.getVipData_ByBooster(item.boosterType);
  if (!caretaker) {
    KEP::Bug1("BoosterType not found in VIP: {0}", item.boosterType);
    KEP::Bug1(ToJson(item));
    // An unknown caretaker costs only its card, which is hidden without Init; the loading goes on.
    return card.GetNode().SetActive(false);
  }
  item.boosterPrice = caretaker->premiumPrice;
  card.Init_ForBooster(cc_, caretaker);
}

// Makes one row for each code in LANGUAGES, inside the language pop-up, which must have been built
// by then.
void ScreenBuilder::AddLanguages(const std::string& nameFormat) {
  for (const char* code : TranslationData::LANGUAGES) {
    const std::string name = Format(nameFormat, code);
    setLoadingText(name);
    auto& choice = SpawnManager::PrefabSpawn_SetNameParent_GetClass<LanguageWidget>(
        *languageWidget_, name, *screen_.languagePopUp->widgetTransform);
    screen_.languageWidgetsList.emplace_back(choice);
    choice.Init(cc_, code);
  }
}

// Every presenter is built by now, and none is built again. Parsed and expanded with their styles, the templates took
// more than 1 MiB that the pictures of the zones, drawn later, can use. What is still spawned after this, such as the
// visitors or a pop-up's rows, parses its template again once, in well under a millisecond.
void ScreenBuilder::ForgetTemplates() {
  // The builder lets go of its own templates along with those of the asset manager. After this,
  // the methods that add rows, shop items and languages have nothing left to clone.
  businessRow_ = shopItem_ = languageWidget_ = nullptr;
  cc_.assetManager.ForgetPrefabs();
}

void ScreenBuilder::AssignPages() const {
  using enum BottomPanelButtonOrder;
  const auto assign = [this](BottomPanelButtonOrder order, Page& page) {
    screen_.bottomHud->Assign(order, page, page);
  };
  // Each line dereferences a handle that a page step has filled, so a new page must be queued
  // before the bottom bar.
  assign(BPBSpinwheelCrane, *screen_.spinWheelPage);
  assign(BPBMileStatInfo, *screen_.mileStatPage);
  assign(BPBFamePrestigeMemento, *screen_.famePrestigePage);
  assign(BPBPowerUpBoosterShop, *screen_.powerUpShopPage);
  assign(BPBVideoJukebox, *screen_.videoJukeboxPage);
}

}  // namespace fm
