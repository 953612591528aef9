/*
 * Turns picture files into bitmaps and bitmaps into PNG bytes. Decode splits by the file's ending:
 * a raster picture goes straight through SDL2_image, while a vector one is parsed, sized, looked
 * up in the raster cache if one is set, and only rasterised and stored when nothing is found
 * there. FillKept takes the short way to that same cache, with neither parsing nor rasterising.
 * Failures come back as empty values, which each step hands on to its caller.
 */
#include "desktop/graphics/DesktopGraphics.h"

#include <SDL_image.h>

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "desktop/graphics/Pixels.h"
#include "engine/core/Files.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"

namespace fm {
namespace {

// A vector picture of the game's is a few tens of kilobytes, a downloaded one a few hundred.
constexpr std::uint64_t kMaxPictureBytes = 16 << 20;

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  element.remove_attribute(name);
  element.append_attribute(name) = value.c_str();
}

// The picture is stretched to whole pixels. Scaled evenly, its last row or column would be partly empty, and would
// show as a seam between tiles. None when it names no size, or one that is not supported.
std::optional<PixelSize> SizeOf(pugi::xml_node root, float scale) {
  const float width = root.attribute("width").as_float();
  const float height = root.attribute("height").as_float();
  const PixelSize size = RasterSize({width, height}, scale);
  // A missing attribute, or a document without an svg root, reads as 0 and ends here; the
  // comparison is written so that NaN fails it too.
  if (!(width > 0 && height > 0) || !IsSupported(size)) return std::nullopt;
  return size;
}

Surface RasterizeSvg(pugi::xml_node root, PixelSize size) {
  const float width = root.attribute("width").as_float();
  const float height = root.attribute("height").as_float();
  // Must come before the size is overwritten: a 24 × 24 picture drawn at 48 × 48 needs "0 0 24 24"
  // to be stretched, or its shapes would keep their old size in one corner.
  if (!root.attribute("viewBox")) SetAttribute(root, "viewBox", Format("0 0 {0} {1}", width, height));
  SetAttribute(root, "width", ToText(size.width));
  SetAttribute(root, "height", ToText(size.height));
  SetAttribute(root, "preserveAspectRatio", "none");
  std::ostringstream stream;
  root.print(stream, "", pugi::format_raw);
  const std::string text = std::move(stream).str();
  // The stream reads the text in place, without a copy, so the text has to outlive it.
  const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())));
  return Surface(IMG_LoadSVG_RW(source.get()));
}

// Some pictures are downloaded, so only these two of SDL2_image's many decoders get to see a file.
Surface LoadRaster(const std::string& file) {
  const std::optional<std::string> content = Files::Read(file, kMaxPictureBytes);
  if (!content) return nullptr;
  const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(content->data(), static_cast<int>(content->size())));
  if (!source) return nullptr;
  // Both checks put the stream back where it was, so the loader still reads from the first byte.
  if (IMG_isPNG(source.get())) return Surface(IMG_LoadPNG_RW(source.get()));
  return Surface(IMG_isJPG(source.get()) ? IMG_LoadJPG_RW(source.get()) : nullptr);
}

std::size_t AppendToText(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  // SDL counts in objects, not bytes; fewer than asked would mean a failed write.
  return count;
}

std::optional<Bitmap> ToSupportedBitmap(const Surface& surface) {
  if (!surface || !IsSupported({surface->w, surface->h})) return std::nullopt;
  return ToBitmap(*surface);
}

}  // namespace

std::optional<Bitmap> DesktopGraphics::Decode(const std::string& file, float scale) {
  if (!file.ends_with(".svg")) return ToSupportedBitmap(LoadRaster(file));
  std::optional<std::string> content = Files::Read(file, kMaxPictureBytes);
  if (!content) return std::nullopt;
  // The key is taken before parsing, which rewrites the content in place.
  const RasterCache::Key key = RasterCache::KeyOf(*content, scale);
  pugi::xml_document document;
  if (!document.load_buffer_inplace(content->data(), content->size())) return std::nullopt;
  const pugi::xml_node root = document.child("svg");
  const std::optional<PixelSize> size = SizeOf(root, scale);
  if (!size) return std::nullopt;
  if (rasterCache_) {
    if (std::optional<Bitmap> kept = rasterCache_->Find(key, *size)) return kept;
  }
  std::optional<Bitmap> bitmap = ToSupportedBitmap(RasterizeSvg(root, *size));
  if (bitmap && rasterCache_) rasterCache_->Store(key, *bitmap);
  return bitmap;
}

bool DesktopGraphics::FillKept(const std::string& file, float scale, PixelSize size, Texture& texture) {
  if (!rasterCache_ || !file.ends_with(".svg")) return false;
  const std::optional<std::string> content = Files::Read(file, kMaxPictureBytes);
  return content && rasterCache_->Fill(RasterCache::KeyOf(*content, scale), size, texture);
}

std::string DesktopGraphics::EncodePng(const Bitmap& bitmap) {
  std::string png;
  const Surface view = ViewOf(bitmap);
  // Drops the alpha: the PNG has three bytes a pixel.
  const Surface rgb(view ? SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
  SDL_RWops sink{};
  sink.write = AppendToText;
  sink.hidden.unknown.data1 = &png;
  // The 0 leaves closing to the caller, and this sink on the stack needs none. A failed write
  // gives an empty string, even if some bytes were appended.
  return rgb && IMG_SavePNG_RW(rgb.get(), &sink, 0) == 0 ? png : "";
}

}  // namespace fm
