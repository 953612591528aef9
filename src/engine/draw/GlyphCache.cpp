#include "engine/draw/GlyphCache.h"

#include <algorithm>
#include <bit>

namespace fm {
namespace {

// Pages are as wide as ever, but only as tall as a few shelves: the whole park's text fills about a hundred rows, and a
// square page held four times that in pixels that stayed empty. A glyph taller than a page gets a page as tall as it
// needs. Both sides stay powers of two, so that a glyph's place, as a share of the page, is exact.
constexpr int kPageWidth = 512;
constexpr int kPageHeight = 128;
constexpr int kLargestGlyph = 512;
// The rows of all pages together, beyond which Trim starts afresh.
constexpr int kMostRows = 24 * 512;

int PageHeightFor(int glyphHeight) {
  return std::max(kPageHeight, static_cast<int>(std::bit_ceil(static_cast<unsigned>(glyphHeight))));
}

// Filtering reads just past a glyph's edge. It must find transparent white there, or the glyph gets a dark fringe.
Bitmap WithBorder(const Bitmap& ink) {
  Bitmap padded{ink.width + 2, ink.height + 2};
  padded.pixels.assign(static_cast<std::size_t>(padded.width) * padded.height * 4, 255);
  for (int y = 0; y < padded.height; ++y) {
    for (int x = 0; x < padded.width; ++x) {
      const bool inside = x > 0 && y > 0 && x <= ink.width && y <= ink.height;
      padded.pixels[(y * padded.width + x) * 4 + 3] = inside ? ink.pixels[((y - 1) * ink.width + x - 1) * 4 + 3] : 0;
    }
  }
  return padded;
}

}  // namespace

const GlyphCache::Glyph& GlyphCache::Get(char32_t character, int pixelSize, int outline) {
  const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint32_t>(pixelSize << 16 | outline);
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) entry->second = Pack(fonts_.Rasterize(character, pixelSize, outline));
  return entry->second;
}

GlyphCache::Glyph GlyphCache::Pack(const GlyphImage& image) {
  if (image.bitmap.pixels.empty()) return {};
  const Bitmap bitmap = WithBorder(image.bitmap);
  if (std::max(bitmap.width, bitmap.height) > kLargestGlyph) return {};

  if (x_ + bitmap.width > kPageWidth) {
    shelfTop_ += shelfHeight_;
    x_ = shelfHeight_ = 0;
  }
  if (pages_.empty() || shelfTop_ + bitmap.height > pageHeight_) {
    const int height = PageHeightFor(bitmap.height);
    std::unique_ptr<Texture> page = graphics_.CreateTexture({kPageWidth, height});
    if (!page) return {};
    pages_.push_back(std::move(page));
    pageHeight_ = height;
    rows_ += height;
    x_ = shelfTop_ = shelfHeight_ = 0;
  }
  pages_.back()->Update(x_, shelfTop_, bitmap);

  const Vec2 size = Vec2::FromInts(bitmap.width, bitmap.height);
  const Vec2 corner = Vec2::FromInts(x_, shelfTop_);
  const Vec2 lowerLeft = Vec2::FromInts(image.left - 1, image.top + 1 - bitmap.height);
  x_ += bitmap.width;
  shelfHeight_ = std::max(shelfHeight_, bitmap.height);
  const Vec2 texel{1.0f / kPageWidth, 1.0f / static_cast<float>(pageHeight_)};
  return {pages_.back().get(), {corner * texel, (corner + size) * texel}, {lowerLeft, lowerLeft + size}};
}

void GlyphCache::Clear() {
  glyphs_.clear();
  pages_.clear();
  rows_ = 0;
  ++round_;
}

void GlyphCache::Trim() {
  if (rows_ > kMostRows) Clear();
}

}  // namespace fm
