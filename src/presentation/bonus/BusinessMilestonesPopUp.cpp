/*
 * Shows a list of milestones as a row of reusable trophies, with details for the one that is
 * clicked. Show stores the data, adds missing trophies and binds their clicks; Select changes the
 * selection. Both end in RefreshText, which redraws the trophies from the stored state.
 */
#include "presentation/bonus/BusinessMilestonesPopUp.h"

#include <algorithm>

#include "control/commands/CommandAssets.h"
#include "model/text/EnumTranslator.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/SpawnManager.h"
#include "presentation/bonus/BusinessMilestoneTrophy.h"

namespace fm {

using namespace ViewUtility;
using TextUtility::BusinessNames;

void BusinessMilestonesPopUp::Init(CommandController& controller) {
  InitPopUp(controller, "BusinessMilestonesPopUp");
  CloseOnClick(*closeButton);
  RefreshOnLanguageChange();
  RefreshText();
}

void BusinessMilestonesPopUp::Show(const std::vector<BusinessMilestoneConfig>& list, const BusinessData* business) {
  milestones = list;
  businessData = business;
  Spawner().SpawnBusinessMilestoneTrophies(*this);
  // Binding after the spawn includes new trophies. Each click holds its own copy of i, which is
  // also the milestone's index.
  for (int i = 0; i < std::ssize(trophies); ++i) OnClick(*trophies[i]->button, [this, i] { Select(i); });
  // -1 means none selected, which makes RefreshText show the hint.
  selectedIndex = -1;

  const std::string name = BusinessNames(businessData);
  SetText(*headerText, Format(Texts().Window_Badge_Detail_Header, name));
  SetText(*milestoneText, "");
  SetText(*descriptionText, Format(Texts().Window_Badge_Detail_Desc, name));
  RefreshText();
  scrollView->ScrollTo(0);
  popup.Open();
}

void BusinessMilestonesPopUp::RefreshText() {
  SetText(*hintText, Texts().Window_Badge_Detail_BadgeDesc);
  ActiveState(*hintText, selectedIndex < 0);

  const double level = businessData ? businessData->levelNumber : World().minLevelAllBusiness;
  const SpritePtr icon = CommandAssets::AssetSprite_BusinessIcon(*cc, businessData ? businessData->id : 0);
  for (int i = 0; i < std::ssize(trophies); ++i) {
    if (i < std::ssize(milestones)) {
      const double target = milestones[i].unlockCount;
      // Reaching the exact level counts: level 25 meets target 25.
      trophies[i]->Show(i, target, icon, target <= level, i == selectedIndex);
    } else {
      // Trophies are never removed, so those left from a longer list are hidden.
      ActiveState(*trophies[i], false);
    }
  }
}

void BusinessMilestonesPopUp::Measure() {
  // A stretched scroll view has a negative size delta: -200 leaves a frame of 200, so content of
  // 500 gives 700, capped at maxHeight.
  const float frame = -scrollView->GetNode().SizeDelta().y;
  GetNode().SetHeight(std::min(maxHeight, frame + content->Size().y));
}

void BusinessMilestonesPopUp::Select(int index) {
  selectedIndex = index;
  const BusinessMilestoneConfig& milestone = milestones[index];
  // A target of 0 or less names no business and adds no prefix.
  const std::string target =
      milestone.buffTarget > 0 ? BusinessNames(World().BusinessDataById(milestone.buffTarget)) + " " : "";
  SetText(*milestoneText, Format(Texts().Window_Badge_Detail_BadgeName, BusinessNames(businessData), index + 1));
  SetText(*descriptionText, target + EnumTranslator::X(milestone));
  RefreshText();
}

}  // namespace fm
