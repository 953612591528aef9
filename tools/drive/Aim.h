// Where to put a finger so that it lands on a node. Both scroll the node into view first, as a player would.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace fm {

class Node;

struct Aim {
  // In world coordinates.
  std::optional<Vec2> point;
  // Why there is no point: "covered by Popups/dimmer".
  std::string obstacle;
};

Aim AimTap(Node& node);
Aim AimDrag(Node& node);

}  // namespace fm
