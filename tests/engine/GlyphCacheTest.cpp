#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/draw/GlyphCache.h"
#include "engine/draw/Painter.h"
#include "engine/text/TextLayout.h"

namespace fm {
namespace {

// Each page remembers its size and where its glyphs were written, so that a glyph's source can be checked against the
// texels that hold it.
struct Page final : Texture {
  explicit Page(PixelSize size) : size(size) {}
  void Update(int x, int y, const Bitmap& bitmap) override { writes.push_back({x, y, bitmap.width, bitmap.height}); }

  struct Write {
    int x, y, width, height;
  };
  PixelSize size;
  std::vector<Write> writes;
};

class PageGraphics final : public Graphics {
 public:
  PixelSize OutputSize() const override { return {100, 100}; }
  std::unique_ptr<Texture> CreateTexture(PixelSize size) override {
    auto page = std::make_unique<Page>(size);
    pages.push_back(page.get());
    return page;
  }
  void Present(const DrawList&) override {}
  Bitmap Capture(const DrawList&) override { return {}; }
  std::optional<Bitmap> Decode(const std::string&, float) override { return std::nullopt; }
  std::string EncodePng(const Bitmap&) override { return ""; }

  std::vector<Page*> pages;
};

// A glyph is a full square of ink, as many pixels a side as its pixel size.
class SquareFonts final : public Fonts {
 public:
  float Advance(char32_t) override { return 1; }
  float Kerning(char32_t, char32_t) override { return 0; }
  GlyphImage Rasterize(char32_t, int pixelSize, int) override {
    return {Bitmap{pixelSize, pixelSize, std::vector<std::uint8_t>(std::size_t{4} * pixelSize * pixelSize, 255)}};
  }
};

TEST(GlyphCache, EachGlyphsSourceCoversTheTexelsItWasWrittenTo) {
  PageGraphics graphics;
  SquareFonts fonts;
  GlyphCache cache(graphics, fonts);
  // Small glyphs until they spill over the first page, then one taller than a page, then small ones again.
  std::vector<int> sizes(200, 30);
  sizes.push_back(300);
  sizes.insert(sizes.end(), 20, 30);
  std::vector<GlyphCache::Glyph> glyphs;
  for (std::size_t i = 0; i < sizes.size(); ++i) glyphs.push_back(cache.Get(U'a' + i, sizes[i], 0));

  ASSERT_GE(graphics.pages.size(), 3u);
  std::size_t next = 0;
  for (const Page* page : graphics.pages) {
    for (const Page::Write& write : page->writes) {
      const GlyphCache::Glyph& glyph = glyphs[next];
      SCOPED_TRACE(testing::Message() << "glyph " << next << " of " << sizes[next] << " pixels");
      ++next;
      ASSERT_EQ(glyph.texture, page);
      // Its ink and the transparent border around it.
      EXPECT_EQ(write.width, sizes[next - 1] + 2);
      EXPECT_LE(write.x + write.width, page->size.width);
      EXPECT_LE(write.y + write.height, page->size.height);
      EXPECT_EQ(glyph.source.min.x * page->size.width, write.x);
      EXPECT_EQ(glyph.source.min.y * page->size.height, write.y);
      EXPECT_EQ(glyph.source.max.x * page->size.width, write.x + write.width);
      EXPECT_EQ(glyph.source.max.y * page->size.height, write.y + write.height);
      EXPECT_EQ(glyph.bounds.Size().y, write.height);
    }
  }
  EXPECT_EQ(next, glyphs.size());
}

TEST(GlyphCache, TrimStartsAfreshOnlyOnceThePagesHaveGrownLarge) {
  PageGraphics graphics;
  SquareFonts fonts;
  GlyphCache cache(graphics, fonts);
  cache.Get(U'a', 30, 0);
  cache.Trim();
  EXPECT_EQ(cache.Get(U'a', 30, 0).texture, graphics.pages.front());
  EXPECT_EQ(graphics.pages.size(), 1u);

  // Glyphs of 510 pixels take a page each.
  for (char32_t c = U'b'; graphics.pages.size() <= 24; ++c) cache.Get(c, 510, 0);
  cache.Trim();
  const std::size_t pages = graphics.pages.size();
  cache.Get(U'a', 30, 0);
  EXPECT_EQ(graphics.pages.size(), pages + 1);
}

// A text drawn with the glyphs it kept must come out as it does with each looked up afresh, whatever has changed.
TEST(GlyphCache, KeptGlyphsDrawWhatALookUpWouldFind) {
  PageGraphics graphics;
  SquareFonts fonts;
  GlyphCache cache(graphics, fonts);
  TextLayout text;
  text.glyphs = {{U'a', 20, {0, 0}}, {U'b', 20, {10, 0}}, {U'a', 30, {20, 0}}};
  struct Case {
    const char* change;
    float canvasScale;
    float outline;
    bool startAfresh;
  };
  const Case cases[] = {
      {"first drawing", 1, 0, false},    {"drawn again", 1, 0, false},   {"the cache started afresh", 1, 0, true},
      {"another scale", 1.5f, 0, false}, {"an outline", 1.5f, 1, false},
  };
  Painter::KeptGlyphs kept;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.change);
    if (test.startAfresh) {
      cache.Clear();
      // So that the new glyphs do not land where the old ones were.
      cache.Get(U'z', 40, 0);
    }
    const auto draw = [&](Painter::KeptGlyphs* glyphs) {
      DrawList list;
      Painter painter(list, cache, {{0, 0}, {100, 100}});
      painter.canvasScale = test.canvasScale;
      painter.DrawText(text, {5, 50}, kWhite, test.outline, glyphs);
      return list.quads;
    };
    const std::vector<Quad> drawn = draw(&kept);
    const std::vector<Quad> fresh = draw(nullptr);
    ASSERT_EQ(drawn.size(), fresh.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].texture, fresh[i].texture);
      EXPECT_EQ(drawn[i].source, fresh[i].source);
      EXPECT_EQ(drawn[i].placement.Apply({1, 1}), fresh[i].placement.Apply({1, 1}));
    }
  }
}

}  // namespace
}  // namespace fm
