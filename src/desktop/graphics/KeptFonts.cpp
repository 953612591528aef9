#include "desktop/graphics/KeptFonts.h"

#include <fcntl.h>
#include <sys/file.h>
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

// Whether a record's payload is one of its kind, as TakeRecord takes it.
bool IsSound(std::uint32_t kind, std::string_view payload) {
  switch (kind) {
    case 1: return payload.size() == sizeof(AdvanceRecord);
    case 2: return payload.size() == sizeof(KerningRecord);
    case 3: {
      if (payload.size() < sizeof(GlyphRecord)) return false;
      const auto record = Get<GlyphRecord>(payload);
      return GlyphKey(record.character, record.pixelSize, record.outline) && record.width >= 0 && record.height >= 0 &&
             record.width <= kLargestSide && record.height <= kLargestSide &&
             (record.width == 0) == (record.height == 0) &&
             payload.size() == sizeof record + std::size_t{1} * record.width * record.height;
    }
  }
  return false;
}

// Where the records that start at `at` stop being sound: at the first one that is cut off, fails its hash or is of no
// known kind. Each sound one is handed to `take`.
template <typename Take>
std::size_t SoundEnd(std::string_view bytes, std::size_t at, Take take) {
  while (bytes.size() - at >= sizeof(RecordHead) + sizeof(std::uint64_t)) {
    const auto head = Get<RecordHead>(bytes, at);
    if (head.size > bytes.size() - at - sizeof head - sizeof(std::uint64_t)) break;
    const std::size_t end = at + sizeof head + head.size;
    const std::string_view payload = bytes.substr(at + sizeof head, head.size);
    if (Get<std::uint64_t>(bytes, end) != HashBytes(bytes.data() + at, end - at) || !IsSound(head.kind, payload)) {
      break;
    }
    take(head.kind, payload);
    at = end + sizeof(std::uint64_t);
  }
  return at;
}

bool IsOurHeader(const FileHeader& header, std::uint64_t key) {
  return std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.version == KeptFonts::kFormatVersion &&
         header.key == key;
}

// Added to in place only while it is a regular file of this user's and has no other name. A file that is also
// somebody's under another name, as a hard link is, would grow under that name too: it is replaced, and keeps its bytes
// there.
bool IsOursToAddTo(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == geteuid();
}

bool ReadAt(int descriptor, char* data, std::size_t size, std::uint64_t at) {
  while (size > 0) {
    const ssize_t count = pread(descriptor, data, size, static_cast<off_t>(at));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    data += count;
    size -= static_cast<std::size_t>(count);
    at += static_cast<std::uint64_t>(count);
  }
  return true;
}

// Held while a run adds to the file. Every run takes it, so that none adds to the file while another checks its end.
class FileLock {
 public:
  explicit FileLock(int descriptor) : descriptor_(descriptor) {
    while (flock(descriptor_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        descriptor_ = -1;
        break;
      }
    }
  }
  ~FileLock() {
    if (descriptor_ >= 0) flock(descriptor_, LOCK_UN);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  explicit operator bool() const { return descriptor_ >= 0; }

 private:
  int descriptor_;
};

}  // namespace

KeptFonts::KeptFonts(std::string path, std::uint64_t key, Opener open, std::uint64_t bound)
    : path_(std::move(path)), key_(key), open_(std::move(open)), bound_(bound) {
  Load();
}

KeptFonts::~KeptFonts() {
  if (descriptor_ >= 0) close(descriptor_);
  if (loaded_ >= 0) close(loaded_);
}

void KeptFonts::Load() {
  if (path_.empty()) return;
  // The bound is checked before anything is read, so that a file far too large costs what a missing one does.
  Files::OpenedFile file(path_, bound_);
  std::string content;
  content.reserve(static_cast<std::size_t>(file.Size()));
  char block[16384];
  for (std::optional<std::size_t> count; (count = file.ReadSome(block, sizeof block)) && *count > 0;) {
    content.append(block, *count);
  }
  if (!file || content.size() < sizeof(FileHeader) || !IsOurHeader(Get<FileHeader>(content), key_)) return;
  content_ = std::move(content);
  loadedLength_ = SoundEnd(content_, sizeof(FileHeader), [this](std::uint32_t kind, std::string_view payload) {
    TakeRecord(static_cast<Kind>(kind), payload);
  });
  // Open, it keeps its number, by which the file that records are added to is known to be the one read.
  loaded_ = fcntl(file.Descriptor(), F_DUPFD_CLOEXEC, 0);
}

void KeptFonts::TakeRecord(Kind kind, std::string_view payload) {
  switch (kind) {
    case Kind::Advance: {
      const auto record = Get<AdvanceRecord>(payload);
      advances_[record.character] = record.advance;
      return;
    }
    case Kind::Kerning: {
      const auto record = Get<KerningRecord>(payload);
      kernings_[std::uint64_t{record.left} << 32 | record.right] = record.kerning;
      return;
    }
    case Kind::Glyph: {
      const auto record = Get<GlyphRecord>(payload);
      const std::size_t offset = static_cast<std::size_t>(payload.data() - content_.data()) + sizeof record;
      glyphs_[*GlyphKey(record.character, record.pixelSize, record.outline)] = {record.left, record.top, record.width,
                                                                                record.height, offset};
      return;
    }
  }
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
  // Its records stay for the next run to read.
  if (!Add(record)) failed_ = true;
}

bool KeptFonts::Add(std::string_view record) {
  // Once for the file that stands there, once more should another run have replaced it or it be full. A run that
  // loses to others every time keeps its answers to itself.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (descriptor_ < 0) {
      const Opening opening = OpenOurs();
      if (opening == Opening::kCannot || (opening == Opening::kNotOurs && !Restart())) return false;
    }
    const Adding adding = AddAtEnd(record);
    if (adding != Adding::kReplaced && adding != Adding::kFull) return adding == Adding::kDone;
    close(std::exchange(descriptor_, -1));
    if (adding == Adding::kFull && !Restart()) return false;
  }
  return false;
}

KeptFonts::Adding KeptFonts::AddAtEnd(std::string_view record) {
  const FileLock lock(descriptor_);
  struct stat status;
  if (!lock || fstat(descriptor_, &status) != 0) return Adding::kFailed;
  const auto end = static_cast<std::uint64_t>(status.st_size);
  // Another run has renamed a new file over it, somebody has given it another name or cut it short: what stands at the
  // path now is looked at afresh.
  if (!IsOursToAddTo(status) || end < length_) return Adding::kReplaced;
  if (end > bound_) return Adding::kFull;
  if (end > length_) {
    // What other runs added since is kept. Past the last sound record lies what a run ended in mid-write left, which
    // only cuts off every record after it: under the lock, nobody is still writing it.
    std::string added(static_cast<std::size_t>(end - length_), '\0');
    if (!ReadAt(descriptor_, added.data(), added.size(), length_)) return Adding::kFailed;
    const std::size_t sound = SoundEnd(added, 0, [](std::uint32_t, std::string_view) {});
    if (sound < added.size() && ftruncate(descriptor_, static_cast<off_t>(length_ + sound)) != 0) {
      return Adding::kFailed;
    }
    length_ += sound;
  }
  if (length_ + record.size() > bound_) return Adding::kFull;
  // In one write, so that a record is whole or, on a full disk, cut off at once.
  const ssize_t written = write(descriptor_, record.data(), record.size());
  if (written == static_cast<ssize_t>(record.size())) {
    length_ += record.size();
    return Adding::kDone;
  }
  // A part of a record would hide every record after it. Where it cannot be cut off, the next run that adds does that.
  if (written > 0) {
    [[maybe_unused]] const int cut = ftruncate(descriptor_, static_cast<off_t>(length_));
  }
  return Adding::kFailed;
}

KeptFonts::Opening KeptFonts::OpenOurs() {
  // Without O_NONBLOCK a pipe would wait for a writer; without O_NOFOLLOW a link would lead to somebody's own file.
  const int file = open(path_.c_str(), O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  // A link answers ELOOP; a file removed since it was read, ENOENT.
  if (file < 0) return errno == ELOOP || errno == ENXIO || errno == ENOENT ? Opening::kNotOurs : Opening::kCannot;
  struct stat status;
  FileHeader header;
  if (fstat(file, &status) != 0 || !IsOursToAddTo(status) ||
      !ReadAt(file, reinterpret_cast<char*>(&header), sizeof header, 0) || !IsOurHeader(header, key_)) {
    close(file);
    return Opening::kNotOurs;
  }
  descriptor_ = file;
  // The records read are known to be sound in the file read, and in no other: one that another run started since is
  // checked from its header on.
  struct stat read;
  const bool wasRead =
      loaded_ >= 0 && fstat(loaded_, &read) == 0 && read.st_dev == status.st_dev && read.st_ino == status.st_ino;
  length_ = wasRead ? loadedLength_ : sizeof header;
  if (loaded_ >= 0) close(std::exchange(loaded_, -1));
  return Opening::kOurs;
}

bool KeptFonts::Restart() {
  return Files::Write(path_, HeaderFor(key_), Files::Sync::kNone) && OpenOurs() == Opening::kOurs;
}

}  // namespace fm
