// One business in the mission to raise them all: its icon and the levels that it lacks, or a tick.
#pragma once

#include "engine/resources/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace fm {

class UpgradeAllMissionIcon final : public Component {
 public:
  Handle<Image> businessIcon, checkmarkIcon;
  Handle<Label> upgradeText;
  TEMPLATE_FIELDS(businessIcon, checkmarkIcon, upgradeText)
};

}  // namespace fm
