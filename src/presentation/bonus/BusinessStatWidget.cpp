/*
 * Fills one row from the count of milestones reached, which also serves as the index of the next
 * one to reach.
 */
#include "presentation/bonus/BusinessStatWidget.h"

#include "engine/text/Format.h"
#include "model/text/EnumTranslator.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void BusinessStatWidget::UpdateText(const std::vector<BusinessMilestoneConfig>& mils, int mr, double ownedCount) {
  const MilestoneProgressBar& bar = *progressBar;
  SetText(*bar.leftText, ToText(mr));
  ActiveState(*completeIcon, mr >= std::ssize(mils));

  // A count past the list, or a negative one, has no next milestone to read: the bar then stands
  // full, or empty.
  if (mr < 0 || mr >= std::ssize(mils)) {
    SetText(*boostText, "");
    SetText(*bar.rightText, "");
    SetText(*bar.centerText, ToText(ownedCount));
    SetSliderAndMax(*bar.slider, mr < 0 ? 0 : 100, 100);
    return;
  }
  // With mr at 2 the ends of the bar read 2 and 3, and mils[2] gives the goal.
  const BusinessMilestoneConfig& next = mils[mr];
  SetText(*boostText, EnumTranslator::X(next));
  SetText(*bar.rightText, ToText(mr + 1));
  SetText(*bar.centerText, Format("{0}/{1}", ownedCount, next.unlockCount));
  SetSliderAndMax(*bar.slider, static_cast<float>(ownedCount), static_cast<float>(next.unlockCount));
}

}  // namespace fm
