#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/graphics/RasterCache.h"
#include "desktop/graphics/SoftwareGraphics.h"
#include "engine/core/Files.h"
#include "engine/resources/Sprite.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

std::string Square(const char* fill) {
  return std::string(R"(<svg width="20" height="10"><rect width="20" height="10" fill=")") + fill + R"("/></svg>)";
}

std::vector<fs::path> Entries(const std::string& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) entries.push_back(entry.path());
  return entries;
}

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

  Bitmap Draw(float scale = 1) { return cached_.Decode(Picture(), scale).value(); }
  // Into a texture of `size`, which `filled_` then holds.
  bool Fill(float scale, PixelSize size) {
    filled_ = std::make_unique<SoftwareTexture>(size, ledger_);
    return RasterCache(CacheFolder())
        .Fill(RasterCache::KeyOf(Files::Read(Picture(), kReadBackBytes).value(), scale), size, *filled_);
  }
  Bitmap DrawUncached(float scale = 1) { return plain_.Decode(Picture(), scale).value(); }
  fs::path OnlyEntry() const {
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
  TextureLedger ledger_;
  std::unique_ptr<SoftwareTexture> filled_;
};

TEST_F(RasterCacheTest, AKeptPictureComesBackAsItWasDrawn) {
  const Bitmap drawn = Draw(1.5f);
  EXPECT_EQ(drawn.width, 30);
  // The entry holds the very pixels that were drawn, and drawing again gives them too.
  const std::string content = Files::Read(Picture(), kReadBackBytes).value();
  const RasterCache::Key key = RasterCache::KeyOf(content, 1.5f);
  const std::optional<Bitmap> kept = RasterCache(CacheFolder()).Find(key);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width, drawn.width);
  EXPECT_EQ(kept->height, drawn.height);
  EXPECT_EQ(kept->pixels, drawn.pixels);
  EXPECT_EQ(Draw(1.5f).pixels, DrawUncached(1.5f).pixels);
}

TEST_F(RasterCacheTest, FillsATextureBandByBandWithThePixelsDrawn) {
  // 1501 × 751 pixels: bands of five rows, each of an odd number of four-byte words, and a shorter last one.
  Files::Write(Picture(),
               R"svg(<svg width="20" height="10"><defs><linearGradient id="g"><stop offset="0" stop-color="#f00"/>
    <stop offset="1" stop-color="#00f" stop-opacity="0.5"/></linearGradient></defs>
    <rect width="20" height="10" fill="url(#g)"/><circle cx="10" cy="5" r="4" fill="#0f0"/></svg>)svg");
  constexpr float kScale = 75.05f;
  const Bitmap drawn = DrawUncached(kScale);
  const PixelSize size{drawn.width, drawn.height};
  ASSERT_EQ(size, (PixelSize{1501, 751}));
  EXPECT_FALSE(Fill(kScale, size)) << "nothing kept yet";
  Draw(kScale);
  ASSERT_TRUE(Fill(kScale, size));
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
  const auto shoot = [&] {
    const Texture* texture = sprite->TextureAt(2);
    Sprite::FinishRasters();
    return graphics
        ->Capture({kBlack, {{texture, {{0, 0}, {1, 1}}, {{40, 0}, {0, 20}, {0, 0}}, kWhite, {{0, 0}, {40, 20}}}}})
        .pixels;
  };
  const std::vector<std::uint8_t> first = shoot();
  // Rasterised again, the picture would replace the entry.
  const auto written = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(OnlyEntry(), written);
  sprite->DropRastersDrawnBefore(engine->FrameCount() + 1);
  EXPECT_EQ(shoot(), first);
  EXPECT_EQ(fs::last_write_time(OnlyEntry()), written);
}

TEST_F(RasterCacheTest, AChangedPictureOrScaleNeverMatchesAnOldEntry) {
  Draw();
  Files::Write(Picture(), Square("#0000ff"));
  const Bitmap blue = Draw();
  EXPECT_EQ(blue.pixels, DrawUncached().pixels);
  EXPECT_EQ(blue.pixels[2], 255);
  EXPECT_EQ(Entries(CacheFolder()).size(), 2);

  const Bitmap larger = Draw(2);
  EXPECT_EQ((PixelSize{larger.width, larger.height}), (PixelSize{40, 20}));
  EXPECT_EQ(Entries(CacheFolder()).size(), 3);
}

TEST_F(RasterCacheTest, ADamagedEntryIsDrawnAgainAndReplaced) {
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
      {"empty", [](std::string& entry) { entry.clear(); }},
  };
  const Bitmap expected = DrawUncached();
  for (const auto& [what, damage] : kDamages) {
    SCOPED_TRACE(what);
    Draw();
    const fs::path entry = OnlyEntry();
    std::string content = Files::Read(entry, kReadBackBytes).value();
    const std::string sound = content;
    damage(content);
    Files::Write(entry, content);
    EXPECT_FALSE(Fill(1, {expected.width, expected.height}));
    EXPECT_EQ(Draw().pixels, expected.pixels);
    EXPECT_EQ(Files::Read(OnlyEntry(), kReadBackBytes).value(), sound);
  }
}

TEST_F(RasterCacheTest, AFolderThatCannotBeWrittenOnlyCostsTime) {
  // A file where the folder should be stops even a user who may write anywhere.
  Files::Write(folder_.Path() + "/blocked", "");
  cached_.UseRasterCache(std::make_shared<RasterCache>(folder_.Path() + "/blocked/cache"));
  EXPECT_EQ(Draw().pixels, DrawUncached().pixels);
  EXPECT_EQ(Draw().pixels, DrawUncached().pixels);
  std::error_code error;
  EXPECT_FALSE(fs::exists(folder_.Path() + "/blocked/cache", error));
  cached_.UseRasterCache(std::make_shared<RasterCache>(""));
  EXPECT_EQ(Draw().pixels, DrawUncached().pixels);
}

TEST_F(RasterCacheTest, AFullFolderLetsGoOfItsOldestEntries) {
  // An entry of 20 × 10 pixels takes up 848 bytes.
  constexpr std::uint64_t kEntry = 40 + 20 * 10 * 4 + 8;
  const RasterCache::Key other{1, 2, 3};
  RasterCache(CacheFolder(), 3 * kEntry).Store(other, DrawUncached());
  fs::last_write_time(OnlyEntry(), fs::file_time_type::clock::now() - std::chrono::hours(1));

  cached_.UseRasterCache(std::make_shared<RasterCache>(CacheFolder(), 3 * kEntry));
  for (const char* fill : {"#010000", "#020000", "#030000"}) {
    Files::Write(Picture(), Square(fill));
    Draw();
    EXPECT_LE(Used(CacheFolder()), 3 * kEntry);
  }
  EXPECT_EQ(Entries(CacheFolder()).size(), 3);
  EXPECT_FALSE(RasterCache(CacheFolder()).Find(other));
  EXPECT_TRUE(RasterCache(CacheFolder()).Find(RasterCache::KeyOf(Square("#030000"), 1)));

  // A picture larger than the whole bound is not kept, and costs no entry.
  cached_.UseRasterCache(std::make_shared<RasterCache>(CacheFolder(), kEntry));
  EXPECT_EQ(Draw(3).pixels, DrawUncached(3).pixels);
  EXPECT_EQ(Entries(CacheFolder()).size(), 3);
}

}  // namespace
}  // namespace fm
