// The trophy shelf of a business, or of the whole park. Tapping a trophy tells its buff.
#pragma once

#include "engine/ui/ScrollView.h"
#include "presentation/Presenter.h"

namespace fm {

class BusinessMilestoneTrophy;

class BusinessMilestonesPopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  // No business stands for all of them.
  void Show(const std::vector<BusinessMilestoneConfig>& list, const BusinessData* business);
  // Redraws the trophies.
  void RefreshText() override;
  // The pop-up is as tall as its trophies need, and scrolls them only beyond `maxHeight`.
  void Measure() override;

  Handle<Node> content;
  Handle<ScrollView> scrollView;
  Handle<Label> headerText, descriptionText, milestoneText, hintText;
  Handle<Button> closeButton;
  float maxHeight = 0;
  TEMPLATE_FIELDS(content, scrollView, headerText, descriptionText, milestoneText, hintText, closeButton, maxHeight)

  std::vector<BusinessMilestoneConfig> milestones;
  // Kept between openings; any beyond the milestones are hidden.
  std::vector<Handle<BusinessMilestoneTrophy>> trophies;

 private:
  void Select(int index);

  // A business keeps its address for the whole run.
  const BusinessData* businessData = nullptr;
  int selectedIndex = -1;
};

}  // namespace fm
