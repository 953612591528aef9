// Components that place their node's active children: in a row or column, or on a grid.
#pragma once

#include "engine/scene/Node.h"

namespace fm {

// Children keep their own length, and are set one after another. Across the line, a child whose anchors span the
// parent is stretched; any other is aligned.
class LineLayout final : public Component {
 public:
  enum class Direction { Row, Column };

  explicit LineLayout(Direction direction) : vertical_(direction == Direction::Column) {}

  void Measure() override;
  void Arrange() override;

  float gap = 0;
  Insets padding;
  // Where the children stand in the spare room: x from left 0 to right 1, y from bottom 0 to top 1.
  Vec2 alignment{0.5f, 0.5f};
  // Shares the line's length equally among the children instead.
  bool equalShares = false;
  // Whether the node takes the width or the height of its content.
  bool fitWidth = false;
  bool fitHeight = false;

 private:
  bool vertical_;
};

// Equal cells, filled row by row from the top, the block of columns centred.
class GridLayout final : public Component {
 public:
  void Measure() override;
  void Arrange() override;

  int columns = 1;
  Vec2 cell{100, 100};
  Vec2 gap;
  Insets padding;
  bool fitHeight = false;
};

}  // namespace fm
