#include "desktop/graphics/SpanKernels.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "desktop/graphics/RasterQuad.h"
#include "desktop/graphics/SoftwareTexture.h"

namespace fm {
namespace {

// Random scenes of a few textures and quads, drawn into random areas of a random target. Sizes are kept small so that
// spans of every length up to a few groups, and textures one texel wide or high, come up often.
class Scene {
 public:
  explicit Scene(std::uint32_t seed) : random_(seed) {
    const PixelSize size{Between(1, 70), Between(1, 40)};
    width_ = size.width;
    background_.resize(std::size_t{1} * size.width * size.height);
    for (Pixel& pixel : background_) pixel = Premultiplied(Between(0, 3) == 0 ? 255 : Between(0, 255));
    for (int count = Between(1, 3); count > 0; --count) textures_.push_back(Paint());
    for (int count = Between(1, 6); count > 0; --count) quads_.emplace_back(Place(size));
    // The areas that a frame draws in turn: the whole target, or tiles of it.
    for (int count = Between(1, 4); count > 0; --count) {
      const int left = Between(0, size.width - 1), top = Between(0, size.height - 1);
      areas_.push_back({left, top, Between(left + 1, size.width), Between(top + 1, size.height)});
    }
    if (Between(0, 1)) areas_ = {{0, 0, size.width, size.height}};
  }

  std::vector<Pixel> Draw(SpanWidth width) const {
    EXPECT_EQ(UseSpanWidth(width), width);
    std::vector<Pixel> target = background_;
    for (const PixelBox& area : areas_) {
      for (const RasterQuad& quad : quads_) quad.Draw(area, target.data(), width_);
    }
    return target;
  }

  // How many of the textures are held compact only, and how many quads are turned.
  int CompactTextures() const {
    return static_cast<int>(std::ranges::count_if(textures_, [](const auto& texture) { return !texture->IsFull(); }));
  }
  int TurnedQuads() const {
    return static_cast<int>(std::ranges::count_if(quads_, [](const RasterQuad& quad) { return quad.Turned(); }));
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  float Real(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

  Pixel Premultiplied(int alpha) {
    const auto channel = [&] { return static_cast<Pixel>(Between(0, 255) * alpha / 255); };
    return static_cast<Pixel>(alpha) << 24 | channel() << 16 | channel() << 8 | channel();
  }

  // Flat runs of a few colours, which keep it compact, or of many, which keep it full; clear margins, translucent and
  // opaque texels. Some are held in full whatever their colours.
  std::unique_ptr<SoftwareTexture> Paint() {
    const PixelSize size{Between(0, 3) == 0 ? 1 : Between(1, 40), Between(0, 3) == 0 ? 1 : Between(1, 30)};
    const int colors = Between(0, 1) ? Between(1, 6) : 100000;
    const int margin = Between(0, 4);
    Bitmap art{size.width, size.height, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
    std::uint8_t run[4] = {};
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        std::uint8_t* texel = &art.pixels[(std::size_t{1} * y * size.width + x) * 4];
        if (x < margin || x >= size.width - margin) continue;
        if (Between(0, 3) == 0) {
          const std::uint32_t color = static_cast<std::uint32_t>(Between(0, colors - 1)) * 2654435761u;
          for (int channel = 0; channel < 4; ++channel) run[channel] = static_cast<std::uint8_t>(color >> 8 * channel);
          const int alphas[] = {0, 255, 255, 128, 17, run[3]};
          run[3] = static_cast<std::uint8_t>(alphas[Between(0, 5)]);
        }
        std::copy_n(run, 4, texel);
      }
    }
    auto texture = std::make_unique<SoftwareTexture>(size, ledger_);
    texture->Update(0, 0, art);
    if (Between(0, 3) == 0) texture->Expand();
    return texture;
  }

  // Upright, mirrored or turned; scaled down, up or a texel a pixel; from the whole texture or part of it, clipped,
  // tinted or faded, reaching past the target's edges. A few are plain fills.
  Quad Place(PixelSize target) {
    Quad quad;
    const SoftwareTexture* texture = Between(0, 7) == 0 ? nullptr : textures_[Between(0, textures_.size() - 1)].get();
    quad.texture = texture;
    const Vec2 texels = texture ? Vec2::FromInts(texture->Size().width, texture->Size().height) : Vec2{8, 8};
    quad.source = Between(0, 2) ? Rect{{0, 0}, {1, 1}} : Rect{{Real(0, 0.4f), Real(0, 0.4f)}, {Real(0.6f, 1), 1}};
    const float scale = Between(0, 2) == 0 ? 1 : Real(0.3f, 3);
    const Vec2 extent = quad.source.Size() * texels * scale;
    const Vec2 origin{Real(-10, target.width + 5.0f), Real(-10, target.height + 5.0f)};
    const auto snapped = [&](float at) { return Between(0, 2) == 0 ? std::round(at) : at; };
    switch (Between(0, 3)) {
      case 0: quad.placement = {{-extent.x, 0}, {0, extent.y}, {snapped(origin.x), origin.y}}; break;
      case 1: {
        const float angle = Real(-3.2f, 3.2f);
        quad.placement = {{extent.x * std::cos(angle), extent.x * std::sin(angle)},
                          {-extent.y * std::sin(angle), extent.y * std::cos(angle)},
                          origin};
        break;
      }
      default: quad.placement = {{extent.x, 0}, {0, extent.y}, {snapped(origin.x), snapped(origin.y)}};
    }
    const Color tints[] = {kWhite, {1, 1, 1, Real(0, 1)}, {Real(0, 1), Real(0, 1), Real(0, 1), Real(0, 1)}};
    quad.color = tints[Between(0, 2)];
    quad.clip = Between(0, 1) ? Rect{{0, 0}, Vec2::FromInts(target.width, target.height)}
                              : Rect{{Real(-5, 30), Real(-5, 20)}, {Real(10, 80), Real(5, 45)}};
    return quad;
  }

  std::mt19937 random_;
  int width_ = 0;
  std::vector<Pixel> background_;
  TextureLedger ledger_;
  std::vector<std::unique_ptr<SoftwareTexture>> textures_;
  // Made once, so that every drawer takes each texture in the same form.
  std::vector<RasterQuad> quads_;
  std::vector<PixelBox> areas_;
};

TEST(SpanKernels, DrawTheSamePixelsOneFourAndEightAtATime) {
  const bool eight = UseSpanWidth(SpanWidth::kEight) == SpanWidth::kEight;
  EXPECT_EQ(ActiveSpanWidth(), eight ? SpanWidth::kEight : SpanWidth::kFour);
  int compact = 0, turned = 0;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    const Scene scene(seed);
    compact += scene.CompactTextures();
    turned += scene.TurnedQuads();
    const std::vector<Pixel> alone = scene.Draw(SpanWidth::kOne);
    ASSERT_EQ(scene.Draw(SpanWidth::kFour), alone) << "scene " << seed << ", four at a time";
    if (eight) {
      ASSERT_EQ(scene.Draw(SpanWidth::kEight), alone) << "scene " << seed << ", eight at a time";
    }
  }
  UseSpanWidth(SpanWidth::kEight);
  // The scenes must hold what they are meant to.
  EXPECT_GT(compact, 100);
  EXPECT_GT(turned, 100);
  if (!eight) GTEST_SKIP() << "this processor draws no more than four pixels at a time";
}

}  // namespace
}  // namespace fm
