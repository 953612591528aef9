// The colours that code chooses between: rarities, tabs, and what is out of reach.
#pragma once

#include "engine/core/Geometry.h"
#include "model/Enums.h"

namespace fm::Colors {

inline constexpr Color epicVipBackground{0.89411765f, 0.654902f, 0.85882354f, 1};
inline constexpr Color rareVipBackground{0.62352943f, 0.80784315f, 0.92f, 1};
inline constexpr Color commonVipBackground{0.7254902f, 0.88235295f, 0.63555557f, 1};
inline constexpr Color epicVipText{0.8901961f, 0.2509804f, 0.52156866f, 1};
inline constexpr Color rareVipText{0.09019608f, 0.5411765f, 0.8392157f, 1};
inline constexpr Color commonVipText{0.5294118f, 0.7411765f, 0, 1};
inline constexpr Color unselectedVipFilterText{0.34117648f, 0.73333335f, 0.8862745f, 1};
inline constexpr Color selectedVipFilterText{0.94509804f, 0.94509804f, 0.8745098f, 1};
inline constexpr Color unselectedFamePrestigeText{0.7647059f, 0.7647059f, 0.70980394f, 1};
inline constexpr Color selectedFamePrestigeText{1, 1, 0.9254902f, 1};
inline constexpr Color lockedBusinessImage{0.4745098f, 0.39607844f, 0.4509804f, 1};

// Transparent for Legendary, which has no colour of its own.
constexpr Color getColorByRarity(RarityRank rarity) {
  switch (rarity) {
    case RarityRank::Epic: return epicVipText;
    case RarityRank::Rare: return rareVipText;
    case RarityRank::Common: return commonVipText;
    default: return {0, 0, 0, 0};
  }
}

}  // namespace fm::Colors
