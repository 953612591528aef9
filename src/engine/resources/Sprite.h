// A picture that an Image can show. Vector pictures are rasterised on first use, at the size they are shown at.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Graphics.h"

namespace fm {

class Sprite {
 public:
  // None when the file is missing or is no picture. An SVG gives its size by width and height on its root, and makes
  // itself a nine-slice with data-slice="top right bottom left".
  static std::shared_ptr<Sprite> Load(std::string name, std::string file);
  // A picture that the program makes, such as a video frame.
  static std::shared_ptr<Sprite> FromBitmap(std::string name, const Bitmap& bitmap);

  Sprite(std::string name, std::string file, Vec2 size, Insets slices);

  // The file's name without folder and extension.
  const std::string& Name() const { return name_; }
  // In canvas units.
  Vec2 Size() const { return size_; }
  const Insets& Slices() const { return slices_; }

  // Replaces the pixels of a sprite made by FromBitmap.
  void SetBitmap(const Bitmap& bitmap);
  // `scale` is pixels per unit of Size. None when the picture cannot be decoded. A vector picture's pixels are only
  // there once FinishRasters has run.
  const Texture* TextureAt(float scale);
  // Rasterises, on several threads where there are several, the pictures that TextureAt has asked for since the last
  // call. Before a frame that uses them is shown.
  static void FinishRasters();
  // Whether TextureAt has asked for pictures that FinishRasters has yet to make.
  static bool HasPendingRasters();
  // Frees what has been rasterised; it is made again when it is next drawn.
  void DropRasters();

  // A vector picture's raster, for choosing which to let go of: the frame that last asked for it, and its pixels.
  struct RasterUse {
    std::int64_t drawnIn;
    std::int64_t pixels;
  };
  void ListRasters(std::vector<RasterUse>& uses) const;
  // Frees the rasters that no frame from `frame` on has asked for.
  void DropRastersDrawnBefore(std::int64_t frame);

 private:
  struct Raster {
    float scale = 0;
    // Shared with a rasterising that has not finished yet.
    std::shared_ptr<Texture> texture;
    PixelSize size;
    std::int64_t drawnIn = 0;
  };

  bool IsVector() const { return vector_; }

  std::string name_;
  std::string file_;
  // Whether the file is an SVG, asked each time the sprite is drawn.
  bool vector_;
  Vec2 size_;
  Insets slices_;
  // A vector picture is rasterised at least 4 and at most 4096 pixels on its longer side. Its size never changes, and
  // these two divisions were a good part of drawing it.
  float smallestScale_;
  float largestScale_;
  std::vector<Raster> rasters_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace fm
