/*
 * Draws a frame's quads through SDL's accelerated renderer as batches of textured triangles.
 * `Present` and `Capture` share one path: `Render` clears the target, gathers neighbouring quads
 * of equal texture and clip into `vertices_`, and hands each run to SDL. Textures and drawing use
 * the same premultiplied blending, and `CreateRendererGraphics` answers null when the renderer
 * refuses it. Quads may carry only textures that `CreateTexture` here has made, or none.
 */
#include "desktop/graphics/RendererGraphics.h"

#include <SDL_render.h>

#include "desktop/DriverAllocations.h"
#include "desktop/graphics/Pixels.h"
#include "engine/core/Numeric.h"

namespace fm {
namespace {

using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

// The source is added unscaled, as its colour already contains its alpha: 0x80808080 over opaque
// black gives 0x80 in each colour channel, not 0x40.
SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A pixel holds alpha in its top byte, then red, green and blue: 0x80402010 becomes r 0x40, g
// 0x20, b 0x10, a 0x80.
SDL_Color ToSdl(Color color) {
  const Pixel pixel = ToPixel(color);
  return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel),
          static_cast<Uint8>(pixel >> 24)};
}

SDL_Rect ToSdl(const Rect& rect) {
  // Sixteen bits keep position plus size far inside SDL's int: at most 32767 + 32767.
  const auto whole = [](float value) { return SaturatingCast<std::int16_t>(value); };
  return {whole(rect.min.x), whole(rect.min.y), whole(rect.Size().x), whole(rect.Size().y)};
}

class RendererTexture final : public Texture {
 public:
  RendererTexture(SDL_Texture* texture, PixelSize size) : texture_(texture), size_(size) {
    SDL_SetTextureBlendMode(texture, PremultipliedBlending());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A new static texture has undefined content, so zeroes are uploaded before anything can
    // sample it.
    const std::vector<Pixel> clear(static_cast<std::size_t>(size.width) * size.height);
    SDL_UpdateTexture(texture, nullptr, clear.data(), size.width * 4);
  }

  void Update(int x, int y, const Bitmap& bitmap) override {
    if (!FitsInto(size_, x, y, bitmap)) return;
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    std::vector<Pixel> pixels(bitmap.pixels.size() / 4);
    WritePixels(bitmap, pixels.data(), bitmap.width);
    SDL_UpdateTexture(texture_.get(), &area, pixels.data(), bitmap.width * 4);
  }

  SDL_Texture* Get() const { return texture_.get(); }

 private:
  // Destroying an SDL renderer also frees its textures, so this must be released before the
  // renderer is.
  Owned<SDL_Texture, SDL_DestroyTexture> texture_;
  PixelSize size_;
};

class RendererGraphics final : public DesktopGraphics {
 public:
  explicit RendererGraphics(Renderer renderer) : renderer_(std::move(renderer)) {}

  PixelSize OutputSize() const override {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
  }

  std::unique_ptr<Texture> CreateTexture(PixelSize size) override {
    if (!IsSupported(size)) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    return texture ? std::make_unique<RendererTexture>(texture, size) : nullptr;
  }

  void Present(const DrawList& frame) override {
    DriverAllocations notOurs;
    Render(frame);
    SDL_RenderPresent(renderer_.get());
  }

  Bitmap Capture(const DrawList& frame) override {
    DriverAllocations notOurs;
    Render(frame);
    const auto [width, height] = OutputSize();
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    // Read before any present, after which the back buffer's content is no longer defined. RGBA32
    // means the byte order r, g, b, a on every processor.
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4);
    return bitmap;
  }

 private:
  void Render(const DrawList& frame) {
    const SDL_Color background = ToSdl(frame.background.WithAlpha(1));
    SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, background.a);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_RenderClear(renderer_.get());
    for (auto quad = frame.quads.begin(); quad != frame.quads.end();) {
      const Quad& first = *quad;
      vertices_.clear();
      // Only neighbours are joined, as blending depends on the order: textures A, A, B, A under
      // one clip make three batches.
      for (; quad != frame.quads.end() && quad->texture == first.texture && quad->clip == first.clip; ++quad) {
        AddTriangles(*quad);
      }
      DrawBatch(static_cast<const RendererTexture*>(first.texture), ToSdl(first.clip));
    }
  }

  void AddTriangles(const Quad& quad) {
    // Two triangles that share the diagonal from (1, 0) to (0, 1), six vertices for each quad
    // since no indices are passed.
    constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}};
    const SDL_Color color = ToSdl(quad.color);
    for (const Vec2 corner : kCorners) {
      const Vec2 position = quad.placement.Apply(corner);
      // In fractions of the texture: a source from 0.25 to 0.75 across gives 0.75 at the right
      // corners.
      const Vec2 source = quad.source.min + quad.source.Size() * corner;
      // SDL refuses a whole batch for one coordinate that has been rounded past the texture's edge.
      vertices_.push_back({{position.x, position.y}, color, {SDL_clamp(source.x, 0, 1), SDL_clamp(source.y, 0, 1)}});
    }
  }

  void DrawBatch(const RendererTexture* texture, const SDL_Rect& clip) {
    if (SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_RenderGeometry(renderer_.get(), texture ? texture->Get() : nullptr, vertices_.data(),
                       static_cast<int>(vertices_.size()), nullptr, 0);
  }

  Renderer renderer_;
  // Kept between batches and frames, so that clearing it retains the memory.
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace

std::unique_ptr<DesktopGraphics> CreateRendererGraphics(SDL_Window& window) {
  Renderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // Setting the mode doubles as a test, since SDL reports an error for a custom blend mode that
  // the renderer cannot do.
  if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) != 0) return nullptr;
  return std::make_unique<RendererGraphics>(std::move(renderer));
}

}  // namespace fm
