// What a frame changes on the screen: the quads that came, went or changed since the frame before, and in each tile
// the box that holds their pixels, once the quads that stayed above them and cover what lies below are taken away.
#pragma once

#include <cstdint>
#include <vector>

#include "desktop/graphics/HashIndex.h"
#include "desktop/graphics/RasterQuad.h"

namespace fm {

class FrameDamage {
 public:
  // Has the next frame drawn whole.
  void Invalidate() { valid_ = false; }

  // For each tile, the box within it that must be drawn again, or none. `bounds` and `hashes` are the quads', by their
  // place in the frame; `background` is the frame's colour, which a change of draws it whole.
  std::vector<PixelBox> Find(PixelSize screen, Pixel background, const std::vector<RasterQuad>& quads,
                             const std::vector<PixelBox>& bounds, const std::vector<std::uint64_t>& hashes);
  // After Find, by the quad's place in the frame: whether it came or changed.
  const std::vector<char>& Changed() const { return changed_; }

 private:
  // A quad as drawn, to tell what the next frame changes.
  struct DrawnQuad {
    std::uint64_t hash;
    PixelBox box;
    // Whether it hides what lies below it, once that was asked: it stays so while the quad stays the same.
    enum class Hides : char { Unknown, No, Yes } hides = Hides::Unknown;
  };
  // This frame's quads beside the last's, each flagged where it came, went or changed.
  struct Frames {
    std::vector<DrawnQuad>& now;
    const std::vector<DrawnQuad>& before;
    std::vector<char> changedNow;
    std::vector<char> changedBefore;

    // Walks the quads that stayed, in both frames at once, with where each stands in this frame's and in the last
    // frame's. Answers whether they stayed in the same order, and stops where they did not.
    template <typename Visit>
    bool EachStaying(const Visit& visit) const;
  };
  // A quad that stayed and hides what lies below it, with where it stands in this frame's quads and in the last's, and
  // its box within a tile.
  struct Cover {
    std::uint32_t now;
    std::uint32_t before;
    PixelBox box;
  };

  Frames Compare(std::vector<DrawnQuad>& now);
  // Finds each tile's covers, where a changed quad reaches into it. `places` holds where each of `now` stands among
  // the frame's quads.
  void FindCovers(const Frames& frames, const std::vector<RasterQuad>& quads, const std::vector<std::uint32_t>& places);
  // Adds to the damage each changed quad's box, where it is and where it was, but for what covers hide of it.
  void AddChanged(const Frames& frames, bool covered, std::vector<PixelBox>& damage) const;
  // Draws whole every tile whose staying quads are in another order.
  void AddReordered(const Frames& frames, std::vector<PixelBox>& damage) const;
  // What is left of `part` of a tile, where a changed quad lies, once the quads that stayed above it and hide what is
  // below them are taken away. `place` is where the changed quad stands in this frame's quads, or in the last's.
  PixelBox Uncovered(int tile, PixelBox part, bool now, std::uint32_t place) const;

  PixelSize screen_;
  int columns_ = 0;
  int tiles_ = 0;
  // What the last frame drew, in order.
  std::vector<DrawnQuad> drawn_;
  Pixel background_ = 0;
  bool valid_ = false;
  std::vector<char> changed_;
  // Each hash of the last frame's quads once, with how many of them and of this frame's have it; kept for their room.
  struct Count {
    std::uint32_t before;
    std::uint32_t now;
  };
  std::vector<std::uint64_t> countedHashes_;
  std::vector<Count> counts_;
  HashIndex<std::uint64_t> countOf_;
  // For each tile that a changed quad reaches into, this frame's covers; and the tiles that have any.
  std::vector<std::vector<Cover>> tileCovers_;
  std::vector<int> coveredTiles_;
};

}  // namespace fm
