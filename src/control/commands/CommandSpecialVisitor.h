// Making a special visitor from its row.
#pragma once

#include <optional>

#include "model/player/SpecialVisitorData.h"

namespace fm {

class CommandController;

namespace CommandSpecialVisitor {

// None for an id that the current world has no row for.
std::optional<SpecialVisitorData> GenerateSpecialVisitor(CommandController& cc, int id);

}  // namespace CommandSpecialVisitor

}  // namespace fm
