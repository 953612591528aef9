/*
 * Fills a tab with one row for all businesses together and one for each business of the current
 * world, plus a grand total. A change of world rebinds the rows through
 * UpdateIconsAndClickHandler, which ends in RefreshText; a recalculation of milestones runs
 * RefreshText alone. Rows and businesses are matched by position, so both methods walk the two
 * lists with the same index.
 */
#include "presentation/bonus/MilestonePanel.h"

#include "control/commands/CommandAssets.h"
#include "control/commands/CommandPage.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/SpawnManager.h"

namespace fm {

using namespace ViewUtility;

void MilestonePanel::Init(CommandController& controller) {
  Attach(controller);
  cc->OnWorldChanged.AddListener([this] { UpdateIconsAndClickHandler(); });
  cc->OnMilestoneCalculated.AddListener([this] { RefreshText(); });
  UpdateIconsAndClickHandler();
}

void MilestonePanel::UpdateIconsAndClickHandler() {
  const std::vector<std::shared_ptr<BusinessData>>& datas = World().businessDatas;
  Spawner().SpawnBusinessStatWidgets(*this, businesses, datas);
  Assign(*allBusiness, nullptr);
  for (std::size_t i = 0; i < businesses.size(); ++i) {
    ActiveState(*businesses[i], i < datas.size());
    if (i < datas.size()) Assign(*businesses[i], datas[i].get());
  }
  RefreshText();
}

void MilestonePanel::Assign(BusinessStatWidget& row, const BusinessData* business) {
  // Id 0 marks the row of all businesses: it picks that row's icon and makes the click pass a null
  // business.
  const int id = business ? business->id : 0;
  row.businessId = id;
  row.iconImage->SetOverrideSprite(CommandAssets::AssetSprite_BusinessIcon(*cc, id));
  // The handler keeps only the id and finds the business at the click, so the button holds no
  // pointer into an earlier world's data.
  OnClick(*row.button, [this, id] {
    CommandPage::ClickBusinessMilestone(*cc, id, id == 0 ? nullptr : World().BusinessDataById(id));
  });
}

void MilestonePanel::RefreshText() {
  const PlayerWorldData& world = World();
  SetText(*milestoneHeaderLabel, Texts().Window_Badge_Desc);
  SetText(*milestoneReachedLabel, Texts().Window_Badge_BadgeReached);

  // The world keeps the index of the last milestone reached, so one more gives the count: index 2
  // counts as 3, and -1 as 0.
  int total = world.allBusinessMilestoneReached + 1;
  SetText(*allBusiness->businessNameText, Texts().Window_Badge_BadgeName_AllZone);
  allBusiness->UpdateText(world.MilestonesByBusinessId(0), total, world.minLevelAllBusiness);

  // A change of world may recalculate the milestones before the rows have followed it.
  for (std::size_t i = 0; i < world.businessDatas.size() && i < businesses.size(); ++i) {
    const BusinessData& business = *world.businessDatas[i];
    const int reached = business.milestoneReachedCache + 1;
    SetText(*businesses[i]->businessNameText, TextUtility::BusinessNames(&business));
    businesses[i]->UpdateText(world.MilestonesByBusinessId(business.id), reached, business.levelNumber);
    total += reached;
  }
  SetText(*totalMilestoneLabel, Format("{0}/{1}", total, world.milestoneConfigs.size()));
}

}  // namespace fm
