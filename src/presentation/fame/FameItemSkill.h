// One line of a memento's description.
#pragma once

#include "engine/resources/TemplateFields.h"
#include "engine/ui/Label.h"

namespace fm {

class FameItemSkill final : public Component {
 public:
  Handle<Label> SkillDescription;
  TEMPLATE_FIELDS(SkillDescription)
};

}  // namespace fm
