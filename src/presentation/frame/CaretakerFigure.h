// A caretaker's animated figure, standing on its node's pivot: a dressed one of its rarity, or the one figure that all
// presenters of a special caretaker share. Templates include prefabs/CaretakerFigure.
#pragma once

#include "control/screen/SpineHolder.h"
#include "engine/resources/TemplateFields.h"
#include "engine/skeleton/SkeletonView.h"
#include "model/caretakers/VipData.h"

namespace fm {

class CaretakerFigure final : public Component {
 public:
  void Init(CommandController& cc);
  // A special caretaker's figure comes here from wherever it is. Answers what is shown; none when there is no figure.
  SkeletonView* Show(const VipData& caretaker);
  // Gives a shared figure back to whoever had it before.
  void Release();
  // Also true while a later holder has the figure.
  bool Holds(BoosterType type) const { return lastLegendaryVip == type; }
  void ShowHideCaretaker(bool common, bool rare, bool epic, bool legend);

  Handle<SkeletonView> commonGraphic, rareGraphic, epicGraphic;
  Handle<Node> legendaryGraphic;
  std::string targetAnimation = VipData::ANIMATION_DEFAULT;
  TEMPLATE_FIELDS(commonGraphic, rareGraphic, epicGraphic, legendaryGraphic, targetAnimation)

 private:
  SkeletonView* TakeOver(BoosterType type);

  SpineHolder sh;
  std::optional<BoosterType> lastLegendaryVip;
};

}  // namespace fm
