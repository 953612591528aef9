// The milestone tab: how far each business, and all of them together, are from their next milestone.
#pragma once

#include "presentation/Presenter.h"
#include "presentation/bonus/BusinessStatWidget.h"

namespace fm {

class MilestonePanel final : public TextPresenter {
 public:
  void Init(CommandController& controller);
  // Gives every business of the current world a row, reusing those of an earlier world.
  void UpdateIconsAndClickHandler();
  void RefreshText() override;

  Handle<BusinessStatWidget> allBusiness;
  Handle<Node> content;
  Handle<Label> milestoneHeaderLabel, milestoneReachedLabel, totalMilestoneLabel;
  TEMPLATE_FIELDS(allBusiness, content, milestoneHeaderLabel, milestoneReachedLabel, totalMilestoneLabel)

  // In the order of the world's businesses; any beyond them are hidden.
  std::vector<Handle<BusinessStatWidget>> businesses;

 private:
  // No business stands for all of them.
  void Assign(BusinessStatWidget& row, const BusinessData* business);
};

}  // namespace fm
