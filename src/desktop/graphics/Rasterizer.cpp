#include "desktop/graphics/Rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "desktop/graphics/DesktopGraphics.h"
#include "desktop/graphics/SpanKernels.h"
#include "engine/core/Numeric.h"

namespace fm {
namespace {

// The first pixel whose centre is not before `edge`. Edges snap to 256ths of a pixel first, so that quads which meet
// agree on the pixel between them despite rounding.
int FirstPixel(double edge) {
  // In whole 256ths, s = floor(edge * 256 + 0.5), the answer is ceil((s - 128) / 256), worked out on integers: floor
  // and ceil of a double are calls without SSE4.1, and every quad of every frame needs eight of these.
  const double scaled = edge * 256 + 0.5;
  if (!(scaled >= 129)) return 0;
  if (scaled >= (kMaxPixelSide + 1) * 256.0) return kMaxPixelSide;
  const auto units = static_cast<std::int64_t>(scaled);
  return static_cast<int>(std::min<std::int64_t>((units + 127) >> 8, kMaxPixelSide));
}

PixelBox ToBox(const Rect& rect) {
  return {FirstPixel(rect.min.x), FirstPixel(rect.min.y), FirstPixel(rect.max.x), FirstPixel(rect.max.y)};
}

// Narrows a row's pixels to those whose centre x has `start + slope * x` between 0 and 1.
void NarrowToUnit(double start, double slope, int& left, int& right) {
  if (slope == 0) {
    if (start < 0 || start >= 1) right = left;
    return;
  }
  const double atZero = -start / slope;
  const double atOne = (1 - start) / slope;
  left = std::max(left, FirstPixel(std::min(atZero, atOne)));
  right = std::min(right, FirstPixel(std::max(atZero, atOne)));
}

// The bound keeps a step times a row's length within 64 bits.
std::int64_t ToFixed(double texels) {
  return SaturatingCast<std::int64_t>(std::clamp(texels, -1e7, 1e7) * (1 << kFractionBits));
}

}  // namespace

SoftwareTexture::SoftwareTexture(PixelSize size, TextureLedger& ledger)
    : size_(size), ledger_(ledger), revision_(++ledger.revisions) {
  ledger_.textures.push_back(this);
}

SoftwareTexture::~SoftwareTexture() {
  std::vector<SoftwareTexture*>& textures = ledger_.textures;
  const auto place = std::ranges::find(textures, this);
  *place = textures.back();
  textures.pop_back();
}

void SoftwareTexture::FindColumns() const {
  if (columnsRevision_ == revision_) return;
  columns_.resize(size_.height);
  opaque_.resize(size_.height);
  std::vector<Pixel> scratch(pixels_.empty() ? size_.width + 1 : 0);
  for (int y = 0; y < size_.height; ++y) {
    const Pixel* row = Row(y, 0, size_.width, scratch.data());
    int first = 0, end = size_.width;
    while (first < end && row[first] == 0) ++first;
    while (end > first && row[end - 1] == 0) --end;
    const auto pack = [](Columns columns) {
      static_assert(kMaxPixelSide <= std::numeric_limits<std::uint16_t>::max());
      return PackedColumns{static_cast<std::uint16_t>(columns.first), static_cast<std::uint16_t>(columns.end)};
    };
    columns_[y] = pack(first < end ? Columns{first, end} : Columns{size_.width, 0});
    Columns longest{size_.width, 0};
    for (int x = first; x < end;) {
      const int start = x;
      while (x < end && row[x] >> 24 == 255) ++x;
      if (x - start > longest.end - longest.first) longest = {start, x};
      while (x < end && row[x] >> 24 != 255) ++x;
    }
    opaque_[y] = pack(longest);
  }
  columnsRevision_ = revision_;
}

void SoftwareTexture::Update(int x, int y, const Bitmap& bitmap) {
  if (!FitsInto(size_, x, y, bitmap)) return;
  Expand();
  std::vector<std::uint8_t>().swap(narrow_);
  std::vector<std::uint16_t>().swap(wide_);
  std::vector<Pixel>().swap(palette_);
  std::vector<std::uint32_t>().swap(rowStarts_);
  std::vector<Pixel>().swap(escapes_);
  std::vector<std::uint16_t>().swap(escapeColumns_);
  std::vector<std::uint32_t>().swap(rowEscapes_);
  WritePixels(bitmap, &pixels_[y * size_.width + x], size_.width);
  revision_ = ++ledger_.revisions;
  // A picture comes whole, or in bands of whole rows from the top down.
  const bool follows = x == 0 && bitmap.width == size_.width && (y == 0 || y == filledRows_);
  filledRows_ = follows ? y + bitmap.height : -1;
  if (filledRows_ == size_.height && Compact()) Release();
}

void SoftwareTexture::Expand() const {
  if (IsFull()) return;
  pixels_.assign(static_cast<std::size_t>(size_.width) * (size_.height + 1) + 1, 0);
  Decode(pixels_.data());
}

bool SoftwareTexture::Compact() const {
  if (IsCompact()) return true;
  if (!IsFull()) return false;
  // Only the texels between each row's clear ends are kept, which the columns tell.
  FindColumns();
  const auto eachKept = [&](const auto& visit) {
    for (int y = 0; y < size_.height; ++y) {
      const Columns columns = ColumnsOf(y);
      const Pixel* row = &pixels_[static_cast<std::size_t>(y) * size_.width];
      for (int x = columns.first; x < columns.end; ++x) visit(y, x, row[x]);
    }
  };
  // The colours, by their index plus one, in a table of open addresses kept at most half full, and how many texels
  // have each. Gathered first and looked up again after, so that no more than the compact form is ever held beside
  // the full one. Most texels are the colour of the one before.
  int bits = 8;
  std::vector<Pixel> keys(std::size_t{1} << bits);
  std::vector<std::uint32_t> places(keys.size());
  const auto slotOf = [&](Pixel color) {
    std::size_t slot = (color * 0x9e3779b1u) >> (32 - bits);
    while (places[slot] != 0 && keys[slot] != color) slot = (slot + 1) & (keys.size() - 1);
    return slot;
  };
  constexpr std::size_t kMostColors = std::size_t{1} << 16;
  std::vector<Pixel> palette;
  std::vector<std::uint32_t> counts;
  std::size_t kept = 0;
  std::uint32_t last = 0;
  Pixel lastColor = 0;
  bool tooMany = false;
  eachKept([&](int, int, Pixel color) {
    if (tooMany) return;
    if (kept++ > 0 && color == lastColor) {
      ++counts[last];
      return;
    }
    lastColor = color;
    const std::size_t slot = slotOf(color);
    if (places[slot] != 0) {
      last = places[slot] - 1;
      ++counts[last];
      return;
    }
    if (palette.size() == kMostColors) {
      tooMany = true;
      return;
    }
    palette.push_back(color);
    counts.push_back(1);
    last = static_cast<std::uint32_t>(palette.size() - 1);
    keys[slot] = color;
    places[slot] = last + 1;
    if (2 * palette.size() <= keys.size()) return;
    ++bits;
    keys.assign(std::size_t{1} << bits, 0);
    places.assign(keys.size(), 0);
    for (std::size_t index = 0; index < palette.size(); ++index) {
      const std::size_t free = slotOf(palette[index]);
      keys[free] = palette[index];
      places[free] = static_cast<std::uint32_t>(index + 1);
    }
  });
  if (tooMany) return false;
  // Past 256 colours, the 255 commonest take a byte each and the others the byte kEscape and their colour in full,
  // where that takes less than two bytes a texel: an edge filtered from a few colours has many of its own.
  std::vector<std::uint16_t> order(palette.size());
  for (std::size_t index = 0; index < order.size(); ++index) order[index] = static_cast<std::uint16_t>(index);
  const std::size_t rows = static_cast<std::size_t>(size_.height) + 1;
  std::size_t escaped = 0;
  if (palette.size() > 256) {
    std::vector<std::uint16_t> commonest = order;
    std::ranges::partial_sort(commonest, commonest.begin() + kEscape,
                              [&](std::uint16_t a, std::uint16_t b) { return counts[a] > counts[b]; });
    escaped = kept;
    for (int index = 0; index < kEscape; ++index) escaped -= counts[commonest[index]];
    if (kept + 6 * escaped + 4 * rows < 2 * kept) {
      std::ranges::fill(order, kEscape);
      // The escape's own entry is never shown: escaped texels are written over it.
      std::vector<Pixel> common(kEscape + 1);
      for (int index = 0; index < kEscape; ++index) {
        order[commonest[index]] = static_cast<std::uint16_t>(index);
        common[index] = palette[commonest[index]];
      }
      palette = std::move(common);
    } else {
      escaped = 0;
    }
  }
  // A picture of nearly as many colours as texels would save little, and cost its reads for that.
  const std::size_t bytes = (palette.size() <= 256 ? 1 : 2) * kept + 4 * (palette.size() + rows) + 6 * escaped;
  if (bytes > 3 * static_cast<std::size_t>(Texels())) return false;
  rowStarts_.reserve(rows);
  if (escaped > 0) {
    escapes_.reserve(escaped);
    escapeColumns_.reserve(escaped);
    rowEscapes_.reserve(rows);
  }
  const auto fill = [&](auto& indices) {
    using Index = typename std::remove_reference_t<decltype(indices)>::value_type;
    indices.reserve(kept);
    int lastRow = -1;
    const auto startRows = [&](int until) {
      for (; lastRow < until; ++lastRow) {
        rowStarts_.push_back(static_cast<std::uint32_t>(indices.size()));
        if (escaped > 0) rowEscapes_.push_back(static_cast<std::uint32_t>(escapes_.size()));
      }
    };
    Index lastIndex = 0;
    eachKept([&](int y, int x, Pixel color) {
      startRows(y);
      if (indices.empty() || color != lastColor) lastIndex = static_cast<Index>(order[places[slotOf(color)] - 1]);
      lastColor = color;
      indices.push_back(lastIndex);
      if (escaped > 0 && lastIndex == kEscape) {
        escapes_.push_back(color);
        escapeColumns_.push_back(static_cast<std::uint16_t>(x));
      }
    });
    startRows(size_.height);
  };
  if (palette.size() <= 256) {
    fill(narrow_);
  } else {
    fill(wide_);
  }
  palette.shrink_to_fit();
  palette_ = std::move(palette);
  return true;
}

void SoftwareTexture::Release() const {
  if (IsCompact()) std::vector<Pixel>().swap(pixels_);
}

void SoftwareTexture::Decode(Pixel* texels) const {
  for (int y = 0; y < size_.height; ++y) DecodeRow(y, 0, size_.width, texels + std::ptrdiff_t{y} * size_.width);
}

void SoftwareTexture::DecodeRow(int row, int from, int to, Pixel* scratch) const {
  if (!IsCompact()) return std::fill(scratch + from, scratch + to, Pixel{0});
  // Clear before the row's first kept texel and after its last, through the palette between.
  const Columns columns = ColumnsOf(row);
  const int left = std::clamp(columns.first, from, to);
  const int right = std::clamp(columns.end, left, to);
  std::fill(scratch + from, scratch + left, Pixel{0});
  const auto look = [&](const auto& indices) {
    const auto* kept = indices.data() + rowStarts_[row];
    for (int x = left; x < right; ++x) scratch[x] = palette_[kept[x - columns.first]];
  };
  if (wide_.empty()) {
    look(narrow_);
  } else {
    look(wide_);
  }
  std::fill(scratch + right, scratch + to, Pixel{0});
  if (rowEscapes_.empty()) return;
  // Then the row's escaped texels over their placeholders, from the first at `from` or after.
  const std::uint16_t* escapeColumns = escapeColumns_.data();
  const std::uint16_t* last = escapeColumns + rowEscapes_[row + 1];
  for (const std::uint16_t* escape = std::lower_bound(escapeColumns + rowEscapes_[row], last, from);
       escape != last && *escape < to; ++escape) {
    scratch[*escape] = escapes_[escape - escapeColumns];
  }
}

const Pixel* SoftwareTexture::Row(int row, int first, int end, Pixel* scratch) const {
  if (IsFull()) return pixels_.data() + std::ptrdiff_t{row} * size_.width;
  const int from = std::max(first, 0);
  DecodeRow(row, from, std::max(from, std::min(end, size_.width)), scratch);
  if (end > size_.width) scratch[size_.width] = 0;
  return scratch;
}

std::int64_t SoftwareTexture::Bytes() const {
  const auto bytes = [](const auto& held) { return static_cast<std::int64_t>(held.capacity() * sizeof(held[0])); };
  return bytes(pixels_) + bytes(narrow_) + bytes(wide_) + bytes(palette_) + bytes(rowStarts_) + bytes(escapes_) +
         bytes(escapeColumns_) + bytes(rowEscapes_);
}

std::vector<Pixel> SoftwareTexture::Copy() const {
  if (IsFull()) return {pixels_.begin(), pixels_.begin() + Texels()};
  std::vector<Pixel> texels(static_cast<std::size_t>(Texels()));
  Decode(texels.data());
  return texels;
}

RasterQuad::RasterQuad(const Quad& quad)
    : tint_(ToPixel(quad.color)),
      upright_(quad.placement.xAxis.y == 0 && quad.placement.yAxis.x == 0),
      texture_(static_cast<const SoftwareTexture*>(quad.texture)) {
  if (texture_) texture_->FindColumns();
  const std::optional<Transform> toUnit = quad.placement.Inverse();
  // One flattened to a line covers no pixel.
  if (toUnit) box_ = ToBox(quad.placement.Bounds({{0, 0}, {1, 1}})).Intersection(ToBox(quad.clip));
  toUnit_ = toUnit.value_or(Transform{});
  const Vec2 texels = texture_ ? Vec2::FromInts(texture_->Size().width, texture_->Size().height) : Vec2();
  first_ = quad.source.min * texels - Vec2{0.5f, 0.5f};
  extent_ = quad.source.Size() * texels;
  stepX_ = ToFixed(extent_.x * toUnit_.xAxis.x);
  stepY_ = ToFixed(extent_.y * toUnit_.xAxis.y);
  Prepare();
}

void RasterQuad::Prepare() const {
  // Turned spans read the rows of every pixel from the full form.
  if (!texture_ || !Turned()) return;
  texture_->Expand();
  texture_->Uses().turned = true;
}

void RasterQuad::Draw(const PixelBox& area, Pixel* target, int targetWidth) const {
  const PixelBox box = box_.Intersection(area);
  if (box.IsEmpty() || tint_ == 0) return;
  if (texture_) {
    // Not added atomically, which would cost more than the rest of a small area: threads that draw the same texture
    // at once may lose some of each other's, and the count only tells which textures are drawn much.
    std::atomic<std::int64_t>& pixels = texture_->Uses().pixels;
    pixels.store(pixels.load(std::memory_order_relaxed) + std::int64_t{box.right - box.left} * (box.bottom - box.top),
                 std::memory_order_relaxed);
  }
  const TexelPoint step{stepX_, stepY_};
  // Half a filter step more, so that a texel that sits on a pixel is not blurred by a rounding error.
  constexpr double kRounding = 0.5 / 256;
  // Upright or only mirrored, every row starts at the same place across the texture.
  const bool sameColumns = toUnit_.yAxis.x == 0;
  const SpanDrawer level = levelSpans.load(std::memory_order_relaxed);
  const SpanDrawer turned = turnedSpans.load(std::memory_order_relaxed);
  const std::int64_t firstColumn = texture_ ? ToFixed(first_.x + extent_.x * double{toUnit_.origin.x} + kRounding) : 0;
  for (int y = box.top; y < box.bottom; ++y) {
    // Where the screen's left edge, at this row's centre, falls in the unit square.
    const double u = toUnit_.origin.x + toUnit_.yAxis.x * (y + 0.5);
    const double v = toUnit_.origin.y + toUnit_.yAxis.y * (y + 0.5);
    int left = box.left;
    int right = box.right;
    if (!upright_) {
      NarrowToUnit(u, toUnit_.xAxis.x, left, right);
      NarrowToUnit(v, toUnit_.xAxis.y, left, right);
      if (left >= right) continue;
    }
    Pixel* row = target + std::ptrdiff_t{y} * targetWidth;
    if (!texture_) {
      FillSpan(tint_, row + left, row + right);
      continue;
    }
    const TexelPoint at{
        (sameColumns ? firstColumn : ToFixed(first_.x + extent_.x * u + kRounding)) + step.x / 2 + step.x * left,
        ToFixed(first_.y + extent_.y * v + kRounding) + step.y / 2 + step.y * left};
    (step.y == 0 ? level : turned)(*texture_, at, step, tint_, row + left, row + right);
  }
}

bool RasterQuad::Hides(const PixelBox& area) const {
  // Upright, so that a row's pixels take the same texel columns as every other's, and neither tinted nor faded.
  if (!upright_ || tint_ >> 24 != 255 || area.IsEmpty() || !box_.Contains(area)) return false;
  if (!texture_) return true;
  // The texels that the area's outermost pixels filter from, with one more on every side against rounding: a pixel
  // that filters only opaque texels is opaque, and is drawn over whatever was there.
  const auto texels = [](double a, double b, int size) {
    const double low = std::floor(std::min(a, b)) - 1, high = std::floor(std::max(a, b)) + 2;
    return SoftwareTexture::Columns{static_cast<int>(std::clamp(low, 0.0, size - 1.0)),
                                    static_cast<int>(std::clamp(high, 0.0, size - 1.0)) + 1};
  };
  const auto atX = [&](int x) { return first_.x + extent_.x * (toUnit_.origin.x + toUnit_.xAxis.x * (x + 0.5)); };
  const auto atY = [&](int y) { return first_.y + extent_.y * (toUnit_.origin.y + toUnit_.yAxis.y * (y + 0.5)); };
  const PixelSize size = texture_->Size();
  const SoftwareTexture::Columns columns = texels(atX(area.left), atX(area.right - 1), size.width);
  const SoftwareTexture::Columns rows = texels(atY(area.top), atY(area.bottom - 1), size.height);
  for (int row = rows.first; row < rows.end; ++row) {
    const SoftwareTexture::Columns opaque = texture_->OpaqueOf(row);
    if (opaque.first > columns.first || opaque.end < columns.end) return false;
  }
  return true;
}

}  // namespace fm
