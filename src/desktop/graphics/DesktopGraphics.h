// What the two ways of drawing share: pictures are read and written with SDL2_image.
#pragma once

#include <memory>

#include "desktop/graphics/RasterCache.h"
#include "engine/platform/Graphics.h"

namespace fm {

// The longest side of a texture, a decoded picture or a window.
inline constexpr int kMaxPixelSide = 8192;

constexpr bool IsSupported(PixelSize size) {
  return size.width > 0 && size.height > 0 && size.width <= kMaxPixelSide && size.height <= kMaxPixelSide;
}

class DesktopGraphics : public Graphics {
 public:
  // May be called from several threads at once.
  std::optional<Bitmap> Decode(const std::string& file, float scale) final;
  bool FillKept(const std::string& file, float scale, PixelSize size, Texture& texture) final;
  bool KeepsRasters() const final { return rasterCache_ && rasterCache_->Keeps(); }
  std::string EncodePng(const Bitmap& bitmap) final;
  // The window has lost what was shown in it.
  virtual void Invalidate() {}
  // Vector pictures are then kept there once rasterised, and read back from there.
  void UseRasterCache(std::shared_ptr<RasterCache> cache) { rasterCache_ = std::move(cache); }

 private:
  std::shared_ptr<RasterCache> rasterCache_;
};

}  // namespace fm
