// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class BusinessMilestoneTrophy;

class BusinessMilestonesPopUp final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "BusinessMilestonesPopUp");
    GetNode().SetActive(false);
  }
  void Show(const std::vector<BusinessMilestoneConfig>&, const BusinessData*) {}
  void RefreshText() override {}
  Handle<Node> content;
  std::vector<BusinessMilestoneConfig> milestones;
  std::vector<Handle<BusinessMilestoneTrophy>> trophies;
  TEMPLATE_FIELDS(content)
};

}  // namespace fm
