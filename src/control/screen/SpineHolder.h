// Each special caretaker has one animated figure, which the presenters that show it pass between them. A holder names
// the node where its presenter wants the figure, and the figure is always with the last holder that took it over.
#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "model/Enums.h"

namespace fm {

class CommandController;

class SpineHolder {
 public:
  // Registers a figure, and forgets who held the one before it.
  static void Init(BoosterType legendaryId, Node& child);

  // For a presenter's field, until its Init assigns the real one. It holds nothing.
  SpineHolder() = default;
  // The callback runs whenever a figure comes back to this holder.
  SpineHolder(CommandController& cc, Node& parent, Action callbackWhenReturned = {});

  // None for a type without a figure. With `force` the present holder takes it again, and has to return it twice.
  Node* TakeOver(BoosterType legendaryId, bool force = false);
  // With no other holder waiting, the figure stays where it is.
  void Return(BoosterType legendaryId);

 private:
  struct Place;
  struct Figure;

  static Figure* FindFigure(BoosterType legendaryId);

  std::shared_ptr<Place> place_;
};

}  // namespace fm
