// A tile's pixels with only its lowest quads drawn, kept for a tile in which the quads above them change from frame to
// frame, as a breathing animal does over its ground: drawing the tile again starts from these.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "desktop/graphics/TileGrid.h"

namespace fm {

// What drawing a tile again takes, worked out for all before any is drawn.
struct TilePlan {
  int tile;
  PixelBox area;
  // Drawn from its kept backdrop, from quad `start` on.
  bool hit = false;
  // Keeps a backdrop anew, below its first quad that changed.
  bool keep = false;
  std::size_t start = 0;
  std::size_t firstChanged = 0;
  std::uint64_t belowChanged = 0;

  // Drawn from the background up, and keeping nothing.
  bool Plain() const { return !hit && !keep; }
};

class Backdrops {
 public:
  // One for each of so many tiles; a new count lets every backdrop go.
  void Fit(std::size_t tiles);
  // Lets every backdrop go, as a screen of another size must.
  void Clear();

  // Plans drawing a tile again, in frame `frame`. `inTile` holds the quads that reach into the tile, in order; the
  // quads' bounds, hashes and whether each changed are by their place in the frame. A plan that uses no backdrop lets
  // the tile's go.
  TilePlan Plan(int tile, PixelBox area, const std::vector<std::uint32_t>& inTile, const std::vector<PixelBox>& bounds,
                const std::vector<std::uint64_t>& hashes, const std::vector<char>& changed, Pixel background,
                std::uint64_t frame);
  // Puts back the kept backdrop of a plan's tile, over its area.
  void Restore(const TilePlan& plan, const FrameCanvas& canvas) const;
  // Keeps the plan's area of the canvas as its tile's backdrop, while all of them hold no more than 256 Ki pixels;
  // past that, the tile keeps none. Several threads may keep the backdrops of different tiles at once.
  void Keep(const TilePlan& plan, const FrameCanvas& canvas);

 private:
  struct Backdrop {
    // Of the background and the quads drawn.
    std::uint64_t hash = 0;
    std::uint32_t quads = 0;
    PixelBox box;
    std::vector<Pixel> pixels;
  };

  std::vector<Backdrop> backdrops_;
  std::atomic<std::int64_t> pixels_ = 0;
  // For each tile, the last frame that drew in it.
  std::vector<std::uint64_t> drawnInFrame_;
};

}  // namespace fm
