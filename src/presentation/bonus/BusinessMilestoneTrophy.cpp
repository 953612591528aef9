/*
 * Draws one milestone trophy from the values given to Show, which rewrites the whole look and
 * switches the trophy on, so one object can be reused for any list.
 */
#include "presentation/bonus/BusinessMilestoneTrophy.h"

#include "engine/text/Format.h"
#include "model/util/ViewUtility.h"
#include "presentation/frame/Colors.h"

namespace fm {

using namespace ViewUtility;

void BusinessMilestoneTrophy::Show(int position, double target, SpritePtr icon, bool reached, bool selected) {
  index = position;
  // Only a reached, unselected trophy passes false.
  ToggleSprite(*background, selected ? highlightedBackground : disabledBackground, selected || !reached);
  centerImage->SetOverrideSprite(std::move(icon));
  SetColor(*centerImage, reached ? kWhite : Colors::lockedBusinessImage);
  SetText(*targetLabel, ToText(target));

  const std::string number = ToText(index + 1);
  SetText(*achievedNoLabel, number);
  SetText(*lockedNoLabel, number);
  ActiveState(*achievedNoIcon, reached);
  ActiveState(*lockedNoIcon, !reached);
  ActiveState(*this, true);
}

}  // namespace fm
