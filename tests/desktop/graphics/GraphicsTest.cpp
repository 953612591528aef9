#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <functional>

#include "desktop/graphics/KeptFonts.h"
#include "desktop/graphics/SoftwareGraphics.h"
#include "desktop/graphics/SpanKernels.h"
#include "desktop/graphics/TtfFonts.h"
#include "desktop/support/ChildProcess.h"
#include "desktop/window/Window.h"
#include "engine/core/Base.h"
#include "engine/core/Files.h"

namespace fm {
namespace {

constexpr PixelSize kScreen{100, 80};
constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr Rect kNoClip{{0, 0}, {100, 80}};

// A red texel beside a clear one whose colour is green.
std::unique_ptr<Texture> RedFadingOut(Graphics& graphics) {
  auto texture = graphics.CreateTexture({2, 1});
  texture->Update(0, 0, {2, 1, {255, 0, 0, 255, 0, 255, 0, 0}});
  return texture;
}

DrawList TestCard(const Texture* texture) {
  return {{0, 0, 1, 1},
          {{texture, kWhole, {{40, 0}, {0, 10}, {0.5f, 0}}, kWhite, kNoClip},
           {texture, kWhole, {{-40, 0}, {0, 10}, {40, 10}}, kWhite, kNoClip},
           {texture, kWhole, {{20, 20}, {-10, 10}, {70, 10}}, {0.5f, 1, 1, 1}, kNoClip},
           {nullptr, kWhole, {{10.5f, 0}, {0, 20}, {0, 50}}, {1, 1, 1, 0.5f}, kNoClip},
           {nullptr, kWhole, {{50, 0}, {0, 20}, {10.5f, 50}}, {1, 1, 1, 0.5f}, {{0, 0}, {30, 60}}}}};
}

void ExpectTestCard(Graphics& graphics) {
  const struct {
    const char* what;
    int x, y, red, green, blue;
  } kPoints[] = {
      {"solid", 2, 5, 255, 0, 0},
      {"filtered, no fringe", 20, 5, 128, 0, 128},
      {"clear", 38, 5, 0, 0, 255},
      {"mirrored", 38, 15, 255, 0, 0},
      {"turned, tinted", 67, 17, 128, 0, 0},
      {"beside the turned", 62, 12, 0, 0, 255},
      {"seam", 10, 55, 128, 128, 255},
      {"clipped right", 30, 55, 0, 0, 255},
      {"inside clip", 29, 59, 128, 128, 255},
      {"clipped below", 29, 60, 0, 0, 255},
  };
  const Bitmap shot = graphics.Capture(TestCard(RedFadingOut(graphics).get()));
  ASSERT_EQ((PixelSize{shot.width, shot.height}), kScreen);
  for (const auto& point : kPoints) {
    const std::uint8_t* pixel = &shot.pixels[(point.y * shot.width + point.x) * 4];
    EXPECT_NEAR(pixel[0], point.red, 2) << point.what;
    EXPECT_NEAR(pixel[1], point.green, 2) << point.what;
    EXPECT_NEAR(pixel[2], point.blue, 2) << point.what;
  }
}

TEST(Graphics, FiltersBlendsTurnsAndClipsInSoftware) {
  SoftwareGraphics graphics(kScreen);
  ExpectTestCard(graphics);
}

TEST(Graphics, FiltersBlendsTurnsAndClipsWithOpenGl) {
  const VirtualDisplay display;
  setenv("SDL_RENDER_DRIVER", "opengl", true);
  const Window window("test card", kScreen);
  unsetenv("SDL_RENDER_DRIVER");
  if (dynamic_cast<SoftwareGraphics*>(window.GetGraphics().get())) GTEST_SKIP() << "OpenGL is not installed";
  ExpectTestCard(*window.GetGraphics());
}

TEST(Graphics, RedrawingOnlyWhatChangedGivesTheWholePicture) {
  SoftwareGraphics graphics(kScreen);
  const auto texture = RedFadingOut(graphics);
  DrawList frame = TestCard(texture.get());
  const Action changes[] = {
      [&] {
        frame.quads[2].placement.origin = {20.3f, 31};
      },
      [&] { std::swap(frame.quads[2], frame.quads[4]); },
      [&] {
        texture->Update(1, 0, {1, 1, {0, 255, 0, 255}});
      },
      [&] { frame.quads.erase(frame.quads.begin()); },
      // The same quad twice blends twice.
      [&] { frame.quads.push_back(frame.quads[2]); },
      [&] {
        frame.background = {0, 1, 0, 1};
      },
      [&] {
        frame.quads[0].placement = {{1e30f, 1e-30f}, {-1e9f, 3}, {50, 40}};
      },
  };
  for (const Action& change : changes) {
    graphics.Present(frame);
    change();
    const Bitmap patched = graphics.Capture(frame);
    graphics.Invalidate();
    EXPECT_TRUE(patched.pixels == graphics.Capture(frame).pixels) << "change " << &change - changes;
  }
}

// An animal that breathes over still ground and under a still shade is drawn again from the ground kept from an
// earlier frame. Each frame must come out as a new drawing of it does: also when the ground changes under the animal,
// when the animal outgrows what was kept, and when the background changes.
TEST(Graphics, RedrawingOverAKeptBackdropGivesTheWholePicture) {
  struct Art {
    std::unique_ptr<Texture> ground;
    std::unique_ptr<Texture> animal;
  };
  // The ground is full of detail and lets a little of the background through, and may have one texel painted over.
  const auto paint = [](Graphics& graphics, bool repainted) {
    Art art{graphics.CreateTexture({8, 8}), RedFadingOut(graphics)};
    Bitmap ground{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)};
    for (std::size_t i = 0; i < ground.pixels.size(); ++i) {
      if (i % 4 != 3) ground.pixels[i] = static_cast<std::uint8_t>(i * 37);
    }
    art.ground->Update(0, 0, ground);
    if (repainted) art.ground->Update(3, 2, {1, 1, {10, 20, 30, 255}});
    return art;
  };
  struct Step {
    float breath;
    bool repainted;
    Color background;
  };
  constexpr Color kBlue{0, 0, 1, 1};
  const Step steps[] = {{1, false, kBlue}, {1.02f, false, kBlue}, {1.04f, false, kBlue}, {1.02f, false, kBlue},
                        {1, false, kBlue}, {1.02f, true, kBlue},  {1, true, kBlue},      {1.3f, true, kBlue},
                        {1, true, kBlue},  {0.98f, true, kBlue},  {1, true, kWhite},     {1.02f, true, kWhite}};
  const auto scene = [](const Art& art, const Step& step) -> DrawList {
    return {step.background,
            {{art.ground.get(), kWhole, {{100, 0}, {0, 80}, {0, 0}}, {1, 1, 1, 0.9f}, kNoClip},
             {art.ground.get(), {{0.2f, 0.1f}, {0.9f, 0.7f}}, {{60, 0}, {0, 50}, {20, 10}}, {1, 1, 1, 0.6f}, kNoClip},
             {nullptr, kWhole, {{45, 0}, {0, 40}, {15, 20}}, {0.2f, 0.5f, 0.1f, 0.5f}, kNoClip},
             {art.animal.get(), kWhole, {{40 * step.breath, 0}, {0, 30 * step.breath}, {30, 25}}, kWhite, kNoClip},
             {nullptr, kWhole, {{50, 0}, {0, 10}, {25, 35}}, {0, 0, 0, 0.3f}, kNoClip}}};
  };
  SoftwareGraphics graphics(kScreen);
  const Art art = paint(graphics, false);
  for (const Step& step : steps) {
    if (step.repainted && !(&step - 1)->repainted) art.ground->Update(3, 2, {1, 1, {10, 20, 30, 255}});
    const Bitmap patched = graphics.Capture(scene(art, step));
    SoftwareGraphics fresh(kScreen);
    EXPECT_TRUE(patched.pixels == fresh.Capture(scene(paint(fresh, step.repainted), step)).pixels)
        << "step " << &step - steps;
  }
}

// A glow that changes under an opaque button leaves the pixels under the button as they were, and they are not drawn
// again. Each frame must still come out as a new drawing of it does: when the button moves, goes, turns, fades a
// little, has a hole or is a plain fill, when the glow grows past it or rises above it, and when the glow goes.
TEST(Graphics, RedrawingUnderAnOpaqueQuadGivesTheWholePicture) {
  // Opaque and full of detail within a clear rim, and perhaps with a clear texel in the middle.
  const auto button = [](Graphics& graphics, bool holed) {
    auto texture = graphics.CreateTexture({10, 10});
    Bitmap art{10, 10, std::vector<std::uint8_t>(10 * 10 * 4)};
    for (int y = 1; y < 9; ++y) {
      for (int x = 1; x < 9; ++x) {
        std::uint8_t* texel = &art.pixels[(y * 10 + x) * 4];
        texel[0] = static_cast<std::uint8_t>(x * 29);
        texel[1] = static_cast<std::uint8_t>(y * 31);
        texel[2] = 90;
        texel[3] = 255;
      }
    }
    texture->Update(0, 0, art);
    if (holed) texture->Update(5, 5, {1, 1, {0, 0, 0, 0}});
    return texture;
  };
  struct Step {
    float glow;
    Vec2 buttonAt;
    bool shown;
    bool turned;
    float buttonAlpha;
    bool textured;
    bool holed;
    bool glowOnTop;
  };
  const Step steps[] = {
      {0.3f, {10, 8}, true, false, 1, true, false, false},    {0.5f, {10, 8}, true, false, 1, true, false, false},
      {0.7f, {10, 8}, true, false, 1, true, false, false},    {0.7f, {12, 9}, true, false, 1, true, false, false},
      {0.4f, {12, 9}, true, false, 1, true, false, false},    {0.4f, {12, 9}, false, false, 1, true, false, false},
      {0.6f, {12, 9}, true, false, 1, true, false, false},    {0.5f, {12, 9}, true, false, 0.9f, true, false, false},
      {0.6f, {12, 9}, true, false, 0.9f, true, false, false}, {0.5f, {12, 9}, true, true, 1, true, false, false},
      {0.3f, {12, 9}, true, true, 1, true, false, false},     {0.5f, {12, 9}, true, false, 1, true, true, false},
      {0.3f, {12, 9}, true, false, 1, true, true, false},     {0.5f, {12, 9}, true, false, 1, false, true, false},
      {0.3f, {12, 9}, true, false, 1, false, true, false},    {0.3f, {12, 9}, true, false, 1, false, true, true},
      {0.6f, {12, 9}, true, false, 1, false, true, true},     {0.6f, {12, 9}, true, false, 1, true, true, false},
      {0, {12, 9}, true, false, 1, true, true, false},
  };
  const auto scene = [](const Texture* ground, const Texture* face, const Step& step) -> DrawList {
    DrawList frame{{0, 0, 1, 1}, {{ground, kWhole, {{100, 0}, {0, 80}, {0, 0}}, kWhite, kNoClip}}};
    const Quad glow{nullptr,
                    kWhole,
                    {{60 * step.glow + 30, 0}, {0, 50 * step.glow + 25}, {20, 12}},
                    {1, 0.8f, 0.2f, step.glow},
                    kNoClip};
    // The middle of the face, away from its rim, as the middle of a framed button is drawn.
    const Transform placement{step.turned ? Vec2{80, 1.5f} : Vec2{80, 0}, step.turned ? Vec2{-1.2f, 64} : Vec2{0, 64},
                              step.buttonAt};
    const Quad cover{
        step.textured ? face : nullptr, {{0.3f, 0.3f}, {0.7f, 0.7f}}, placement, {1, 1, 1, step.buttonAlpha}, kNoClip};
    if (step.glow > 0 && !step.glowOnTop) frame.quads.push_back(glow);
    if (step.shown) frame.quads.push_back(cover);
    if (step.glow > 0 && step.glowOnTop) frame.quads.push_back(glow);
    // A label on the button, which stays.
    frame.quads.push_back({nullptr, kWhole, {{12, 0}, {0, 6}, {45, 35}}, {0, 0, 0, 0.8f}, kNoClip});
    return frame;
  };
  SoftwareGraphics graphics(kScreen);
  const auto ground = RedFadingOut(graphics), face = button(graphics, false);
  for (const Step& step : steps) {
    // Painted once, when the hole first shows, so that the button then stays the same.
    if (step.holed && !steps[&step == steps ? 0 : &step - steps - 1].holed) face->Update(5, 5, {1, 1, {0, 0, 0, 0}});
    const Bitmap patched = graphics.Capture(scene(ground.get(), face.get(), step));
    SoftwareGraphics fresh(kScreen);
    const auto freshGround = RedFadingOut(fresh), freshFace = button(fresh, step.holed);
    EXPECT_TRUE(patched.pixels == fresh.Capture(scene(freshGround.get(), freshFace.get(), step)).pixels)
        << "step " << &step - steps;
  }
}

// Large enough to be drawn on several threads: within the clip the same pixels as the small screen, beyond it the
// background.
TEST(Graphics, DrawsALargeScreenOnSeveralThreadsAsOnOne) {
  SoftwareGraphics small(kScreen);
  SoftwareGraphics large(PixelSize{1000, 700});
  const Bitmap expected = small.Capture(TestCard(RedFadingOut(small).get()));
  const Bitmap shot = large.Capture(TestCard(RedFadingOut(large).get()));
  constexpr std::uint8_t kBackground[] = {0, 0, 255, 255};
  int wrong = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const bool inside = x < kScreen.width && y < kScreen.height;
      const std::uint8_t* want = inside ? &expected.pixels[(y * kScreen.width + x) * 4] : kBackground;
      wrong += !std::equal(want, want + 4, &shot.pixels[(y * shot.width + x) * 4]);
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Wide spans are blended four or eight pixels at a time, a span of one pixel alone: all must give the same pixels,
// over clear, translucent and opaque texels, filtered or not, tinted or not, upright, mirrored or turned.
// Runs of one colour, as the art mostly has, among clear and translucent texels: each run of a colour of its own, or
// of one of `colors`.
Bitmap Speckled(int width, int height, int colors = 0) {
  Bitmap art{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  std::uint32_t seed = 7;
  for (std::size_t i = 0; i < art.pixels.size(); i += 4) {
    seed = seed * 1664525 + 1013904223;
    const std::uint8_t alpha[] = {0, 255, 255, 128, 255, 17};
    if (seed >> 29 != 0 || i == 0) {
      const std::uint32_t color = colors > 0 ? (seed >> 8) % colors * 2654435761u : seed;
      for (int channel = 0; channel < 3; ++channel)
        art.pixels[i + channel] = static_cast<std::uint8_t>(color >> (8 * channel));
      art.pixels[i + 3] = alpha[(seed >> 24) % 6];
    } else {
      std::copy_n(&art.pixels[i - 4], 4, &art.pixels[i]);
    }
  }
  return art;
}

TEST(Graphics, APixelDrawnInAWideSpanIsTheSameAsDrawnAlone) {
  TextureLedger ledger;
  SoftwareTexture texture({13, 9}, ledger);
  texture.Update(0, 0, Speckled(13, 9));

  constexpr int kSide = 40;
  constexpr Rect kClip{{0, 0}, {kSide, kSide}};
  const Quad quads[] = {
      {&texture, kWhole, {{37, 0}, {0, 29}, {1.3f, 2.2f}}, kWhite, kClip},
      {&texture, kWhole, {{13.1f, 0}, {0, 9}, {3.7f, 20}}, kWhite, kClip},
      {&texture, {{0.1f, 0}, {0.9f, 1}}, {{30, 0}, {0, 35}, {2, 3}}, {0.6f, 1, 0.3f, 0.8f}, kClip},
      {&texture, kWhole, {{-38.5f, 0}, {0, 12}, {39.2f, 25.4f}}, {1, 1, 1, 0.7f}, kClip},
      {&texture, kWhole, {{9.6f, 0}, {0, 7}, {-2.5f, 31}}, kWhite, kClip},
      {&texture, kWhole, {{25, 12}, {-9, 20}, {15, 1}}, {1, 1, 1, 0.5f}, kClip},
      {nullptr, kWhole, {{20, 0}, {0, 20}, {10, 10}}, {0.2f, 0.4f, 0.6f, 0.7f}, kClip},
      // A texel a pixel, on the pixels and between them.
      {&texture, kWhole, {{13, 0}, {0, 9}, {3, 30}}, kWhite, kClip},
      {&texture, kWhole, {{13, 0}, {0, 9}, {20.75f, 30.25f}}, {1, 1, 1, 0.6f}, kClip},
  };
  std::vector<Pixel> alone(kSide * kSide, 0xff203040), eight = alone, four = alone;
  for (const Quad& quad : quads) {
    const RasterQuad raster(quad);
    UseSpanWidth(SpanWidth::kEight);
    raster.Draw({0, 0, kSide, kSide}, eight.data(), kSide);
    UseSpanWidth(SpanWidth::kFour);
    raster.Draw({0, 0, kSide, kSide}, four.data(), kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) raster.Draw({x, y, x + 1, y + 1}, alone.data(), kSide);
    }
  }
  UseSpanWidth(SpanWidth::kEight);
  int wrongInEights = 0, wrongInFours = 0;
  for (std::size_t i = 0; i < alone.size(); ++i) {
    wrongInEights += eight[i] != alone[i];
    wrongInFours += four[i] != alone[i];
  }
  EXPECT_EQ(wrongInEights, 0);
  EXPECT_EQ(wrongInFours, 0);
}

// Flat patches of four colours, as most of a picture is, with every eighth texel one of its own, as at edges.
Bitmap Dappled(int width, int height) {
  Bitmap art{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  constexpr std::uint8_t kPatches[][4] = {{200, 40, 40, 255}, {40, 200, 40, 255}, {0, 0, 0, 0}, {30, 30, 200, 128}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* texel = &art.pixels[(std::size_t{1} * y * width + x) * 4];
      const int i = y * width + x;
      std::copy_n(kPatches[(x / 9 + y / 7) % 4], 4, texel);
      if (i % 8 == 5) texel[0] = static_cast<std::uint8_t>(i), texel[1] = static_cast<std::uint8_t>(i >> 8);
    }
  }
  return art;
}

// Level spans take a compact texture's rows texel by texel from its palette, and must give what the full form gives:
// scaled either way, mirrored, from part of it, clipped, tinted and faded, and reaching past its last column.
TEST(Graphics, ACompactTextureIsDrawnAsInFull) {
  const struct {
    const char* what;
    Bitmap art;
    // The most bytes that the compact form takes for each texel, with its palette; none where it would save little.
    double bytes;
  } kArts[] = {
      {"a few colours, a byte each", Speckled(23, 11, 40), 1.2},
      {"many colours, most of them rare", Dappled(97, 61), 1.5},
      {"as many colours as texels", Speckled(61, 37), 0},
  };
  for (const auto& [what, art, bytes] : kArts) {
    TextureLedger ledger;
    const PixelSize size{art.width, art.height};
    SoftwareTexture compact(size, ledger), full(size, ledger);
    compact.Update(0, 0, art);
    full.Update(0, 0, art);
    full.Expand();
    if (bytes == 0) {
      EXPECT_FALSE(compact.IsCompact()) << what;
      EXPECT_EQ(compact.Copy(), full.Copy()) << what;
      continue;
    }
    ASSERT_TRUE(compact.IsCompact()) << what;
    ASSERT_FALSE(compact.IsFull()) << what;
    ASSERT_TRUE(full.IsFull()) << what;
    EXPECT_EQ(compact.Copy(), full.Copy()) << what;
    EXPECT_LE(compact.Bytes(), bytes * compact.Texels() + 1024) << what;

    constexpr int kSide = 48;
    constexpr Rect kClip{{0, 0}, {kSide, kSide}};
    const auto quads = [&](const SoftwareTexture& texture) {
      return std::vector<Quad>{
          {&texture, kWhole, {{45.3f, 0}, {0, 21.6f}, {1.3f, 2.2f}}, kWhite, kClip},
          {&texture, kWhole, {{11.2f, 0}, {0, 5.1f}, {30.4f, 40.7f}}, kWhite, kClip},
          {&texture, kWhole, {{-23, 0}, {0, 11}, {40.5f, 25}}, {1, 1, 1, 0.6f}, kClip},
          {&texture, {{0.2f, 0.1f}, {0.7f, 0.9f}}, {{30, 0}, {0, 30}, {5, 9}}, {0.6f, 1, 0.3f, 0.8f}, kClip},
          {&texture, kWhole, {{23, 0}, {0, 11}, {35.5f, -3}}, kWhite, {{10, 0}, {44, 20}}},
      };
    };
    for (const SpanWidth width : {SpanWidth::kEight, SpanWidth::kFour, SpanWidth::kOne}) {
      UseSpanWidth(width);
      std::vector<Pixel> fromCompact(kSide * kSide, 0xff203040), fromFull = fromCompact;
      for (const Quad& quad : quads(compact)) RasterQuad(quad).Draw({0, 0, kSide, kSide}, fromCompact.data(), kSide);
      for (const Quad& quad : quads(full)) RasterQuad(quad).Draw({0, 0, kSide, kSide}, fromFull.data(), kSide);
      EXPECT_EQ(fromCompact, fromFull) << what << ", " << static_cast<int>(width) << " at a time";
      EXPECT_FALSE(compact.IsFull()) << what << ", " << static_cast<int>(width) << " at a time";
    }
    UseSpanWidth(SpanWidth::kEight);
    EXPECT_FALSE(compact.IsFull());
    // Turned spans read every pixel's rows from the full form.
    const RasterQuad turned({&compact, kWhole, {{25, 12}, {-9, 20}, {15, 1}}, kWhite, kClip});
    EXPECT_TRUE(compact.IsFull()) << what;
    EXPECT_EQ(compact.Copy(), full.Copy()) << what;
  }
}

TEST(Graphics, ATextureIsMadeCompactOnceFilledWhole) {
  TextureLedger ledger;
  const Bitmap art = Speckled(16, 12, 30);
  const auto rows = [&](int first, int count) {
    return Bitmap{16, count, {art.pixels.begin() + first * 16 * 4, art.pixels.begin() + (first + count) * 16 * 4}};
  };
  SoftwareTexture banded({16, 12}, ledger);
  // Nothing is held before the first change, and every texel is clear, drawn upright or turned.
  EXPECT_EQ(banded.Bytes(), 0);
  EXPECT_EQ(banded.Copy(), std::vector<Pixel>(16 * 12, 0));
  std::vector<Pixel> target(20 * 20, 0xff102030);
  RasterQuad({&banded, kWhole, {{20, 0}, {0, 20}, {0, 0}}, kWhite, kNoClip}).Draw({0, 0, 20, 20}, target.data(), 20);
  RasterQuad({&banded, kWhole, {{14, 14}, {-14, 14}, {10, 0}}, kWhite, kNoClip})
      .Draw({0, 0, 20, 20}, target.data(), 20);
  EXPECT_EQ(target, std::vector<Pixel>(20 * 20, 0xff102030));
  banded.Update(0, 0, rows(0, 5));
  EXPECT_FALSE(banded.IsCompact()) << "half filled";
  banded.Update(0, 5, rows(5, 7));
  EXPECT_TRUE(banded.IsCompact());
  EXPECT_FALSE(banded.IsFull());

  SoftwareTexture whole({16, 12}, ledger);
  whole.Update(0, 0, art);
  EXPECT_EQ(whole.Copy(), banded.Copy());
  // A few colours take a byte a texel, and a row four more to find its first; clear ends take nothing.
  SoftwareTexture flat({64, 64}, ledger);
  flat.Update(0, 0, Bitmap{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 200)});
  EXPECT_LE(flat.Bytes(), 64 * 64 + 4 * 65 + 64);
  Bitmap framed{64, 64, std::vector<std::uint8_t>(64 * 64 * 4)};
  for (int y = 8; y < 56; ++y) std::fill_n(&framed.pixels[(y * 64 + 8) * 4], 48 * 4, 200);
  SoftwareTexture inFrame({64, 64}, ledger);
  inFrame.Update(0, 0, framed);
  EXPECT_LE(inFrame.Bytes(), 48 * 48 + 4 * 65 + 64);

  // A change in part of it is made in full, and the compact form, which no longer holds it, goes.
  const std::uint64_t revision = whole.Revision();
  whole.Update(3, 4, Bitmap{1, 1, {10, 20, 30, 255}});
  EXPECT_TRUE(whole.IsFull());
  EXPECT_FALSE(whole.IsCompact());
  EXPECT_NE(whole.Revision(), revision);
  std::vector<Pixel> changed = banded.Copy();
  changed[4 * 16 + 3] = 0xff0a141e;
  EXPECT_EQ(whole.Copy(), changed);

  // More colours than two bytes tell apart: it stays in full.
  Bitmap many{300, 300, std::vector<std::uint8_t>(300 * 300 * 4)};
  for (std::size_t i = 0; i < 300 * 300; ++i) {
    many.pixels[4 * i] = static_cast<std::uint8_t>(i);
    many.pixels[4 * i + 1] = static_cast<std::uint8_t>(i >> 8);
    many.pixels[4 * i + 2] = static_cast<std::uint8_t>(i >> 16);
    many.pixels[4 * i + 3] = 255;
  }
  SoftwareTexture photo({300, 300}, ledger);
  photo.Update(0, 0, many);
  EXPECT_TRUE(photo.IsFull());
  EXPECT_FALSE(photo.IsCompact());
}

// A texture that moves in every frame is drawn from its full form; one of which little is drawn stays compact, and one
// that is no longer drawn goes back to compact.
TEST(Graphics, HoldsInFullOnlyTheTexturesDrawnMuch) {
  SoftwareGraphics graphics(PixelSize{64, 64});
  const std::unique_ptr<Texture> sprite = graphics.CreateTexture({16, 16});
  const std::unique_ptr<Texture> ground = graphics.CreateTexture({200, 200});
  sprite->Update(0, 0, Speckled(16, 16, 50));
  ground->Update(0, 0, Speckled(200, 200, 50));
  const auto& moving = static_cast<const SoftwareTexture&>(*sprite);
  const auto& still = static_cast<const SoftwareTexture&>(*ground);
  ASSERT_TRUE(moving.IsCompact() && still.IsCompact());
  const auto frame = [&](int step, bool withSprite) {
    DrawList list{kBlack, {{ground.get(), kWhole, {{200, 0}, {0, 200}, {-50, -50}}, kWhite, {{0, 0}, {64, 64}}}}};
    if (withSprite) {
      list.quads.push_back(
          {sprite.get(), kWhole, {{32, 0}, {0, 32}, {static_cast<float>(step % 20), 5}}, kWhite, {{0, 0}, {64, 64}}});
    }
    graphics.Present(list);
  };
  for (int step = 0; step < 3; ++step) frame(step, true);
  EXPECT_TRUE(moving.IsFull());
  EXPECT_FALSE(still.IsFull());
  for (int step = 0; step < 30; ++step) frame(step, false);
  EXPECT_FALSE(moving.IsFull());
  EXPECT_TRUE(moving.IsCompact());
}

// A frame that draws 256 Ki pixels of the screen again or more makes no texture full for being drawn much, but a
// turned quad reads only the full form, and makes its texture full in any frame.
TEST(Graphics, MakesNoTextureFullInAFrameThatDrawsMuchButForATurnedQuad) {
  SoftwareGraphics graphics(PixelSize{600, 600});
  const std::unique_ptr<Texture> picture = graphics.CreateTexture({16, 16});
  const std::unique_ptr<Texture> turnedPicture = graphics.CreateTexture({16, 16});
  picture->Update(0, 0, Speckled(16, 16, 50));
  turnedPicture->Update(0, 0, Speckled(16, 16, 50));
  const auto& texture = static_cast<const SoftwareTexture&>(*picture);
  const auto& turned = static_cast<const SoftwareTexture&>(*turnedPicture);
  // Moving over the whole screen, as behind a fade, and then within a corner of it.
  const auto frame = [&](float side, int step, bool withTurned) {
    DrawList list{kBlack,
                  {{picture.get(),
                    kWhole,
                    {{side, 0}, {0, side}, {static_cast<float>(step % 2), 0}},
                    kWhite,
                    {{0, 0}, {600, 600}}}}};
    if (withTurned)
      list.quads.push_back({turnedPicture.get(), kWhole, {{8, 8}, {-8, 8}, {300, 300}}, kWhite, {{0, 0}, {600, 600}}});
    graphics.Present(list);
  };
  for (int step = 0; step < 4; ++step) frame(600, step, false);
  EXPECT_FALSE(texture.IsFull());
  EXPECT_TRUE(turned.IsCompact() && !turned.IsFull());
  frame(600, 4, true);
  EXPECT_FALSE(texture.IsFull());
  EXPECT_TRUE(turned.IsFull());
  for (int step = 0; step < 3; ++step) frame(40, step, false);
  EXPECT_TRUE(texture.IsFull());
}

// One park-like scene, drawn as it stands, with an animal breathing over layered ground and a glow changing under an
// opaque button, and scrolled: the counts of each frame are held to what drawing no more than the change takes. Each
// bound is missed without the covers, the backdrops, the joined tiles or, where the processor has it, the widest
// drawer.
TEST(Graphics, DrawsOnlyWhatTheWaysOfDrawingLessLeave) {
  constexpr PixelSize kPark{256, 192};
  constexpr Rect kParkClip{{0, 0}, {256, 192}};
  SoftwareGraphics graphics(kPark);
  const auto texture = [&](Bitmap art) {
    auto made = graphics.CreateTexture({art.width, art.height});
    made->Update(0, 0, art);
    return made;
  };
  Bitmap opaque = Dappled(16, 16);
  for (std::size_t i = 3; i < opaque.pixels.size(); i += 4) opaque.pixels[i] = 255;
  const auto ground = texture(Dappled(64, 48)), animal = texture(Speckled(13, 9)), button = texture(opaque);
  const auto scene = [&](float breath, float glow, float scroll) -> DrawList {
    const Vec2 down{0, scroll};
    return {{0.2f, 0.3f, 0.1f, 1},
            {{ground.get(), kWhole, {{256, 0}, {0, 192}, down}, kWhite, kParkClip},
             {ground.get(), {{0.5f, 0}, {1, 1}}, {{256, 0}, {0, 120}, Vec2{0, 20} + down}, {1, 1, 1, 0.5f}, kParkClip},
             {animal.get(), kWhole, {{40 * breath, 0}, {0, 30 * breath}, Vec2{40, 30} + down}, kWhite, kParkClip},
             // The glow reaches out from under the button above and below it.
             {nullptr,
              kWhole,
              {{80, 0}, {0, 50 + 2 * glow}, Vec2{150, 100 - glow} + down},
              {1, 0.8f, 0.2f, 0.6f},
              kParkClip},
             {button.get(), kWhole, {{80, 0}, {0, 50}, Vec2{150, 100} + down}, kWhite, kParkClip}}};
  };
  const auto counts = [&](const DrawList& frame) {
    graphics.Capture(frame);
    return graphics.LastFrame();
  };
  counts(scene(1, 1, 0));
  counts(scene(1.05f, 2, 0));
  // The second frame running in which the animal breathes keeps the ground below it in each of its four tiles, and
  // the third draws the animal alone over that. The glow changes only in its rims above and below the button, where
  // the two layers of ground are drawn under it.
  const SoftwareGraphics::FrameCounts breathing = counts(scene(1, 3, 0));
  EXPECT_EQ(breathing.restoredTiles, 4);
  constexpr int kAnimal = 42 * 32, kRims = 2 * 80 * 3;
  EXPECT_LE(breathing.pixels, kAnimal + 3 * kRims);
  const SoftwareGraphics::FrameCounts still = counts(scene(1, 3, 0));
  EXPECT_EQ(still.pixels, 0);
  EXPECT_EQ(still.spans, 0);
  // Scrolled, every tile is drawn again, a row of tiles as one area: each pixel once for every quad over it, and a
  // quad's span a whole row of it.
  const SoftwareGraphics::FrameCounts scrolled = counts(scene(1, 3, 7));
  EXPECT_EQ(scrolled.restoredTiles, 0);
  EXPECT_LE(scrolled.spans, 185 + 120 + 30 + 56 + 50);
  EXPECT_LE(scrolled.pixels, 256 * 185 + 256 * 120 + 40 * 30 + 80 * 56 + 80 * 50);
#if defined(__x86_64__)
  __builtin_cpu_init();
  EXPECT_EQ(scrolled.drawer, __builtin_cpu_supports("avx2") ? SpanWidth::kEight : SpanWidth::kFour);
#endif
}

// Clear texels are skipped at the ends of a span, but a pixel that filters in any share of a visible texel is drawn.
TEST(Graphics, DrawsEveryPixelThatAVisibleTexelReaches) {
  TextureLedger ledger;
  SoftwareTexture texture({4, 2}, ledger);
  Bitmap art{4, 2, std::vector<std::uint8_t>(4 * 2 * 4)};
  art.pixels[2 * 4] = art.pixels[2 * 4 + 3] = 255;
  texture.Update(0, 0, art);
  // Ten pixels a texel: pixel x filters texel (x + 0.5) / 10 - 0.5, and texel 2 of the upper row is red.
  constexpr PixelSize kSize{40, 20};
  std::vector<Pixel> target(kSize.width * kSize.height, 0xff0000ff);
  RasterQuad({&texture, kWhole, {{40, 0}, {0, 20}, {0, 0}}, kWhite, kNoClip}).Draw({0, 0, 40, 20}, target.data(), 40);
  int wrong = 0;
  for (int y = 0; y < kSize.height; ++y) {
    for (int x = 0; x < kSize.width; ++x) {
      const bool reached = x >= 15 && x <= 34 && y <= 14;
      wrong += (target[y * kSize.width + x] != 0xff0000ff) != reached;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(Graphics, DecodesAnSvgToItsEdgesAndReadsItsOwnPng) {
  TempFolder folder;
  SoftwareGraphics graphics(kScreen);
  Files::Write(folder.Path() + "/a.svg",
               R"(<svg width="30" height="7"><rect width="30" height="7" fill="#102030"/></svg>)");
  const Bitmap picture = graphics.Decode(folder.Path() + "/a.svg", 0.6f).value();
  EXPECT_EQ((PixelSize{picture.width, picture.height}), (PixelSize{18, 4}));
  EXPECT_EQ(picture.pixels.back(), 255);

  Files::Write(folder.Path() + "/a.png", graphics.EncodePng(picture));
  EXPECT_EQ(graphics.Decode(folder.Path() + "/a.png", 2).value().pixels, picture.pixels);
  Files::Write(folder.Path() + "/b.png", "no picture");
  EXPECT_FALSE(graphics.Decode(folder.Path() + "/b.png", 1));
  EXPECT_FALSE(graphics.Decode(folder.Path() + "/a.svg", 1e6f));
}

TEST(Fonts, PlacesGlyphsAndTheirOutlinesOnTheBaseline) {
  const auto fonts = CreateTtfFonts();
  // The last is not in Quicksand.
  for (const char32_t character : {U'H', U'j', U'Å', U'Ж'}) {
    SCOPED_TRACE(static_cast<int>(character));
    const GlyphImage glyph = fonts->Rasterize(character, 60, 0);
    const GlyphImage band = fonts->Rasterize(character, 60, 4);
    EXPECT_NEAR(glyph.top - glyph.bitmap.height, character == U'j' ? -12 : 0, 1);
    EXPECT_NEAR(glyph.left + glyph.bitmap.width / 2.0, fonts->Advance(character) * 30, 5);
    EXPECT_NEAR(band.left, glyph.left - 4, 1);
    EXPECT_NEAR(band.top, glyph.top + 4, 1);
    EXPECT_NEAR(band.bitmap.width, glyph.bitmap.width + 8, 1);
  }
  EXPECT_TRUE(fonts->Rasterize(U' ', 60, 0).bitmap.pixels.empty());
  EXPECT_LT(fonts->Kerning(U'A', U'V'), -0.01f);
  EXPECT_NEAR(fonts->Kerning(U'H', U'H'), 0, 0.003f);
}

TEST(Fonts, GiveTheSameFromTheirCacheFolderAsWithout) {
  const TempFolder folder;
  const auto plain = CreateTtfFonts();
  const auto expect = [&](Fonts& fonts) {
    for (const char32_t character : {U'H', U'j', U'4', U' ', U'Ж'}) {
      SCOPED_TRACE(static_cast<int>(character));
      EXPECT_EQ(fonts.Advance(character), plain->Advance(character));
      EXPECT_EQ(fonts.Kerning(U'A', character), plain->Kerning(U'A', character));
      for (const int outline : {0, 3}) {
        const GlyphImage glyph = fonts.Rasterize(character, 37, outline);
        const GlyphImage expected = plain->Rasterize(character, 37, outline);
        EXPECT_EQ(glyph.bitmap.pixels, expected.bitmap.pixels);
        EXPECT_EQ((std::array{glyph.left, glyph.top, glyph.bitmap.width}),
                  (std::array{expected.left, expected.top, expected.bitmap.width}));
      }
    }
  };
  // Made by the fonts and kept, then read back.
  expect(*CreateTtfFonts(folder.Path()));
  const auto kept = CreateTtfFonts(folder.Path());
  expect(*kept);
  EXPECT_FALSE(dynamic_cast<KeptFonts&>(*kept).Opened());
}

// Read as a plain open and read would read them, the pipe and the device wait or run for ever.
TEST(Fonts, TakeAPipeADeviceOrAHugeFileInAFontsPlaceAsAMissingFont) {
  namespace fs = std::filesystem;
  const TempFolder folder;
  const std::string file = folder.Path() + "/font.ttf";
  const struct {
    const char* what;
    std::function<void()> make;
  } kPlaces[] = {
      {"missing", [] {}},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file); }},
      {"a folder", [&] { fs::create_directory(file); }},
      {"of a gibibyte",
       [&] {
         Files::Write(file, "");
         fs::resize_file(file, std::uint64_t{1} << 30);
       }},
  };
  for (const auto& [what, make] : kPlaces) {
    SCOPED_TRACE(what);
    fs::remove_all(file);
    make();
    for (const std::string& cache : {std::string(), folder.Path() + "/cache"}) {
      SCOPED_TRACE(cache);
      fs::remove_all(folder.Path() + "/cache");
      EXPECT_THROW(CreateTtfFonts(cache, {.main = file}), FatalError);
      // The fallback is opened only for a character that Quicksand lacks.
      const auto fonts = CreateTtfFonts(cache, {.fallback = file});
      EXPECT_FALSE(fonts->Rasterize(U'H', 20, 0).bitmap.pixels.empty());
      EXPECT_THROW(fonts->Rasterize(U'Ж', 20, 0), FatalError);
    }
  }
}

}  // namespace
}  // namespace fm
