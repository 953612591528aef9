/*
 * Sizes and places a node's active children in two passes. Measure, when a fit flag is set,
 * derives the node's own size from its children; Arrange then reads that size and gives each child
 * its place, so Measure has to come first. Nearly all placing goes through Pin, which fixes a
 * child's anchors at the parent's low edge. Nothing is kept between passes, so a hidden child
 * drops out of both the sums and the positions.
 */
#include "engine/ui/Layouts.h"

#include <algorithm>

namespace fm {
namespace {

using Axis = float Vec2::*;

template <class Visit>
void ForEachActiveChild(const Node& node, Visit visit) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).ActiveSelf()) visit(node.Child(i));
  }
}

int ActiveChildCount(const Node& node) {
  int count = 0;
  ForEachActiveChild(node, [&](Node&) { ++count; });
  return count;
}

// With differing anchors SizeDelta is an offset from the anchored span, not a length, so callers
// must test this before using it as one.
bool IsStretched(const Node& node, Axis axis) {
  return node.AnchorMin().*axis != node.AnchorMax().*axis;
}

Vec2 LowerLeft(const Insets& padding) {
  return {padding.left, padding.bottom};
}
Vec2 Total(const Insets& padding) {
  return {padding.left + padding.right, padding.top + padding.bottom};
}

// Along one axis, gives the child a length and puts its low edge at `start` from the parent's.
void Pin(Node& child, Axis axis, float start, float length) {
  // Only the chosen axis is changed; the other keeps its values. A start of 10, a length of 40 and
  // a pivot of 0.5 put the position at 30.
  Vec2 min = child.AnchorMin(), max = child.AnchorMax(), size = child.SizeDelta(), position = child.AnchoredPosition();
  min.*axis = max.*axis = 0;
  size.*axis = length;
  position.*axis = start + length * child.Pivot().*axis;
  child.SetAnchors(min, max);
  child.SetSizeDelta(size);
  child.SetAnchoredPosition(position);
}

}  // namespace

void LineLayout::Measure() {
  if (!fitWidth && !fitHeight) return;
  const Axis along = vertical_ ? &Vec2::y : &Vec2::x;
  const Axis across = vertical_ ? &Vec2::x : &Vec2::y;
  Vec2 content;
  // One gap fewer than there are children; the clamp keeps an empty line from getting a negative
  // gap.
  content.*along = gap * static_cast<float>(std::max(0, ActiveChildCount(GetNode()) - 1));
  ForEachActiveChild(GetNode(), [&](Node& child) {
    content.*along += std::max(0.0f, child.SizeDelta().*along);
    if (!IsStretched(child, across)) content.*across = std::max(content.*across, child.SizeDelta().*across);
  });
  content = content + Total(padding);
  if (fitWidth) GetNode().SetWidth(content.x);
  if (fitHeight) GetNode().SetHeight(content.y);
}

void LineLayout::Arrange() {
  const Axis along = vertical_ ? &Vec2::y : &Vec2::x;
  const Axis across = vertical_ ? &Vec2::x : &Vec2::y;
  const Vec2 room = GetNode().Size() - Total(padding);
  const auto grows = [this](const Node& child) { return equalShares || child.growsInLine; };

  // The extra gap offsets the one subtracted for the last child: room 300, gap 10 and three
  // children of 80 give 310 - 270 = 40.
  float spare = room.*along + gap;
  float growing = 0;
  ForEachActiveChild(GetNode(), [&](Node& child) {
    spare -= gap + (grows(child) ? 0 : std::max(0.0f, child.SizeDelta().*along));
    growing += grows(child) ? 1 : 0;
  });
  const float share = growing > 0 ? std::max(0.0f, spare / growing) : 0;
  // Growing children use up the spare room, so alignment along the line has no effect. Without
  // them spare may be negative, and an overfull centred line sticks out equally at both ends.
  if (growing > 0) spare = 0;

  // A column runs downward, against its axis.
  float used = spare * (vertical_ ? 1 - alignment.y : alignment.x);
  ForEachActiveChild(GetNode(), [&](Node& child) {
    const float length = grows(child) ? share : std::max(0.0f, child.SizeDelta().*along);
    Pin(child, along, LowerLeft(padding).*along + (vertical_ ? room.y - used - length : used), length);
    used += length + gap;

    if (!IsStretched(child, across)) {
      const float breadth = child.SizeDelta().*across;
      Pin(child, across, LowerLeft(padding).*across + (room.*across - breadth) * alignment.*across, breadth);
    } else if (Total(padding).*across != 0) {
      // Turns the padding into the child's inset: left 10 and right 30 with a pivot of 0.5 give
      // size -40 and position -10. With no padding the child's own inset stays.
      Vec2 size = child.SizeDelta(), position = child.AnchoredPosition();
      size.*across = -(Total(padding).*across);
      position.*across = LowerLeft(padding).*across + size.*across * child.Pivot().*across;
      child.SetSizeDelta(size);
      child.SetAnchoredPosition(position);
    }
  });
}

void GridLayout::Measure() {
  if (!fitHeight) return;
  // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows. Columns must be at least 1.
  const int rows = (ActiveChildCount(GetNode()) + columns - 1) / columns;
  // Without children the leftover -gap is clamped to 0, leaving just the padding.
  GetNode().SetHeight(std::max(0.0f, static_cast<float>(rows) * (cell.y + gap.y) - gap.y) + Total(padding).y);
}

void GridLayout::Arrange() {
  const Vec2 size = GetNode().Size();
  const Vec2 step = cell + gap;
  // The last column has no gap after it, so one is added back: width 340, three cells of 100 and
  // gap 10 leave 10 on each side.
  const float left = padding.left + (size.x - Total(padding).x - static_cast<float>(columns) * step.x + gap.x) / 2;
  int index = 0;
  ForEachActiveChild(GetNode(), [&](Node& child) {
    const int row = index / columns;
    Pin(child, &Vec2::x, left + static_cast<float>(index % columns) * step.x, cell.x);
    Pin(child, &Vec2::y, size.y - padding.top - static_cast<float>(row) * step.y - cell.y, cell.y);
    ++index;
  });
}

}  // namespace fm
