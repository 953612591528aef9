/*
 * Turns a memento's rarity, effect and power into label texts, so that screens with different
 * layouts word them alike.
 */
#include "presentation/fame/MementoLabels.h"

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/ui/Label.h"
#include "model/mementos/FameItemData.h"
#include "model/text/EnumTranslator.h"
#include "model/util/ViewUtility.h"
#include "presentation/frame/Colors.h"

namespace fm::MementoLabels {

using namespace ViewUtility;

void SetRarity(Label& label, const FameItemData& memento) {
  SetText(label, EnumTranslator::X(memento.rarityRank));
  SetColor(label, Colors::getColorByRarity(memento.rarityRank));
}

void SetEffect(Label& label, const FameItemData& memento) {
  // Trim drops the blank that the left-out power can leave at either end of the text.
  SetText(label, Strings::Trim(Format(EnumTranslator::X(memento.buffType), "")));
}

void SetPower(Label& label, const FameItemData& memento) {
  // The buff type goes along with the power, so the number can be worded to suit it.
  SetText(label, EnumTranslator::X(memento.buffPower, memento.buffType));
}

}  // namespace fm::MementoLabels
