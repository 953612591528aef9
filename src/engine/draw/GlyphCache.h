// Rasterised glyphs, packed into a few large textures.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/platform/Fonts.h"

namespace fm {

class GlyphCache {
 public:
  struct Glyph {
    // None for a glyph without ink.
    const Texture* texture = nullptr;
    Rect source;
    // In pixels from the pen, y up.
    Rect bounds;
  };

  GlyphCache(Graphics& graphics, Fonts& fonts) : graphics_(graphics), fonts_(fonts) {}

  const Glyph& Get(char32_t character, int pixelSize, int outline);

  // Both invalidate the textures, so they belong between frames. Trim starts afresh when the cache has grown large.
  void Clear();
  void Trim();
  // Counts the fresh starts. What Get answers stays where it is until the next.
  std::uint64_t Round() const { return round_; }

 private:
  Glyph Pack(const GlyphImage& image);

  Graphics& graphics_;
  Fonts& fonts_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<std::unique_ptr<Texture>> pages_;
  // The rows of all pages together.
  int rows_ = 0;
  // The last page, which is filled shelf by shelf: its height and the next free place on it.
  int pageHeight_ = 0;
  int x_ = 0;
  int shelfTop_ = 0;
  int shelfHeight_ = 0;
  std::uint64_t round_ = 0;
};

}  // namespace fm
