/*
 * Shares one figure per legendary id between several places in the scene. Each figure lists the
 * places that took it, and hangs under the newest. When a place returns it, the figure goes to the
 * newest one left, whose callback is told. Init has to register the figure first, as without it
 * TakeOver gives null and Return does nothing.
 */
#include "control/screen/SpineHolder.h"

#include <algorithm>
#include <map>

#include "engine/core/RunLocal.h"

namespace fm {

struct SpineHolder::Place {
  Handle<Node> parent;
  Action callbackWhenReturned;
};

struct SpineHolder::Figure {
  void MoveToLastHolder() const {
    node->SetParent(holders.back()->parent);
    node->SetLocalPosition({0, 0});
    node->SetLocalScale({1, 1});
  }

  Handle<Node> node;
  // Oldest first.
  std::vector<std::shared_ptr<Place>> holders;
};

void SpineHolder::Init(BoosterType legendaryId, Node& child) {
  RunLocal<std::map<BoosterType, Figure>>()[legendaryId] = Figure{child};
}

SpineHolder::Figure* SpineHolder::FindFigure(BoosterType legendaryId) {
  auto& legendaries = RunLocal<std::map<BoosterType, Figure>>();
  const auto entry = legendaries.find(legendaryId);
  if (entry == legendaries.end() || !entry->second.node) return nullptr;

  Figure& figure = entry->second;
  // Places whose parent node is gone drop out here, so MoveToLastHolder finds a living parent.
  std::erase_if(figure.holders, [](const std::shared_ptr<Place>& place) { return !place->parent; });
  return &figure;
}

SpineHolder::SpineHolder(CommandController&, Node& parent, Action callbackWhenReturned)
    : place_(std::make_shared<Place>(Place{parent, std::move(callbackWhenReturned)})) {}

Node* SpineHolder::TakeOver(BoosterType legendaryId, bool force) {
  Figure* figure = FindFigure(legendaryId);
  if (!figure || !place_) return nullptr;

  // The newest holder is not listed twice unless forced.
  if (force || figure->holders.empty() || figure->holders.back() != place_) {
    figure->holders.push_back(place_);
    figure->MoveToLastHolder();
  }
  return figure->node;
}

void SpineHolder::Return(BoosterType legendaryId) {
  Figure* figure = FindFigure(legendaryId);
  if (!figure) return;

  std::vector<std::shared_ptr<Place>>& holders = figure->holders;
  const auto newest = std::find(holders.rbegin(), holders.rend(), place_);
  // Removes only the newest entry of this place: A, B, A becomes A, B. A reverse iterator's base
  // lies one element further on, hence the std::next.
  if (newest != holders.rend()) holders.erase(std::next(newest).base());
  // With no holder left, the figure stays under its last parent.
  if (holders.empty()) return;

  figure->MoveToLastHolder();
  // A copy of the pointer, so the place outlives its callback even if that changes the list.
  const std::shared_ptr<Place> holder = holders.back();
  if (holder->callbackWhenReturned) holder->callbackWhenReturned();
}

}  // namespace fm
