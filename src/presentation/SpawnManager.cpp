/*
 * Clones rows, cards and scenery from templates and places them under the panels and pop-ups that
 * show them. Initialize has to come first, because later calls read the controller and the
 * template location that it stores; SpawnEverything then leaves the building of the screen to a
 * ScreenBuilder. A spawning call gets its template from Prefab, clones it through the helpers in
 * the header and runs Init on the presenters that take one. The list-filling calls compare the
 * list with the wanted count, so repeating them adds nothing.
 */
#include "presentation/SpawnManager.h"

#include "control/Main.h"
#include "control/assets/AssetManager.h"
#include "engine/Engine.h"
#include "presentation/ScreenBuilder.h"
#include "presentation/bonus/BusinessMilestoneTrophy.h"
#include "presentation/bonus/BusinessMilestonesPopUp.h"
#include "presentation/bonus/BusinessStatWidget.h"
#include "presentation/bonus/LeaderBoardRow.h"
#include "presentation/bonus/MilestonePanel.h"
#include "presentation/caretakers/CaretakerPopup.h"
#include "presentation/caretakers/CaretakerSelector.h"
#include "presentation/fame/FameItemPanel.h"
#include "presentation/fame/FameItemSelector.h"
#include "presentation/frame/BottomHudButtonCover.h"
#include "presentation/frame/Visitor.h"
#include "presentation/frame/ZoneContent.h"
#include "presentation/settings/MailRowSelector.h"
#include "presentation/shop/BuyCrystalPanel.h"
#include "presentation/shop/BuyCrystalSelector.h"

namespace fm {

// The cast is not checked at run time: cc.spawnManager must already be set, and the Screen behind
// it must be a SpawnManager.
SpawnManager& SpawnManager::Of(const CommandController& cc) {
  return static_cast<SpawnManager&>(*cc.spawnManager);
}

void SpawnManager::Initialize(CommandController& controller) {
  cc = &controller;
  prefabLocationTransform = cc->main.prefabLocationTransform;
}

Routine SpawnManager::SpawnEverything(Action callback) {
  // Set before Build, so that the builder's steps find the parent of the business rows in place.
  businessWidgetsScrollViewContentTransform = cc->main.businessLocationTransform;
  // Build only starts the work. This routine goes on for one frame and ends, so the sign of a
  // finished screen is the callback, not the end of the routine.
  GetNode().AddComponent<ScreenBuilder>(*this).Build(std::move(callback));
  co_await NextFrame{};
}

PlayerWorldData& SpawnManager::CurWorldData() const {
  return cc->World();
}

const std::vector<std::shared_ptr<BusinessData>>& SpawnManager::CurBusinessDatas() const {
  return CurWorldData().businessDatas;
}

bool SpawnManager::HasPrefab(std::string_view name, std::string_view folder) {
  // Looks for the file without loading it, so a caller can choose a fallback before Prefab would
  // throw.
  return Engine::Get().GetResources().FindFile(AssetManager::PathOf(folder, name), {".xml"}).has_value();
}

const Template& SpawnManager::Prefab(std::string_view name, std::string_view folder) const {
  const TemplatePtr prefab = cc->assetManager.LoadPrefab(folder, name);
  if (!prefab) throw FatalError(Format("the template {0}/{1}.xml is missing", folder, name));
  return *prefab;
}

Node& SpawnManager::SpawnClone(const Template& prefab, std::string name, Node& parent) {
  Node& clone = prefab.Instantiate(&parent);
  // Switches the clone on whatever state the template gives it; SpawnScript relies on this order
  // and hides its clone afterwards.
  clone.SetActive(true);
  clone.SetName(std::move(name));
  return clone;
}

FameItemSelector& SpawnManager::SpawnFameItemSelector() {
  return PrefabSpawn_SetNameParent_GetClass<FameItemSelector>(Prefab("FameItemSelector"), "FameItemSelector",
                                                              *fameItemPanel->Grid);
}

CaretakerSelector& SpawnManager::SpawnCard(std::string_view prefab, std::string name, Node& parent) {
  auto& card = SpawnScript<CaretakerSelector>(Prefab(prefab), std::move(name), &parent);
  // The card is still hidden when Init runs and stays so on return; showing it is left to the
  // caller.
  card.Init(*cc, false);
  return card;
}

CaretakerSelector& SpawnManager::SpawnVipSelector() {
  return SpawnCard("CaretakerSelector", "Caretaker Selector", *caretakerPopup->ScrollContent);
}

CaretakerSelector& SpawnManager::SpawnSpecialVipSelector() {
  return SpawnCard("CaretakerSelectorSpecial", "special Caretaker Selector", *caretakerPopup->SpecialScrollContent);
}

BuyCrystalSelector& SpawnManager::SpawnCrystalSelector() {
  return PrefabSpawn_SetNameParent_GetClass<BuyCrystalSelector>(Prefab("BuyCrystalSelector"), "Buy Crystal Selector",
                                                                *buyCrystalPanel->scrollContent);
}

ZoneContent& SpawnManager::SpawnZoneContent(int worldId, int busDataId, Node& parent, Vec2 pos) {
  // For world 2 and business 7 this looks for Zone7 in prefabs/zone/zones_2 and falls back to
  // Zone1 of the same folder. Each such folder therefore needs a Zone1, or Prefab throws.
  const std::string folder = Format("prefabs/zone/zones_{0}", worldId);
  const std::string own = Format("Zone{0}", busDataId);
  // An online configuration may add businesses that this build has no scenery for.
  const Template& prefab = Prefab(HasPrefab(own, folder) ? own : "Zone1", folder);
  auto& zone = SpawnScript<ZoneContent>(prefab, prefab.Name(), &parent);
  zone.Init(*cc, pos, busDataId);
  return zone;
}

Visitor& SpawnManager::SpawnVisitor(Node& backgroundRoad, int idx, int busId) {
  // The idx goes only into the node's name; the business reaches the visitor through Init.
  auto& visitor = SpawnScript<Visitor>(Prefab("Visitor"), Format("Visitor{0}", idx), &backgroundRoad);
  visitor.Init(*cc, busId);
  return visitor;
}

BottomHudButtonCover& SpawnManager::SpawnBottomHudButtonCover(Node& parent, BottomPanelButtonOrder order) {
  auto& cover =
      SpawnScript<BottomHudButtonCover>(Prefab("BottomHudButtonCover"), Format("Button Cover {0}", order), &parent);
  cover.Init(*cc, order);
  return cover;
}

void SpawnManager::SpawnBusinessStatWidgets(MilestonePanel& panel, std::vector<Handle<BusinessStatWidget>>& list,
                                            const std::vector<std::shared_ptr<BusinessData>>& businesses) {
  // The list's size is also the index of the next business: with 3 widgets and 5 businesses, this
  // adds those for businesses[3] and businesses[4]. It relies on both lists keeping the same
  // order.
  while (list.size() < businesses.size()) {
    list.emplace_back(PrefabSpawn_SetNameParent_GetClass<BusinessStatWidget>(
        Prefab("BusinessStatWidget"), Format("Business Stat Widget {0}", businesses[list.size()]->id), *panel.content));
  }
}

void SpawnManager::SpawnBusinessMilestoneTrophies(BusinessMilestonesPopUp& popup) {
  // Reads popup.milestones, so the pop-up must store its new list before calling. Surplus trophies
  // from a longer list stay.
  while (popup.trophies.size() < popup.milestones.size()) {
    auto& trophy = SpawnScript<BusinessMilestoneTrophy>(
        Prefab("BusinessMilestoneTrophy"), Format("Milestone Popup {0}", popup.trophies.size()), popup.content);
    // Init looks up the background image that Show draws on, so it runs before the trophy is
    // handed over.
    trophy.Init();
    popup.trophies.emplace_back(trophy);
  }
}

void SpawnManager::SpawnLeaderBoardRow(Node& parent, std::vector<Handle<LeaderBoardRow>>& rows, int ranksCount) {
  // ranksCount is the total wanted, not the number to add; zero or a negative count adds nothing,
  // as the signed size shows.
  while (std::ssize(rows) < ranksCount) {
    rows.emplace_back(
        SpawnScript<LeaderBoardRow>(Prefab("LeaderBoardRow"), Format("Leaderboard Row {0}", rows.size()), &parent));
  }
}

void SpawnManager::SpawnMailRowSelector(Node& parent, std::vector<Handle<MailRowSelector>>& rows, int mailsCount) {
  // Rows beyond mailsCount are neither removed nor hidden here.
  for (int made = 0; std::ssize(rows) < mailsCount; ++made) {
    rows.emplace_back(PrefabSpawn_SetNameParent_GetClass<MailRowSelector>(Prefab("MailRowSelector"),
                                                                          Format("MailRowSelector{0}", made), parent));
  }
}

}  // namespace fm
