// One row of the milestone tab.
#pragma once

#include "presentation/Presenter.h"
#include "presentation/bonus/MilestoneProgressBar.h"

namespace fm {

class BusinessStatWidget final : public Component {
 public:
  // `mr` of the milestones have been reached, at level `ownedCount`.
  void UpdateText(const std::vector<BusinessMilestoneConfig>& mils, int mr, double ownedCount);

  Handle<Label> businessNameText, boostText;
  Handle<Image> iconImage;
  Handle<MilestoneProgressBar> progressBar;
  Handle<Button> button;
  // Stands where the next milestone's number would, once there is none.
  Handle<Node> completeIcon;
  TEMPLATE_FIELDS(businessNameText, boostText, iconImage, progressBar, button, completeIcon)

  // 0 for all businesses.
  int businessId = 0;
};

}  // namespace fm
