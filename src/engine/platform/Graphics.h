// Drawing: textures, and a frame as one list of textured quads. Here, unlike in the scene, pixels count from the top
// left corner.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Numeric.h"

namespace fm {

struct PixelSize {
  int width = 0;
  int height = 0;

  friend bool operator==(PixelSize, PixelSize) = default;
};

// Rows from the top, four bytes a pixel: red, green, blue, and alpha that is not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// The whole pixels that a vector picture of `size` units fills at `scale`.
inline PixelSize RasterSize(Vec2 size, float scale) {
  const auto side = [scale](float units) { return std::max(1, SaturatingCast<int>(std::round(units * scale))); };
  return {side(size.x), side(size.y)};
}

// Must not outlive the Graphics that made it.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Update(int x, int y, const Bitmap& bitmap) = 0;
};

struct Quad {
  // None for a plain fill.
  const Texture* texture = nullptr;
  // The part of the texture, from 0 to 1.
  Rect source;
  // Maps the unit square onto the screen: (0, 0) is where source.min goes, (1, 1) where source.max goes.
  Transform placement;
  Color color;
  // Whole pixels.
  Rect clip;
};

struct DrawList {
  Color background;
  std::vector<Quad> quads;
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  virtual PixelSize OutputSize() const = 0;
  // Fully transparent at first, and drawn with linear filtering. None when the size is not supported.
  virtual std::unique_ptr<Texture> CreateTexture(PixelSize size) = 0;
  // Draws the quads in order and shows the frame.
  virtual void Present(const DrawList& frame) = 0;
  // Draws the quads into a picture of the output's size instead.
  virtual Bitmap Capture(const DrawList& frame) = 0;

  // An SVG is rasterised at `scale` times its own size, stretched to RasterSize; a PNG or JPEG comes as it is. May be
  // called from several threads at once.
  virtual std::optional<Bitmap> Decode(const std::string& file, float scale) = 0;
  // The same straight into a texture of `size`, but only when it comes at little cost from pictures rasterised before.
  // False otherwise; the texture may then hold part of the picture.
  virtual bool FillKept(const std::string& /*file*/, float /*scale*/, PixelSize /*size*/, Texture& /*texture*/) {
    return false;
  }
  // Whether what Decode rasterises is kept, so that FillKept gives it back later.
  virtual bool KeepsRasters() const { return false; }
  // 24-bit RGB.
  virtual std::string EncodePng(const Bitmap& bitmap) = 0;
};

}  // namespace fm
