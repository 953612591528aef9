// The glyphs and metrics that the fonts have given, kept in a file between runs, so that a start which asks nothing
// new opens no font at all: the font library, its shaper and their tables stay out of memory, and out of the time to
// start. The fonts are opened the first time that something is asked which the file does not hold, and each new answer
// is added to its end at once. The file is found by what the font files hold: other fonts, another version of the
// font library or of this format start it afresh. Whatever goes wrong here costs only time: a damaged part and all that
// follows it is asked of the fonts again, a file that is far too large or not a file at all is replaced, and one that
// cannot be written keeps its answers for this run only. It is never written through a link.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/platform/Fonts.h"

namespace fm {

class KeptFonts final : public Fonts {
 public:
  // Raised whenever the records' layout changes.
  static constexpr std::uint32_t kFormatVersion = 1;
  // Past this, the file starts afresh with what is asked from then on. A larger one is not read.
  static constexpr std::uint64_t kDefaultBound = 4 << 20;

  using Opener = std::function<std::unique_ptr<Fonts>()>;
  // `key` names the fonts that `open` makes, with the version of whatever draws their glyphs.
  KeptFonts(std::string path, std::uint64_t key, Opener open, std::uint64_t bound = kDefaultBound);
  ~KeptFonts() override;

  float Advance(char32_t character) override;
  float Kerning(char32_t left, char32_t right) override;
  GlyphImage Rasterize(char32_t character, int pixelSize, int outline) override;
  void Foresee(std::u32string_view text) override;
  void KeepForeseen(bool all) override;

  // Whether the fonts have been opened, for the tests.
  bool Opened() const { return fonts_ != nullptr; }

 private:
  enum class Kind : std::uint32_t { Advance = 1, Kerning = 2, Glyph = 3 };

  // Takes in the sound records of the file.
  void Load();
  bool TakeRecord(Kind kind, std::string_view payload);
  Fonts& Open();
  // What is asked of the fonts together with `character`: the digits and the foreseen letters go together.
  std::u32string AlongWith(char32_t character) const;
  // Asks the fonts for one glyph and keeps it; false when the file has it already or it was made in this run.
  bool KeepGlyph(char32_t character, int pixelSize, int outline, const GlyphImage* asked = nullptr);
  // Opens the file to add to, unless a link or something other than a file stands in its place.
  bool OpenForAppending();
  // One record, added to the file's end in one write.
  void Keep(Kind kind, std::string_view payload);
  // Starts the file again with its header alone.
  bool Restart();

  std::string path_;
  std::uint64_t key_;
  Opener open_;
  std::uint64_t bound_;
  std::unique_ptr<Fonts> fonts_;

  // The characters of the texts foreseen, the pairs in which they stand, and those that they end in. A digit stands
  // for all ten.
  std::u32string foreseen_;
  std::unordered_set<std::uint64_t> foreseenPairs_;
  std::u32string endings_;
  // The sizes, each with its outline, at which a digit or a foreseen letter was asked of the fonts in this run, and so
  // at which the others are still to be kept; and the frames since the fonts were last asked for what a frame showed.
  std::vector<std::pair<int, int>> foreseenSizes_;
  int quietFrames_ = 0;

  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, float> kernings_;
  // The file's bytes, which the glyphs' coverage is read from. A glyph made in this run is asked of the fonts again.
  std::string content_;
  struct KeptGlyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Where its coverage starts in `content_`, a byte for each pixel.
    std::size_t offset = 0;
  };
  std::unordered_map<std::uint64_t, KeptGlyph> glyphs_;
  // The glyphs added to the file in this run.
  std::unordered_set<std::uint64_t> madeHere_;

  // The file's length up to its last sound record, and whether it is ours to add to: not one of other fonts.
  std::uint64_t length_ = 0;
  bool appendable_ = false;
  int descriptor_ = -1;
  // Set once a write has failed: nothing more is written in this run.
  bool failed_ = false;
};

}  // namespace fm
