// How every screen words a memento. None of these takes an empty slot, which has no texts.
#pragma once

namespace fm {

class FameItemData;
class Label;

namespace MementoLabels {

// In the rarity's colour.
void SetRarity(Label& label, const FameItemData& memento);
// Without the power, for a layout that shows it apart.
void SetEffect(Label& label, const FameItemData& memento);
void SetPower(Label& label, const FameItemData& memento);

}  // namespace MementoLabels

}  // namespace fm
