/*
 * Draws small SVG pictures through a RasterCache in a temporary folder and compares the pixels
 * with those of a second SoftwareGraphics that has no cache. Draw leaves an entry in the folder;
 * Fill and Find then look for it through separate RasterCache objects, by a key made from the
 * picture's bytes and the scale. Between two draws the tests damage, replace, age or crowd the
 * files there, and then check both the pixels and what the folder holds. A lookup that should
 * succeed therefore needs a Draw of the same content and scale before it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "desktop/graphics/RasterCache.h"
#include "desktop/graphics/SoftwareGraphics.h"
#include "engine/core/Files.h"
#include "engine/resources/Sprite.h"
#include "support/Allocations.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

// The fill is part of the text, so two fills give two contents and with them two cache keys. At
// scale 1 the picture has 20 × 10 pixels, 800 bytes.
std::string Square(const char* fill) {
  return std::string(R"(<svg width="20" height="10"><rect width="20" height="10" fill=")") + fill + R"("/></svg>)";
}

// Lists whatever is in the folder, entries of the cache or not, in no particular order. Passing an
// error code makes a missing folder an empty list instead of an exception.
std::vector<fs::path> Entries(const std::string& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) entries.push_back(entry.path());
  return entries;
}

// Tells a file that was replaced by a new one from a file that was only read or given another
// time, which keeps its inode.
ino_t InodeOf(const fs::path& file) {
  struct stat status {};
  stat(file.c_str(), &status);
  return status.st_ino;
}

// Adds up the lengths of all files in the folder, foreign ones too, as the bound is meant to count
// them.
std::uint64_t Used(const std::string& folder) {
  std::uint64_t used = 0;
  for (const fs::path& entry : Entries(folder)) used += fs::file_size(entry);
  return used;
}

// A picture drawn through a cache in a temporary folder, beside the same drawn without one.
class RasterCacheTest : public testing::Test {
 protected:
  std::string Picture() const { return folder_.Path() + "/square.svg"; }
  std::string CacheFolder() const { return folder_.Path() + "/cache"; }

  // The picture file is read anew by each call, so a test changes what is drawn by writing to
  // Picture() first.
  Bitmap Draw(float scale = 1) { return cached_.Decode(Picture(), scale).value(); }
  // Into a texture of `size`, which `filled_` then holds.
  bool Fill(float scale, PixelSize size) {
    // A new texture for each call, so that pixels of an earlier fill cannot pass for those of this
    // one.
    filled_ = std::make_unique<SoftwareTexture>(size, ledger_);
    return RasterCache(CacheFolder())
        .Fill(RasterCache::KeyOf(Files::Read(Picture(), kReadBackBytes).value(), scale), size, *filled_);
  }
  Bitmap DrawUncached(float scale = 1) { return plain_.Decode(Picture(), scale).value(); }
  fs::path OnlyEntry() const {
    // An ASSERT would need a function that returns nothing, so a wrong count is recorded as a
    // failure and the test goes on, with an empty path if there is no entry.
    const std::vector<fs::path> entries = Entries(CacheFolder());
    EXPECT_EQ(entries.size(), 1);
    return entries.empty() ? fs::path() : entries.front();
  }

  void SetUp() override {
    Files::Write(Picture(), Square("#ff0000"));
    cached_.UseRasterCache(std::make_shared<RasterCache>(CacheFolder()));
  }

  TempFolder folder_;
  SoftwareGraphics cached_{PixelSize{10, 10}};
  SoftwareGraphics plain_{PixelSize{10, 10}};
  // Declared before `filled_`, and so destroyed after the texture that was made with it.
  TextureLedger ledger_;
  std::unique_ptr<SoftwareTexture> filled_;
};

TEST_F(RasterCacheTest, AKeptPictureComesBackAsItWasDrawn) {
  const Bitmap drawn = Draw(1.5f);
  EXPECT_EQ(drawn.width, 30);
  // The entry holds the very pixels that were drawn, and drawing again gives them too.
  const std::string content = Files::Read(Picture(), kReadBackBytes).value();
  const RasterCache::Key key = RasterCache::KeyOf(content, 1.5f);
  const std::optional<Bitmap> kept = RasterCache(CacheFolder()).Find(key, {30, 15});
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width, drawn.width);
  EXPECT_EQ(kept->height, drawn.height);
  EXPECT_EQ(kept->pixels, drawn.pixels);
  EXPECT_EQ(Draw(1.5f).pixels, DrawUncached(1.5f).pixels);
}

// As a home kept on another disk is, the cache's folder may be reached through a link.
TEST_F(RasterCacheTest, ACacheReachedThroughALinkKeepsItsPictures) {
  const TempFolder disk;
  fs::create_directory_symlink(disk.Path(), folder_.Path() + "/linked");
  // The variable is set only around DefaultFolder, whose answer is kept as a string, so later
  // tests in this process do not see a folder that has gone.
  setenv("XDG_CACHE_HOME", (folder_.Path() + "/linked").c_str(), 1);
  const std::string folder = RasterCache::DefaultFolder();
  unsetenv("XDG_CACHE_HOME");
  cached_.UseRasterCache(std::make_shared<RasterCache>(folder));
  const Bitmap drawn = Draw(1.5f);
  const RasterCache::Key key = RasterCache::KeyOf(Files::Read(Picture(), kReadBackBytes).value(), 1.5f);
  const std::optional<Bitmap> kept = RasterCache(folder).Find(key, {30, 15});
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->pixels, drawn.pixels);
  // Looking under the link's target shows that the entry went through the link, and that the link
  // was not replaced by a folder.
  EXPECT_EQ(Entries(disk.Path() + "/fallowmere").size(), 1);
}

TEST_F(RasterCacheTest, FillsATextureBandByBandWithThePixelsDrawn) {
  // 1501 × 751 pixels: bands of five rows, each of an odd number of four-byte words, and a shorter last one.
  Files::Write(Picture(),
               R"svg(<svg width="20" height="10"><defs><linearGradient id="g"><stop offset="0" stop-color="#f00"/>
    <stop offset="1" stop-color="#00f" stop-opacity="0.5"/></linearGradient></defs>
    <rect width="20" height="10" fill="url(#g)"/><circle cx="10" cy="5" r="4" fill="#0f0"/></svg>)svg");
  // 20 × 75.05 is 1501 and 10 × 75.05 is 750.5, which comes out as 751 rows. That is 150 bands of
  // five rows and a last band of one. A row takes 6004 bytes.
  constexpr float kScale = 75.05f;
  // Drawn without the cache, as the first Fill below must still find nothing.
  const Bitmap drawn = DrawUncached(kScale);
  const PixelSize size{drawn.width, drawn.height};
  ASSERT_EQ(size, (PixelSize{1501, 751}));
  EXPECT_FALSE(Fill(kScale, size)) << "nothing kept yet";
  Draw(kScale);
  ASSERT_TRUE(Fill(kScale, size));
  // The drawn bitmap goes into a texture as well, so that like is compared with like.
  SoftwareTexture expected(size, ledger_);
  expected.Update(0, 0, drawn);
  EXPECT_EQ(filled_->Copy(), expected.Copy());
  EXPECT_FALSE(Fill(kScale, {1501, 750})) << "another size";
}

TEST_F(RasterCacheTest, APictureLetGoOfIsReadBackAsItWasDrawn) {
  auto graphics = std::make_shared<SoftwareGraphics>(PixelSize{40, 20});
  graphics->UseRasterCache(std::make_shared<RasterCache>(CacheFolder()));
  const TestEngine engine([&](Platform& platform) { platform.graphics = graphics; });
  Files::Write(Picture(), R"(<svg width="20" height="10"><circle cx="10" cy="5" r="5" fill="#3080ff"/></svg>)");
  const SpritePtr sprite = Sprite::Load("square", Picture());
  // At scale 2 the picture takes 40 × 20 pixels, the whole frame. The raster is asked for first
  // and finished before the capture, or the frame could be taken before its pixels are there.
  const auto shoot = [&] {
    const Texture* texture = sprite->TextureAt(2);
    Sprite::FinishRasters();
    return graphics
        ->Capture({kBlack, {{texture, {{0, 0}, {1, 1}}, {{40, 0}, {0, 20}, {0, 0}}, kWhite, {{0, 0}, {40, 20}}}}})
        .pixels;
  };
  const std::vector<std::uint8_t> first = shoot();
  // Rasterised again, the picture would replace the entry with a new file. Read, the entry is renewed.
  const auto written = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Set an hour back, so that a renewed time stands out. The check below leaves a minute's margin.
  fs::last_write_time(OnlyEntry(), written);
  const ino_t entry = InodeOf(OnlyEntry());
  // One past the current frame, so that the raster just drawn is dropped too. Otherwise the second
  // shot could use the texture still in memory and never touch the entry.
  sprite->DropRastersDrawnBefore(engine->FrameCount() + 1);
  EXPECT_EQ(shoot(), first);
  EXPECT_EQ(InodeOf(OnlyEntry()), entry);
  EXPECT_GT(fs::last_write_time(OnlyEntry()), written + std::chrono::minutes(59));
}

TEST_F(RasterCacheTest, AChangedPictureOrScaleNeverMatchesAnOldEntry) {
  Draw();
  Files::Write(Picture(), Square("#0000ff"));
  const Bitmap blue = Draw();
  EXPECT_EQ(blue.pixels, DrawUncached().pixels);
  // The third byte of the first pixel is its blue, which would be 0 had the red entry been taken.
  EXPECT_EQ(blue.pixels[2], 255);
  EXPECT_EQ(Entries(CacheFolder()).size(), 2);

  const Bitmap larger = Draw(2);
  EXPECT_EQ((PixelSize{larger.width, larger.height}), (PixelSize{40, 20}));
  // The scale is part of the key: the same content at scale 2 adds an entry beside the two of
  // scale 1.
  EXPECT_EQ(Entries(CacheFolder()).size(), 3);
}

TEST_F(RasterCacheTest, ADamagedEntryIsDrawnAgainAndReplaced) {
  // The entry has 848 bytes: 40 of header, 800 of pixels and 8 after them. The middle, byte 424,
  // is thus a pixel's, and cutting 9 bytes reaches into the last pixel. Width and height take four
  // bytes each from byte 28, lowest byte first, so 8192, or 0x2000, is written 00 20 00 00.
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
  } kDamages[] = {
      {"a flipped pixel", [](std::string& entry) { entry[entry.size() / 2] ^= 0x40; }},
      {"truncated", [](std::string& entry) { entry.resize(entry.size() - 9); }},
      {"header only", [](std::string& entry) { entry.resize(20); }},
      {"longer", [](std::string& entry) { entry += '\0'; }},
      {"another version", [](std::string& entry) { ++entry[4]; }},
      {"another size", [](std::string& entry) { ++entry[28]; }},
      // The header is hashed with the pixels: 10 × 20 holds as many as 20 × 10.
      {"width and height swapped", [](std::string& entry) { std::swap_ranges(&entry[28], &entry[32], &entry[32]); }},
      {"claims 8192 × 8192", [](std::string& entry) { entry.replace(28, 8, "\0\x20\0\0\0\x20\0\0", 8); }},
      {"empty", [](std::string& entry) { entry.clear(); }},
  };
  const Bitmap expected = DrawUncached();
  for (const auto& [what, damage] : kDamages) {
    SCOPED_TRACE(what);
    // Writes the entry in the first round; later rounds start from the one mended by the round
    // before.
    Draw();
    const fs::path entry = OnlyEntry();
    std::string content = Files::Read(entry, kReadBackBytes).value();
    const std::string sound = content;
    damage(content);
    Files::Write(entry, content);
    // Has to come before the next Draw, which puts a sound entry back.
    EXPECT_FALSE(Fill(1, {expected.width, expected.height}));
    const Bitmap drawn = Draw();
    EXPECT_EQ((PixelSize{drawn.width, drawn.height}), (PixelSize{expected.width, expected.height}));
    EXPECT_EQ(drawn.pixels, expected.pixels);
    EXPECT_EQ(Files::Read(OnlyEntry(), kReadBackBytes).value(), sound);
  }
}

TEST_F(RasterCacheTest, AHeaderIsCheckedAgainstTheFileBeforeAnyRoomIsMadeForIt) {
  // The same picture as 8192 × 8192 pixels would take 256 MiB. The header claims that, with all else sound.
  Draw();
  std::string content = Files::Read(OnlyEntry(), kReadBackBytes).value();
  content.replace(28, 8, "\0\x20\0\0\0\x20\0\0", 8);
  Files::Write(OnlyEntry(), content);
  const RasterCache cache(CacheFolder());
  // The same text as SetUp wrote, so this key leads to the entry changed above.
  const RasterCache::Key key = RasterCache::KeyOf(Square("#ff0000"), 1);
  const RasterCache::Key missing{1, 2, 3};
  // A lookup that finds no file sets the measure, with the same check inside it, so what the check
  // itself allocates counts on both sides.
  const int forMissing = CountAllocations([&] { EXPECT_FALSE(cache.Find(missing, {8192, 8192})); });
  // The size asked for equals the size claimed, so a mismatch between those two cannot be what
  // turns the entry down. Only the file's length, 848 bytes, gives the claim away.
  EXPECT_LE(CountAllocations([&] { EXPECT_FALSE(cache.Find(key, {8192, 8192})); }), forMissing);
}

TEST_F(RasterCacheTest, WhatStandsInAnEntrysPlaceIsNeitherWaitedForNorWrittenThrough) {
  const std::string users = folder_.Path() + "/users";
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
  } kPlaces[] = {
      {"a pipe", [](const fs::path& entry) { mkfifo(entry.c_str(), 0600); }},
      {"a link to /dev/zero", [](const fs::path& entry) { fs::create_symlink("/dev/zero", entry); }},
      {"a link to the user's file", [&](const fs::path& entry) { fs::create_symlink(users, entry); }},
  };
  const Bitmap expected = DrawUncached();
  for (const auto& [what, make] : kPlaces) {
    SCOPED_TRACE(what);
    Files::Write(users, "the user's own");
    Draw();
    const fs::path entry = OnlyEntry();
    const std::string sound = Files::Read(entry, kReadBackBytes).value();
    fs::remove(entry);
    make(entry);
    // Opening a pipe to read normally waits for a writer, and /dev/zero has no end, so a plain
    // read would hang the test here.
    EXPECT_FALSE(Fill(1, {expected.width, expected.height}));
    EXPECT_EQ(Draw().pixels, expected.pixels);
    // symlink_status looks at the name itself. A status that follows links would also call a link
    // to the user's file regular.
    EXPECT_EQ(fs::symlink_status(entry).type(), fs::file_type::regular);
    EXPECT_EQ(Files::Read(entry, kReadBackBytes), sound);
    EXPECT_EQ(Files::Read(users, kReadBackBytes), "the user's own");
  }
}

TEST_F(RasterCacheTest, AFolderThatCannotBeWrittenOnlyCostsTime) {
  // A file where the folder should be stops even a user who may write anywhere.
  Files::Write(folder_.Path() + "/blocked", "");
  cached_.UseRasterCache(std::make_shared<RasterCache>(folder_.Path() + "/blocked/cache"));
  EXPECT_EQ(Draw().pixels, DrawUncached().pixels);
  // Drawn a second time, since nothing could be kept from the first.
  EXPECT_EQ(Draw().pixels, DrawUncached().pixels);
  std::error_code error;
  EXPECT_FALSE(fs::exists(folder_.Path() + "/blocked/cache", error));
  cached_.UseRasterCache(std::make_shared<RasterCache>(""));
  EXPECT_EQ(Draw().pixels, DrawUncached().pixels);
}

TEST_F(RasterCacheTest, AFullFolderLetsGoOfTheEntriesReadLeastRecently) {
  // An entry of 20 × 10 pixels takes up 848 bytes.
  constexpr std::uint64_t kEntry = 40 + 20 * 10 * 4 + 8;
  const auto hoursAgo = [](int hours) { return fs::file_time_type::clock::now() - std::chrono::hours(hours); };
  cached_.UseRasterCache(std::make_shared<RasterCache>(CacheFolder(), 3 * kEntry));
  const char* const kFills[] = {"#010000", "#020000", "#030000", "#040000"};
  for (int i = 0; i < 3; ++i) {
    Files::Write(Picture(), Square(kFills[i]));
    Draw();
    // The one just written is the newest.
    const std::vector<fs::path> entries = Entries(CacheFolder());
    // Earlier entries already lie hours back, so the latest time is that of the entry just
    // written. The three end up 5, 4 and 3 hours old, and their order does not hang on the clock's
    // resolution.
    fs::last_write_time(
        *std::ranges::max_element(entries, {}, [](const fs::path& entry) { return fs::last_write_time(entry); }),
        hoursAgo(5 - i));
  }
  // Written first but read since, the first is kept; the second goes.
  const RasterCache reader(CacheFolder());
  const auto keyOf = [](const char* fill) { return RasterCache::KeyOf(Square(fill), 1); };
  // Finding an entry renews its time, so this lookup makes the second, 4 hours old, the oldest. A
  // fourth entry would bring the folder to 3392 bytes, over the bound of 2544, and one has to go.
  ASSERT_TRUE(reader.Find(keyOf(kFills[0]), {20, 10}));
  Files::Write(Picture(), Square(kFills[3]));
  Draw();
  EXPECT_LE(Used(CacheFolder()), 3 * kEntry);
  EXPECT_TRUE(reader.Find(keyOf(kFills[0]), {20, 10}));
  EXPECT_FALSE(reader.Find(keyOf(kFills[1]), {20, 10}));
  EXPECT_TRUE(reader.Find(keyOf(kFills[2]), {20, 10}));
  EXPECT_TRUE(reader.Find(keyOf(kFills[3]), {20, 10}));

  // A picture larger than the whole bound is not kept, and costs no entry.
  cached_.UseRasterCache(std::make_shared<RasterCache>(CacheFolder(), kEntry));
  // At scale 3 the pixels alone take 60 × 30 × 4 = 7200 bytes, against a bound of 848. The three
  // entries stay although they exceed that bound together, as nothing is written.
  EXPECT_EQ(Draw(3).pixels, DrawUncached(3).pixels);
  EXPECT_EQ(Entries(CacheFolder()).size(), 3);
}

TEST_F(RasterCacheTest, TheBoundCountsEveryFileButOnlyEntriesAndWhatAKilledRunLeftAreRemoved) {
  constexpr std::uint64_t kEntry = 40 + 20 * 10 * 4 + 8;
  // Gives the pid of a process that has ended. It must be waited for, as an ended child keeps its
  // pid in use until then. _exit keeps the child from running the test program's own cleanup.
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  // An entry's name is sixteen lowercase hexadecimal digits and the ending. Names below that miss
  // this by a letter, by case or by length must be left alone.
  const std::string entry = CacheFolder() + "/0123456789abcdef.raster";
  const struct {
    std::string file;
    // True for what the cache should remove; the others must outlast even a full folder.
    bool leftBehind;
    std::chrono::hours age;
  } kFiles[] = {
      {Files::DraftOf(entry, ended, 0), true, std::chrono::hours(0)},
      {Files::DraftOf(CacheFolder() + "/glyphs.kept", ended, 3), true, std::chrono::hours(0)},
      // Ours, but begun long before any write could take.
      {Files::DraftOf(entry, getpid(), 7), true, std::chrono::hours(1)},
      // Ours, and still being written.
      {Files::DraftOf(entry, getpid(), 8), false, std::chrono::hours(0)},
      // Drafts named after an entry or the glyph file, with their writer's pid and a number.
      {entry + "." + std::to_string(ended) + ".0", true, std::chrono::hours(0)},
      {CacheFolder() + "/glyphs.kept." + std::to_string(ended) + ".2", true, std::chrono::hours(0)},
      {entry + "." + std::to_string(getpid()) + ".1", false, std::chrono::hours(0)},
      // Names that end in numbers are the player's, of whatever age, and so is one that no run of ours made.
      {CacheFolder() + "/photo.2024.06", false, std::chrono::hours(1)},
      {CacheFolder() + "/0123456789abcdeg.raster." + std::to_string(ended) + ".0", false, std::chrono::hours(1)},
      {CacheFolder() + "/notes.raster.2024.06", false, std::chrono::hours(1)},
      {CacheFolder() + "/notes", false, std::chrono::hours(0)},
      // Older than any entry, and so the first to go were they taken for entries.
      {CacheFolder() + "/holiday.raster", false, std::chrono::hours(5)},
      {CacheFolder() + "/0123456789ABCDEF.raster", false, std::chrono::hours(5)},
      {CacheFolder() + "/0123456789abcdef0.raster", false, std::chrono::hours(5)},
  };
  const auto expectOnlyWhatWasLeftBehindGone = [&] {
    for (const auto& [file, leftBehind, age] : kFiles) EXPECT_EQ(fs::exists(file), !leftBehind) << file;
  };
  for (const auto& [file, leftBehind, age] : kFiles) {
    // Each file is as long as one entry, so the bound can be reckoned in entries. The time is set
    // after writing, which would renew it.
    Files::Write(file, std::string(kEntry, 'x'));
    fs::last_write_time(file, fs::file_time_type::clock::now() - age);
  }

  // Nine of the fourteen files are to stay, so the bound is 10 × 848 = 8480 bytes. The folder
  // starts above it, with 11872.
  const auto kept = std::ranges::count(kFiles, false, [](const auto& file) { return file.leftBehind; });
  // Room for what is kept and for one entry.
  cached_.UseRasterCache(std::make_shared<RasterCache>(CacheFolder(), (kept + 1) * kEntry));
  Draw();
  expectOnlyWhatWasLeftBehindGone();
  EXPECT_EQ(Entries(CacheFolder()).size(), kept + 1);
  // The folder is full, and only the one entry is the cache's to remove.
  Files::Write(Picture(), Square("#0000ff"));
  // A second entry would make eleven files, 9328 bytes. The red picture's entry has to make room,
  // though the player's files are older.
  EXPECT_EQ(Draw().pixels, DrawUncached().pixels);
  expectOnlyWhatWasLeftBehindGone();
  EXPECT_FALSE(RasterCache(CacheFolder()).Find(RasterCache::KeyOf(Square("#ff0000"), 1), {20, 10}));
  EXPECT_TRUE(RasterCache(CacheFolder()).Find(RasterCache::KeyOf(Square("#0000ff"), 1), {20, 10}));
  EXPECT_LE(Used(CacheFolder()), (kept + 1) * kEntry);
}

}  // namespace
}  // namespace fm
