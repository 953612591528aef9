#include "desktop/graphics/FrameDamage.h"

#include <algorithm>
#include <utility>

#include "desktop/graphics/TileGrid.h"

namespace fm {

std::vector<PixelBox> FrameDamage::Find(PixelSize screen, Pixel background, const std::vector<RasterQuad>& quads,
                                        const std::vector<PixelBox>& bounds, const std::vector<std::uint64_t>& hashes) {
  screen_ = screen;
  columns_ = TilesTo(screen.width);
  tiles_ = columns_ * TilesTo(screen.height);
  changed_.assign(bounds.size(), 1);
  std::vector<DrawnQuad> drawn;
  // Where each of `drawn` stands among the frame's quads.
  std::vector<std::uint32_t> places;
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    if (bounds[i].IsEmpty()) continue;
    drawn.push_back({hashes[i], bounds[i]});
    places.push_back(static_cast<std::uint32_t>(i));
  }
  std::vector<PixelBox> damage(tiles_);
  if (!valid_ || background != background_) {
    for (int tile = 0; tile < tiles_; ++tile) damage[tile] = TileBox(tile, columns_, screen_);
  } else {
    // A quad that came, went or changed has a hash that this frame holds more or less often than the one before. Only
    // its pixels, where it is and where it was, can have changed...
    const Frames frames = Compare(drawn);
    for (std::size_t i = 0, k = 0; i < bounds.size(); ++i) {
      changed_[i] = static_cast<char>(!bounds[i].IsEmpty() && frames.changedNow[k++]);
    }
    // ... unless the quads that stayed were put in another order, which is rare enough to draw their tiles whole. In
    // the same order overall, they are in the same order in every tile.
    const bool ordered = frames.EachStaying([](std::size_t, std::size_t) {});
    if (ordered) FindCovers(frames, quads, places);
    AddChanged(frames, ordered, damage);
    if (!ordered) AddReordered(frames, damage);
  }
  drawn_ = std::move(drawn);
  background_ = background;
  valid_ = true;
  return damage;
}

FrameDamage::Frames FrameDamage::Compare(std::vector<DrawnQuad>& now) {
  // The last frame's hashes are counted in a table, and this frame's among them, which takes one pass over each frame
  // and no sorting.
  countOf_.Clear(drawn_.size());
  countedHashes_.clear();
  counts_.clear();
  for (const DrawnQuad& quad : drawn_) {
    const auto place = static_cast<std::uint32_t>(countedHashes_.size());
    countedHashes_.push_back(quad.hash);
    const std::uint32_t counted = countOf_.Add(place, countedHashes_);
    if (counted == place) {
      counts_.push_back({});
    } else {
      countedHashes_.pop_back();
    }
    ++counts_[counted].before;
  }
  for (const DrawnQuad& quad : now) {
    if (const std::uint32_t place = countOf_.Find(quad.hash, countedHashes_);
        place != HashIndex<std::uint64_t>::kNone) {
      ++counts_[place].now;
    }
  }
  // One that the last frame did not hold is new.
  const auto changedOf = [&](const std::vector<DrawnQuad>& quads) {
    std::vector<char> flags(quads.size());
    for (std::size_t i = 0; i < quads.size(); ++i) {
      const std::uint32_t place = countOf_.Find(quads[i].hash, countedHashes_);
      flags[i] =
          static_cast<char>(place == HashIndex<std::uint64_t>::kNone || counts_[place].before != counts_[place].now);
    }
    return flags;
  };
  return {now, drawn_, changedOf(now), changedOf(drawn_)};
}

template <typename Visit>
bool FrameDamage::Frames::EachStaying(const Visit& visit) const {
  std::size_t i = 0, j = 0;
  for (;; ++i, ++j) {
    while (i < now.size() && changedNow[i]) ++i;
    while (j < before.size() && changedBefore[j]) ++j;
    if (i == now.size() || j == before.size()) return i == now.size() && j == before.size();
    if (now[i].hash != before[j].hash) return false;
    visit(i, j);
  }
}

void FrameDamage::FindCovers(const Frames& frames, const std::vector<RasterQuad>& quads,
                             const std::vector<std::uint32_t>& places) {
  // In each tile that a changed quad reaches into, in either frame, the quads that stayed and hide what lies below
  // them: what changes there alone leaves the pixels as they were. A glowing button's glow changes, but only its rim
  // shows.
  for (const int tile : coveredTiles_) tileCovers_[tile].clear();
  coveredTiles_.clear();
  tileCovers_.resize(tiles_);
  std::vector<char> touched(tiles_);
  const auto touch = [&](const std::vector<DrawnQuad>& list, const std::vector<char>& flags) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (flags[i]) ForEachTile(list[i].box, columns_, [&](int tile) { touched[tile] = 1; });
    }
  };
  touch(frames.now, frames.changedNow);
  touch(frames.before, frames.changedBefore);
  frames.EachStaying([&](std::size_t i, std::size_t j) {
    DrawnQuad& quad = frames.now[i];
    quad.hides = frames.before[j].hides;
    if (quad.hides == DrawnQuad::Hides::Unknown) {
      quad.hides = quads[places[i]].Hides(quad.box) ? DrawnQuad::Hides::Yes : DrawnQuad::Hides::No;
    }
    if (quad.hides == DrawnQuad::Hides::No) return;
    ForEachTile(quad.box, columns_, [&](int tile) {
      if (!touched[tile]) return;
      if (tileCovers_[tile].empty()) coveredTiles_.push_back(tile);
      tileCovers_[tile].push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j),
                                   quad.box.Intersection(TileBox(tile, columns_, screen_))});
    });
  });
}

void FrameDamage::AddChanged(const Frames& frames, bool covered, std::vector<PixelBox>& damage) const {
  const auto add = [&](const std::vector<DrawnQuad>& list, const std::vector<char>& flags, bool now) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!flags[i]) continue;
      const PixelBox& box = list[i].box;
      ForEachTile(box, columns_, [&](int tile) {
        PixelBox part = box.Intersection(TileBox(tile, columns_, screen_));
        if (covered) part = Uncovered(tile, part, now, static_cast<std::uint32_t>(i));
        if (part.IsEmpty()) return;
        PixelBox& damaged = damage[tile];
        damaged = damaged.IsEmpty() ? part : Bounding(damaged, part);
      });
    }
  };
  add(frames.now, frames.changedNow, true);
  add(frames.before, frames.changedBefore, false);
}

void FrameDamage::AddReordered(const Frames& frames, std::vector<PixelBox>& damage) const {
  const auto orderOfTheStaying = [&](const std::vector<DrawnQuad>& quads, const std::vector<char>& flags) {
    std::vector<std::uint64_t> hashes(tiles_, 1);
    for (std::size_t i = 0; i < quads.size(); ++i) {
      if (!flags[i]) {
        ForEachTile(quads[i].box, columns_, [&](int tile) { hashes[tile] = Combine(hashes[tile], quads[i].hash); });
      }
    }
    return hashes;
  };
  const std::vector<std::uint64_t> order = orderOfTheStaying(frames.now, frames.changedNow),
                                   orderBefore = orderOfTheStaying(frames.before, frames.changedBefore);
  for (int tile = 0; tile < tiles_; ++tile) {
    if (order[tile] != orderBefore[tile]) damage[tile] = TileBox(tile, columns_, screen_);
  }
}

PixelBox FrameDamage::Uncovered(int tile, PixelBox part, bool now, std::uint32_t place) const {
  // What a cover hides is cut off where what is left stays one box, or two: a cover across the whole part leaves
  // what lies above and below it, one down its whole height what lies beside it. Other overlaps are let be.
  constexpr int kMostPieces = 8;
  PixelBox pieces[kMostPieces] = {part};
  int count = 1;
  for (const Cover& cover : tileCovers_[tile]) {
    if ((now ? cover.now : cover.before) <= place) continue;
    for (int k = 0; k < count;) {
      PixelBox& piece = pieces[k];
      const PixelBox overlap = piece.Intersection(cover.box);
      if (overlap.IsEmpty()) {
        ++k;
        continue;
      }
      PixelBox first, second;
      if (overlap.left == piece.left && overlap.right == piece.right) {
        first = {piece.left, piece.top, piece.right, overlap.top};
        second = {piece.left, overlap.bottom, piece.right, piece.bottom};
      } else if (overlap.top == piece.top && overlap.bottom == piece.bottom) {
        first = {piece.left, piece.top, overlap.left, piece.bottom};
        second = {overlap.right, piece.top, piece.right, piece.bottom};
      } else {
        ++k;
        continue;
      }
      if (first.IsEmpty()) std::swap(first, second);
      if (first.IsEmpty()) {
        piece = pieces[--count];
      } else if (second.IsEmpty()) {
        piece = first;
      } else if (count < kMostPieces) {
        piece = first;
        pieces[count++] = second;
      } else {
        ++k;
      }
    }
    if (count == 0) return {};
  }
  PixelBox rest = pieces[0];
  for (int k = 1; k < count; ++k) rest = Bounding(rest, pieces[k]);
  return rest;
}

}  // namespace fm
