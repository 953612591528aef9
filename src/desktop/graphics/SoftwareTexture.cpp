#include "desktop/graphics/SoftwareTexture.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "desktop/graphics/DesktopGraphics.h"

namespace fm {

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

void SoftwareTexture::FindColumns() {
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

void SoftwareTexture::Expand() {
  if (IsFull()) return;
  pixels_.assign(static_cast<std::size_t>(size_.width) * (size_.height + 1) + 1, 0);
  Decode(pixels_.data());
}

bool SoftwareTexture::Compact() {
  if (IsCompact()) return true;
  if (!IsFull()) return false;
  // Only the texels between each row's clear ends are kept, which the columns tell.
  FindColumns();
  std::optional<Colors> colors = CountColors();
  if (!colors) return false;
  const std::size_t rows = static_cast<std::size_t>(size_.height) + 1;
  const std::size_t escaped = EscapeRareColors(*colors, rows);
  // A picture of nearly as many colours as texels would save little, and cost its reads for that.
  const std::size_t colorCount = colors->Palette().size();
  const std::size_t bytes = (colorCount <= 256 ? 1 : 2) * colors->kept + 4 * (colorCount + rows) + 6 * escaped;
  if (bytes > 3 * static_cast<std::size_t>(Texels())) return false;
  WriteIndices(*colors, escaped);
  palette_ = std::move(colors->Palette());
  palette_.shrink_to_fit();
  return true;
}

template <typename Visit>
void SoftwareTexture::EachKept(const Visit& visit) const {
  for (int y = 0; y < size_.height; ++y) {
    const Columns columns = ColumnsOf(y);
    const Pixel* row = &pixels_[static_cast<std::size_t>(y) * size_.width];
    for (int x = columns.first; x < columns.end; ++x) visit(y, x, row[x]);
  }
}

std::optional<SoftwareTexture::Colors> SoftwareTexture::CountColors() const {
  // Gathered first and looked up again as the indices are written, so that no more than the compact form is ever held
  // beside the full one. Most texels are the colour of the one before.
  constexpr std::size_t kMostColors = std::size_t{1} << 16;
  Colors colors;
  colors.places.Clear(128);
  std::uint32_t last = 0;
  Pixel lastColor = 0;
  bool tooMany = false;
  EachKept([&](int, int, Pixel color) {
    if (tooMany) return;
    if (colors.kept++ > 0 && color == lastColor) {
      ++colors.counts[last];
      return;
    }
    lastColor = color;
    const auto place = static_cast<std::uint32_t>(colors.met.size());
    colors.met.push_back(color);
    last = colors.places.Add(place, colors.met);
    if (last != place) {
      colors.met.pop_back();
      ++colors.counts[last];
    } else if (colors.met.size() > kMostColors) {
      tooMany = true;
    } else {
      colors.counts.push_back(1);
    }
  });
  if (tooMany) return std::nullopt;
  colors.order.resize(colors.met.size());
  for (std::size_t index = 0; index < colors.order.size(); ++index) {
    colors.order[index] = static_cast<std::uint16_t>(index);
  }
  return colors;
}

std::size_t SoftwareTexture::EscapeRareColors(Colors& colors, std::size_t rows) const {
  // Past 256 colours, the 255 commonest take a byte each and the others the byte kEscape and their colour in full,
  // where that takes less than two bytes a texel: an edge filtered from a few colours has many of its own.
  if (colors.met.size() <= 256) return 0;
  std::vector<std::uint16_t> commonest = colors.order;
  std::ranges::partial_sort(commonest, commonest.begin() + kEscape,
                            [&](std::uint16_t a, std::uint16_t b) { return colors.counts[a] > colors.counts[b]; });
  std::size_t escaped = colors.kept;
  for (int index = 0; index < kEscape; ++index) escaped -= colors.counts[commonest[index]];
  if (colors.kept + 6 * escaped + 4 * rows >= 2 * colors.kept) return 0;
  std::ranges::fill(colors.order, kEscape);
  // The escape's own entry is never shown: escaped texels are written over it.
  colors.common.assign(kEscape + 1, 0);
  for (int index = 0; index < kEscape; ++index) {
    colors.order[commonest[index]] = static_cast<std::uint16_t>(index);
    colors.common[index] = colors.met[commonest[index]];
  }
  return escaped;
}

void SoftwareTexture::WriteIndices(const Colors& colors, std::size_t escaped) {
  const std::size_t rows = static_cast<std::size_t>(size_.height) + 1;
  rowStarts_.reserve(rows);
  if (escaped > 0) {
    escapes_.reserve(escaped);
    escapeColumns_.reserve(escaped);
    rowEscapes_.reserve(rows);
  }
  const auto fill = [&](auto& indices) {
    using Index = typename std::remove_reference_t<decltype(indices)>::value_type;
    indices.reserve(colors.kept);
    int lastRow = -1;
    const auto startRows = [&](int until) {
      for (; lastRow < until; ++lastRow) {
        rowStarts_.push_back(static_cast<std::uint32_t>(indices.size()));
        if (escaped > 0) rowEscapes_.push_back(static_cast<std::uint32_t>(escapes_.size()));
      }
    };
    Index lastIndex = 0;
    Pixel lastColor = 0;
    EachKept([&](int y, int x, Pixel color) {
      startRows(y);
      if (indices.empty() || color != lastColor)
        lastIndex = static_cast<Index>(colors.order[colors.places.Find(color, colors.met)]);
      lastColor = color;
      indices.push_back(lastIndex);
      if (escaped > 0 && lastIndex == kEscape) {
        escapes_.push_back(color);
        escapeColumns_.push_back(static_cast<std::uint16_t>(x));
      }
    });
    startRows(size_.height);
  };
  if (colors.Palette().size() <= 256) {
    fill(narrow_);
  } else {
    fill(wide_);
  }
}

void SoftwareTexture::Release() {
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

const Pixel* SoftwareTexture::CompactRow(int row, int first, int end, Pixel* scratch) const {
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

void ChooseForms(TextureLedger& ledger, std::uint64_t frame, bool mayExpand) {
  // A texture drawn in two frames running, each time over at least a sixteenth of its size in pixels, is held in full
  // while that fits, the densest first: the idle park's breathing animals, walking visitors and glowing buttons are,
  // the ground that they cross stays compact. One that has not been drawn so for half a second goes back to its
  // compact form, unless a turned quad draws it, which makes it full itself. None is made full for being drawn so
  // when `mayExpand` is false, after a frame that drew a good part of the screen again, such as each of the launch's
  // first frames, which draw every picture whole behind the loader's fade: those that change little after would hold
  // the room until then.
  constexpr std::int64_t kDensity = 16;
  constexpr std::int64_t kMostTexelsInFull = std::int64_t{128} * 1024;
  constexpr std::uint64_t kFramesSparse = 30;
  constexpr int kFramesInARow = 2;
  struct Candidate {
    SoftwareTexture* texture;
    std::int64_t pixels;
  };
  std::vector<Candidate> candidates;
  std::int64_t inFull = 0;
  for (SoftwareTexture* texture : ledger.textures) {
    SoftwareTexture::Use& use = texture->Uses();
    const std::int64_t pixels = use.pixels.exchange(0, std::memory_order_relaxed);
    const bool dense = pixels > 0 && pixels * kDensity >= texture->Texels();
    if (dense) {
      use.denseInARow = use.lastDense + 1 == frame ? use.denseInARow + 1 : 1;
      use.lastDense = frame;
    }
    const bool turned = std::exchange(use.turned, false);
    if (!texture->IsCompact()) continue;
    if (texture->IsFull() && !turned && frame - use.lastDense >= kFramesSparse) texture->Release();
    if (texture->IsFull()) {
      inFull += texture->Texels();
    } else if (dense && use.denseInARow >= kFramesInARow) {
      candidates.push_back({texture, pixels});
    }
  }
  if (!mayExpand) return;
  // By pixels drawn for each texel held. The products stay well within 64 bits.
  std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
    return a.pixels * b.texture->Texels() > b.pixels * a.texture->Texels();
  });
  for (const Candidate& candidate : candidates) {
    if (inFull + candidate.texture->Texels() > kMostTexelsInFull) continue;
    candidate.texture->Expand();
    inFull += candidate.texture->Texels();
  }
}

}  // namespace fm
