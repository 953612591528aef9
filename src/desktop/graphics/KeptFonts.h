// The glyphs and metrics that the fonts have given, kept in a file between runs, so that a start which asks nothing
// new opens no font at all: the font library, its shaper and their tables stay out of memory, and out of the time to
// start. The fonts are opened the first time that something is asked which the file does not hold, and each new answer
// is added to its end at once. The file is found by what the font files hold: other fonts, another version of the
// font library or of this format start it afresh. Whatever goes wrong here costs only time: a damaged part and all that
// follows it is asked of the fonts again, a file that is far too large or not a file at all is replaced, and one that
// cannot be written keeps its answers for this run only. It is never written through a link, and is added to only
// while it is a regular file of the user's own with no other name: otherwise a fresh one takes its place. Several games
// may add to one file at once: each adds whole records at its real end, and none cuts off what another added.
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

  enum class Opening { kOurs, kNotOurs, kCannot };
  enum class Adding { kDone, kFailed, kReplaced, kFull };

  // Takes in the sound records of the file.
  void Load();
  // Of a record that IsSound passed.
  void TakeRecord(Kind kind, std::string_view payload);
  Fonts& Open();
  // What is asked of the fonts together with `character`: the digits and the foreseen letters go together.
  std::u32string AlongWith(char32_t character) const;
  // Asks the fonts for one glyph and keeps it; false when the file has it already or it was made in this run.
  bool KeepGlyph(char32_t character, int pixelSize, int outline, const GlyphImage* asked = nullptr);
  // One record, added to the file's end in one write.
  void Keep(Kind kind, std::string_view payload);
  // Adds a record to the file that stands at the path, opening it first or starting it afresh as needed.
  bool Add(std::string_view record);
  // Adds it under the file's lock, after what other runs added and in place of a part of a record left at the end.
  Adding AddAtEnd(std::string_view record);
  // Opens the file to add to when it is a file of these fonts and ours to add to; kNotOurs when a link, something other
  // than a regular file, a file that has another name or owner or holds other fonts stands in its place, or nothing
  // does, which may all be replaced.
  Opening OpenOurs();
  // Starts the file again with its header alone, and opens it.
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

  // The file that was read, kept open until records are added, and where its sound records end.
  int loaded_ = -1;
  std::uint64_t loadedLength_ = 0;
  // The file that records are added to, and where the sound records known in it end.
  int descriptor_ = -1;
  std::uint64_t length_ = 0;
  // Set once a write has failed: nothing more is written in this run.
  bool failed_ = false;
};

}  // namespace fm
