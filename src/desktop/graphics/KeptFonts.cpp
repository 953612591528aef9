#include "desktop/graphics/KeptFonts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/graphics/ByteHash.h"
#include "engine/core/Files.h"

namespace fm {
namespace {

constexpr char kMagic[4] = {'F', 'M', 'G', 'L'};

struct FileHeader {
  char magic[4];
  std::uint32_t version;
  std::uint64_t key;
};
static_assert(sizeof(FileHeader) == 16);

// Each record is this, its payload, and the hash of both.
struct RecordHead {
  std::uint32_t kind;
  std::uint32_t size;
};

struct AdvanceRecord {
  std::uint32_t character;
  float advance;
};

struct KerningRecord {
  std::uint32_t left;
  std::uint32_t right;
  float kerning;
};

// Followed by the glyph's coverage, row by row.
struct GlyphRecord {
  std::uint32_t character;
  std::int32_t pixelSize;
  std::int32_t outline;
  std::int32_t left;
  std::int32_t top;
  std::int32_t width;
  std::int32_t height;
};

constexpr int kLargestSide = 4096;
// Sizes and outlines beyond this are asked of the fonts every time.
constexpr int kLargestParameter = 1 << 20;

std::optional<std::uint64_t> GlyphKey(char32_t character, int pixelSize, int outline) {
  if (character >= 1 << 21 || pixelSize < 0 || pixelSize >= kLargestParameter || outline < 0 ||
      outline >= kLargestParameter) {
    return std::nullopt;
  }
  return std::uint64_t{character} << 42 | std::uint64_t(pixelSize) << 21 | std::uint64_t(outline);
}

template <typename T>
void Put(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
T Get(std::string_view bytes, std::size_t at = 0) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

std::string HeaderFor(std::uint64_t key) {
  FileHeader header{{}, KeptFonts::kFormatVersion, key};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  std::string bytes;
  Put(bytes, header);
  return bytes;
}

// White with the coverage as alpha, as the fonts give every glyph; anything else is not kept.
bool IsKeepable(const GlyphImage& image) {
  const Bitmap& bitmap = image.bitmap;
  if (bitmap.width < 0 || bitmap.height < 0 || bitmap.width > kLargestSide || bitmap.height > kLargestSide ||
      bitmap.pixels.size() != std::size_t{4} * bitmap.width * bitmap.height) {
    return false;
  }
  for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
    if (bitmap.pixels[i] != 255 || bitmap.pixels[i + 1] != 255 || bitmap.pixels[i + 2] != 255) return false;
  }
  return true;
}

constexpr std::u32string_view kDigits = U"0123456789";

bool IsDigit(char32_t character) {
  return character >= U'0' && character <= U'9';
}

std::uint64_t PairKey(char32_t left, char32_t right) {
  return std::uint64_t{left} << 32 | right;
}

// A digit stands for all ten.
char32_t AsFirstDigit(char32_t character) {
  return IsDigit(character) ? U'0' : character;
}

// What stands in a word or a number, rather than after it.
bool IsWordCharacter(char32_t character) {
  return IsDigit(character) || (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
         character >= 0x80;
}

std::u32string DigitsFor(char32_t character) {
  return IsDigit(character) ? std::u32string(kDigits) : std::u32string(1, character);
}

}  // namespace

KeptFonts::KeptFonts(std::string path, std::uint64_t key, Opener open, std::uint64_t bound)
    : path_(std::move(path)), key_(key), open_(std::move(open)), bound_(bound) {
  Load();
}

KeptFonts::~KeptFonts() {
  if (descriptor_ >= 0) close(descriptor_);
}

void KeptFonts::Load() {
  // The bound is checked before anything is read, so that a file far too large costs what a missing one does.
  std::optional<std::string> content = path_.empty() ? std::nullopt : Files::Read(path_, bound_);
  if (!content || content->size() < sizeof(FileHeader)) return;
  const auto header = Get<FileHeader>(*content);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kFormatVersion || header.key != key_) {
    return;
  }
  content_ = std::move(*content);
  const std::string_view bytes = content_;
  std::size_t at = sizeof header;
  while (bytes.size() - at >= sizeof(RecordHead) + sizeof(std::uint64_t)) {
    const auto head = Get<RecordHead>(bytes, at);
    if (head.size > bytes.size() - at - sizeof head - sizeof(std::uint64_t)) break;
    const std::size_t end = at + sizeof head + head.size;
    if (Get<std::uint64_t>(bytes, end) != HashBytes(bytes.data() + at, end - at) ||
        !TakeRecord(static_cast<Kind>(head.kind), bytes.substr(at + sizeof head, head.size))) {
      break;
    }
    at = end + sizeof(std::uint64_t);
  }
  length_ = at;
  appendable_ = true;
}

bool KeptFonts::TakeRecord(Kind kind, std::string_view payload) {
  switch (kind) {
    case Kind::Advance: {
      if (payload.size() != sizeof(AdvanceRecord)) return false;
      const auto record = Get<AdvanceRecord>(payload);
      advances_[record.character] = record.advance;
      return true;
    }
    case Kind::Kerning: {
      if (payload.size() != sizeof(KerningRecord)) return false;
      const auto record = Get<KerningRecord>(payload);
      kernings_[std::uint64_t{record.left} << 32 | record.right] = record.kerning;
      return true;
    }
    case Kind::Glyph: {
      if (payload.size() < sizeof(GlyphRecord)) return false;
      const auto record = Get<GlyphRecord>(payload);
      const std::optional<std::uint64_t> key = GlyphKey(record.character, record.pixelSize, record.outline);
      if (!key || record.width < 0 || record.height < 0 || record.width > kLargestSide ||
          record.height > kLargestSide || (record.width == 0) != (record.height == 0) ||
          payload.size() != sizeof record + std::size_t{1} * record.width * record.height) {
        return false;
      }
      const std::size_t offset = static_cast<std::size_t>(payload.data() - content_.data()) + sizeof record;
      glyphs_[*key] = {record.left, record.top, record.width, record.height, offset};
      return true;
    }
  }
  return false;
}

// Numbers change from run to run, and with them the scale words that follow them. Whatever is asked of the fonts for a
// digit or a letter of those words is asked for all of them, so that the next run's numbers find theirs: metrics and
// the digits' glyphs at once, the letters' glyphs in quiet frames (KeepForeseen).
std::u32string KeptFonts::AlongWith(char32_t character) const {
  if (!IsDigit(character) && foreseen_.find(character) == std::u32string::npos) return {character};
  std::u32string all(kDigits);
  return all + foreseen_;
}

void KeptFonts::Foresee(std::u32string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!GlyphKey(text[i], 0, 0)) continue;
    if (!IsDigit(text[i]) && foreseen_.find(text[i]) == std::u32string::npos) foreseen_ += text[i];
    // As they are laid out: a blank ends the kerning.
    if (i > 0 && text[i - 1] > U' ' && text[i] > U' ') {
      foreseenPairs_.insert(PairKey(AsFirstDigit(text[i - 1]), AsFirstDigit(text[i])));
    }
  }
  if (!text.empty() && GlyphKey(text.back(), 0, 0) &&
      endings_.find(AsFirstDigit(text.back())) == std::u32string::npos) {
    endings_ += AsFirstDigit(text.back());
  }
}

float KeptFonts::Advance(char32_t character) {
  if (const auto kept = advances_.find(character); kept != advances_.end()) return kept->second;
  for (const char32_t asked : AlongWith(character)) {
    if (advances_.contains(asked)) continue;
    const float advance = Open().Advance(asked);
    advances_[asked] = advance;
    std::string payload;
    Put(payload, AdvanceRecord{asked, advance});
    Keep(Kind::Advance, payload);
  }
  return advances_[character];
}

float KeptFonts::Kerning(char32_t left, char32_t right) {
  if (const auto kept = kernings_.find(PairKey(left, right)); kept != kernings_.end()) return kept->second;
  const auto ask = [this](char32_t first, char32_t second) {
    for (const char32_t one : DigitsFor(first)) {
      for (const char32_t other : DigitsFor(second)) {
        if (kernings_.contains(PairKey(one, other))) continue;
        const float kerning = Open().Kerning(one, other);
        kernings_[PairKey(one, other)] = kerning;
        std::string payload;
        Put(payload, KerningRecord{one, other, kerning});
        Keep(Kind::Kerning, payload);
      }
    }
  };
  ask(left, right);
  if (foreseenPairs_.contains(PairKey(AsFirstDigit(left), AsFirstDigit(right)))) {
    for (const std::uint64_t pair : foreseenPairs_) ask(static_cast<char32_t>(pair >> 32), static_cast<char32_t>(pair));
  }
  // What follows a number, such as the "/s" of a rate, follows whatever the number ends in next time.
  if (!IsWordCharacter(right) && endings_.find(AsFirstDigit(left)) != std::u32string::npos) {
    for (const char32_t ending : endings_) ask(ending, right);
  }
  return kernings_[PairKey(left, right)];
}

GlyphImage KeptFonts::Rasterize(char32_t character, int pixelSize, int outline) {
  const std::optional<std::uint64_t> key = GlyphKey(character, pixelSize, outline);
  if (const auto kept = key ? glyphs_.find(*key) : glyphs_.end(); kept != glyphs_.end()) {
    const KeptGlyph& glyph = kept->second;
    GlyphImage image{{glyph.width, glyph.height}, glyph.left, glyph.top};
    const std::size_t pixels = std::size_t{1} * glyph.width * glyph.height;
    image.bitmap.pixels.assign(4 * pixels, 255);
    for (std::size_t i = 0; i < pixels; ++i) {
      image.bitmap.pixels[4 * i + 3] = static_cast<std::uint8_t>(content_[glyph.offset + i]);
    }
    return image;
  }
  GlyphImage asked = Open().Rasterize(character, pixelSize, outline);
  quietFrames_ = 0;
  if (!key || !madeHere_.insert(*key).second) return asked;
  KeepGlyph(character, pixelSize, outline, &asked);
  if (AlongWith(character).size() == 1) return asked;
  // The other digits come at once, and the foreseen letters wait for frames that ask nothing new, so that a start is
  // playable first.
  for (const char32_t digit : kDigits) KeepGlyph(digit, pixelSize, outline);
  const std::pair<int, int> size(pixelSize, outline);
  if (!foreseen_.empty() && std::ranges::find(foreseenSizes_, size) == foreseenSizes_.end()) {
    foreseenSizes_.push_back(size);
  }
  return asked;
}

bool KeptFonts::KeepGlyph(char32_t character, int pixelSize, int outline, const GlyphImage* asked) {
  const std::uint64_t key = *GlyphKey(character, pixelSize, outline);
  if (!asked && (glyphs_.contains(key) || !madeHere_.insert(key).second)) return false;
  const GlyphImage made = asked ? GlyphImage() : Open().Rasterize(character, pixelSize, outline);
  const GlyphImage& image = asked ? *asked : made;
  if (!IsKeepable(image)) return true;
  const Bitmap& bitmap = image.bitmap;
  std::string payload;
  Put(payload, GlyphRecord{character, pixelSize, outline, image.left, image.top, bitmap.width, bitmap.height});
  for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) payload += static_cast<char>(bitmap.pixels[i]);
  Keep(Kind::Glyph, payload);
  return true;
}

void KeptFonts::KeepForeseen(bool all) {
  // Half a second of frames at 60 a second, and a few glyphs in each, a fraction of a millisecond.
  constexpr int kQuietFrames = 30;
  constexpr int kGlyphsAFrame = 8;
  if (foreseenSizes_.empty() || (!all && ++quietFrames_ < kQuietFrames)) return;
  int budget = all ? std::numeric_limits<int>::max() : kGlyphsAFrame;
  while (!foreseenSizes_.empty() && budget > 0) {
    const auto [pixelSize, outline] = foreseenSizes_.back();
    bool done = true;
    for (const char32_t character : foreseen_) {
      if (KeepGlyph(character, pixelSize, outline) && --budget == 0) {
        done = false;
        break;
      }
    }
    if (done) foreseenSizes_.pop_back();
  }
}

Fonts& KeptFonts::Open() {
  if (!fonts_) fonts_ = open_();
  return *fonts_;
}

void KeptFonts::Keep(Kind kind, std::string_view payload) {
  if (failed_ || path_.empty()) return;
  std::string record;
  Put(record, RecordHead{static_cast<std::uint32_t>(kind), static_cast<std::uint32_t>(payload.size())});
  record += payload;
  Put(record, HashBytes(record.data(), record.size()));
  if (sizeof(FileHeader) + record.size() > bound_) return;

  if (descriptor_ < 0 && appendable_) {
    if (!OpenForAppending()) {
      // Its records stay for the next run to read.
      failed_ = true;
      return;
    }
    struct stat status;
    // Another run has started it afresh since it was read.
    if (descriptor_ < 0 || fstat(descriptor_, &status) != 0 || std::uint64_t(status.st_size) < length_) {
      appendable_ = false;
    }
    // What lies past the last sound record is cut off, so that the new ones follow it.
    if (appendable_ && ftruncate(descriptor_, static_cast<off_t>(length_)) != 0) {
      failed_ = true;
      return;
    }
  }
  if ((!appendable_ || length_ + record.size() > bound_) && !Restart()) {
    failed_ = true;
    return;
  }
  // In one write, so that another run adding to the same file never cuts a record in two.
  if (write(descriptor_, record.data(), record.size()) != static_cast<ssize_t>(record.size())) {
    // A part of a record, written into a full disk, would hide every record after it. Where it cannot be cut off, the
    // next run reads up to it, and cuts it off then.
    [[maybe_unused]] const int cut = ftruncate(descriptor_, static_cast<off_t>(length_));
    close(std::exchange(descriptor_, -1));
    failed_ = true;
    return;
  }
  length_ += record.size();
}

bool KeptFonts::OpenForAppending() {
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
  // Without O_NONBLOCK a pipe would wait for a reader; without O_NOFOLLOW a link would lead to somebody's own file.
  const int file = open(path_.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat status;
  if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
    descriptor_ = file;
    return true;
  }
  // A pipe that nobody reads answers ENXIO; a file removed since it was read, ENOENT.
  const bool replaceable = file >= 0 || errno == ELOOP || errno == ENXIO || errno == ENOENT;
  if (file >= 0) close(file);
  // What stands in its place is not ours, and only the file itself may be replaced.
  if (replaceable) appendable_ = false;
  return replaceable;
}

bool KeptFonts::Restart() {
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
  appendable_ = false;
  const std::string header = HeaderFor(key_);
  if (!Files::Replace(path_, header) || !OpenForAppending()) return false;
  length_ = header.size();
  appendable_ = descriptor_ >= 0;
  return appendable_;
}

}  // namespace fm
