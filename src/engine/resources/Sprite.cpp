#include "engine/resources/Sprite.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Element.h"

namespace fm {
namespace {

Graphics& GetGraphics() {
  return *Engine::Get().GetPlatform().graphics;
}

std::unique_ptr<Texture> Upload(const Bitmap& bitmap) {
  std::unique_ptr<Texture> texture = GetGraphics().CreateTexture({bitmap.width, bitmap.height});
  if (texture) texture->Update(0, 0, bitmap);
  return texture;
}

}  // namespace

Sprite::Sprite(std::string name, std::string file, Vec2 size, Insets slices)
    : name_(std::move(name)), file_(std::move(file)), size_(size), slices_(slices) {}

std::shared_ptr<Sprite> Sprite::Load(std::string name, std::string file) {
  if (!file.ends_with(".svg")) {
    const std::optional<Bitmap> bitmap = GetGraphics().Decode(file, 1);
    return bitmap ? FromBitmap(std::move(name), *bitmap) : nullptr;
  }
  pugi::xml_document document;
  if (!document.load_file(file.c_str(), pugi::parse_minimal)) return nullptr;
  const pugi::xml_node root = document.child("svg");
  const Vec2 size{root.attribute("width").as_float(), root.attribute("height").as_float()};
  if (!(size.x > 0 && size.y > 0)) return nullptr;
  const Insets slices = ParseInsets(root.attribute("data-slice").value()).value_or(Insets{});
  return std::make_shared<Sprite>(std::move(name), std::move(file), size, slices);
}

std::shared_ptr<Sprite> Sprite::FromBitmap(std::string name, const Bitmap& bitmap) {
  auto sprite = std::make_shared<Sprite>(std::move(name), "", Vec2{}, Insets{});
  sprite->SetBitmap(bitmap);
  return sprite;
}

void Sprite::SetBitmap(const Bitmap& bitmap) {
  const Vec2 size = Vec2::FromInts(bitmap.width, bitmap.height);
  if (size == size_ && !rasters_.empty() && rasters_.front().texture) {
    return rasters_.front().texture->Update(0, 0, bitmap);
  }
  size_ = size;
  rasters_.clear();
  rasters_.push_back({1, Upload(bitmap)});
}

const Texture* Sprite::TextureAt(float scale) {
  if (!IsVector()) return rasters_.empty() ? nullptr : rasters_.front().texture.get();

  constexpr float kLargestSide = 4096;
  const float side = std::max(size_.x, size_.y);
  scale = std::clamp(scale, 4 / side, kLargestSide / side);
  // A slightly larger raster serves as well, which keeps their number small.
  for (const Raster& raster : rasters_) {
    if (raster.scale >= scale * 0.99f && raster.scale <= scale * 1.12f) return raster.texture.get();
  }
  const std::optional<Bitmap> bitmap = GetGraphics().Decode(file_, scale);
  if (!bitmap) WriteLog(LogLevel::Error, "Cannot draw " + file_);
  rasters_.push_back({scale, bitmap ? Upload(*bitmap) : nullptr});
  return rasters_.back().texture.get();
}

void Sprite::DropRasters() {
  if (IsVector()) rasters_.clear();
}

}  // namespace fm
