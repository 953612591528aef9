// A picture that the software renderer draws from, in one of two forms.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "desktop/graphics/HashIndex.h"
#include "desktop/graphics/Pixels.h"

namespace fm {

class SoftwareTexture;

// The textures of one Graphics, with a count of the changes to all of them.
struct TextureLedger {
  std::uint64_t revisions = 0;
  std::vector<SoftwareTexture*> textures;
};

// Held in full, four bytes a texel, or compact: an index of one or two bytes a texel into a palette of its colours,
// which every picture of the park allows, or of one byte where most of its texels take few colours. A picture filled
// whole is made compact; drawing upright takes its rows from either form, and the Graphics keeps in full those that are
// drawn often, and every one that is drawn turned. Until it is first changed it holds neither, and every texel is
// clear: a frame makes the textures of all its new pictures before it fills any.
class SoftwareTexture final : public Texture {
 public:
  explicit SoftwareTexture(PixelSize size, TextureLedger& ledger);
  ~SoftwareTexture() override;
  SoftwareTexture(const SoftwareTexture&) = delete;
  SoftwareTexture& operator=(const SoftwareTexture&) = delete;

  void Update(int x, int y, const Bitmap& bitmap) override;

  PixelSize Size() const { return size_; }
  std::int64_t Texels() const { return std::int64_t{size_.width} * size_.height; }
  // No other texture, and no other content of this one, has the same. Either form has the same revision.
  std::uint64_t Revision() const { return revision_; }

  // Whether it is held in full, and its texels then, row after row; null when it is not.
  bool IsFull() const { return !pixels_.empty(); }
  const Pixel* Pixels() const { return pixels_.empty() ? nullptr : pixels_.data(); }
  bool IsCompact() const { return !rowStarts_.empty(); }
  // Both change the form, never the texels, and must not run while it is drawn. Compact answers false for a picture
  // of more colours than two bytes can tell apart, or of so many that the compact form would save little, which
  // stays in full; either keeps a compact form already made.
  void Expand();
  bool Compact();
  // Lets go of the full form where a compact one is kept.
  void Release();
  // Texels [first, end) of a row, with the clear one past the last at `size.width`: from the full form, or written
  // into `scratch` at the same places.
  const Pixel* Row(int row, int first, int end, Pixel* scratch) const {
    return IsFull() ? pixels_.data() + std::ptrdiff_t{row} * size_.width : CompactRow(row, first, end, scratch);
  }
  // The bytes that it holds in either form.
  std::int64_t Bytes() const;
  // All of its texels in full, whichever form holds them.
  std::vector<Pixel> Copy() const;

  // In each row, from the first texel that is not clear to past the last; an empty range when all are.
  struct Columns {
    int first;
    int end;
  };
  // Brings the rows' columns up to date after a change, which must happen on one thread at a time.
  void FindColumns();
  Columns ColumnsOf(int row) const { return {columns_[row].first, columns_[row].end}; }
  // In each row, the longest run of opaque texels; brought up to date with the columns.
  Columns OpaqueOf(int row) const { return {opaque_[row].first, opaque_[row].end}; }

  // How it is drawn, which the Graphics counts to choose its form. Drawing threads add the pixels drawn from it.
  struct Use {
    std::atomic<std::int64_t> pixels = 0;
    // The last frame in which it was drawn over at least a sixteenth of its texels, and the frames until then in which
    // it was, one after another.
    std::uint64_t lastDense = 0;
    int denseInARow = 0;
    // Whether a quad of this frame is turned, and takes it in full.
    bool turned = false;
  };
  Use& Uses() { return use_; }

 private:
  // Writes all of its texels from the compact form, or clear ones where it has none; or a row's [from, to).
  void Decode(Pixel* texels) const;
  void DecodeRow(int row, int from, int to, Pixel* scratch) const;
  // Row, from the compact form: out of line, as decoding costs far more than the call.
  const Pixel* CompactRow(int row, int first, int end, Pixel* scratch) const;

  // The steps of making it compact. The kept texels' colours in the order first met, how many texels have each, and
  // an index of them; where each is in the palette, in the order met or, once the rare ones are escaped, its index
  // among the commonest or kEscape; and the palette where it is not the colours met.
  struct Colors {
    std::vector<Pixel> met;
    std::vector<std::uint32_t> counts;
    HashIndex<Pixel> places;
    std::vector<std::uint16_t> order;
    std::vector<Pixel> common;
    std::size_t kept = 0;

    std::vector<Pixel>& Palette() { return common.empty() ? met : common; }
    const std::vector<Pixel>& Palette() const { return common.empty() ? met : common; }
  };
  // Calls visit(y, x, texel) for every texel between the clear ends of its row, row after row.
  template <typename Visit>
  void EachKept(const Visit& visit) const;
  // None where there are more colours than two bytes tell apart.
  std::optional<Colors> CountColors() const;
  // Answers how many texels are escaped, none where that would not save room.
  std::size_t EscapeRareColors(Colors& colors, std::size_t rows) const;
  void WriteIndices(const Colors& colors, std::size_t escaped);

  PixelSize size_;
  TextureLedger& ledger_;
  std::uint64_t revision_;
  // One more row, and one more texel, than the texture has, all clear: for the neighbours of the last texels, which
  // the filter mixes in at nothing.
  std::vector<Pixel> pixels_;
  // The texels between each row's clear ends, the row's first at rowStarts_: in one of the two, as the palette has at
  // most 256 colours or more. Where it has more, the commonest 255 may take a byte, and the others kEscape, with their
  // colours and columns in order: each row's first is at rowEscapes_.
  static constexpr std::uint8_t kEscape = 255;
  std::vector<std::uint8_t> narrow_;
  std::vector<std::uint16_t> wide_;
  std::vector<Pixel> palette_;
  std::vector<std::uint32_t> rowStarts_;
  std::vector<Pixel> escapes_;
  std::vector<std::uint16_t> escapeColumns_;
  std::vector<std::uint32_t> rowEscapes_;
  // The rows filled whole so far from the top, one update after another; once all are, it is made compact.
  int filledRows_ = 0;
  // Held in 16 bits, as no texture is wider: every texture keeps two for each row.
  struct PackedColumns {
    std::uint16_t first;
    std::uint16_t end;
  };
  std::vector<PackedColumns> columns_;
  std::vector<PackedColumns> opaque_;
  std::uint64_t columnsRevision_ = 0;
  Use use_;
};

// After a frame, holds in full the ledger's textures that are drawn much, and lets the others go back to compact; makes
// none full unless `mayExpand`.
void ChooseForms(TextureLedger& ledger, std::uint64_t frame, bool mayExpand);

}  // namespace fm
