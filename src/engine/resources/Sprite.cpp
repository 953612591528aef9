#include "engine/resources/Sprite.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <pugixml.hpp>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/WorkerPool.h"
#include "engine/resources/Element.h"
#include "engine/resources/SvgRoot.h"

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

// Vector pictures asked for during this frame, whose textures are still empty.
struct PendingRasters {
  struct Job {
    std::string file;
    float scale;
    PixelSize size;
    std::shared_ptr<Texture> texture;
    std::optional<Bitmap> bitmap;
  };
  std::vector<Job> jobs;
};

void Fill(PendingRasters::Job& job) {
  if (job.bitmap) {
    job.texture->Update(0, 0, *job.bitmap);
  } else {
    WriteLog(LogLevel::Error, "Cannot draw " + job.file);
  }
  // Let go of the decoded pixels at once, so that no more than a few are held together.
  job.bitmap.reset();
}

// The bound within which the graphics read a picture to rasterise it, far above any of the game's own pictures.
constexpr std::uint64_t kMaxPictureBytes = 16 << 20;

// The file up to the end of the root's start tag, closed; the whole file when that tag cannot be found in it; nothing
// when it cannot be read.
std::string RootElement(const std::string& file) {
  Files::OpenedFile stream(file, kMaxPictureBytes);
  SvgRootScan scan;
  char block[4096];
  for (std::optional<std::size_t> count; (count = stream.ReadSome(block, sizeof block)) && *count > 0;) {
    if (scan.Add({block, *count})) return scan.Head();
  }
  return stream ? scan.Head() : std::string();
}

}  // namespace

Sprite::Sprite(std::string name, std::string file, Vec2 size, Insets slices)
    : name_(std::move(name)),
      file_(std::move(file)),
      vector_(file_.ends_with(".svg")),
      size_(size),
      slices_(slices),
      smallestScale_(4 / std::max(size.x, size.y)),
      largestScale_(4096 / std::max(size.x, size.y)) {}

std::shared_ptr<Sprite> Sprite::Load(std::string name, std::string file) {
  if (!file.ends_with(".svg")) {
    const std::optional<Bitmap> bitmap = GetGraphics().Decode(file, 1);
    return bitmap ? FromBitmap(std::move(name), *bitmap) : nullptr;
  }
  pugi::xml_document document;
  const std::string head = RootElement(file);
  if (!document.load_buffer(head.data(), head.size(), pugi::parse_minimal)) return nullptr;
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

  scale = std::clamp(scale, smallestScale_, largestScale_);
  const std::int64_t frame = Engine::Get().FrameCount();
  // A slightly larger raster serves as well, which keeps their number small.
  for (Raster& raster : rasters_) {
    if (raster.scale >= scale * 0.99f && raster.scale <= scale * 1.12f) {
      raster.drawnIn = frame;
      return raster.texture.get();
    }
  }
  const PixelSize size = RasterSize(size_, scale);
  std::shared_ptr<Texture> texture = GetGraphics().CreateTexture(size);
  if (!texture) WriteLog(LogLevel::Error, "Cannot draw " + file_);
  if (texture) RunLocal<PendingRasters>().jobs.push_back({file_, scale, size, texture, std::nullopt});
  rasters_.push_back({scale, std::move(texture), size, frame});
  return rasters_.back().texture.get();
}

void Sprite::FinishRasters() {
  Graphics& graphics = GetGraphics();
  // What was rasterised before is read back here, straight into its texture, so that no copy of it is held. Only what
  // must be rasterised is shared out among threads.
  std::vector<PendingRasters::Job> jobs;
  for (PendingRasters::Job& job : std::exchange(RunLocal<PendingRasters>().jobs, {})) {
    if (!graphics.FillKept(job.file, job.scale, job.size, *job.texture)) jobs.push_back(std::move(job));
  }
  if (jobs.empty()) return;
  if (jobs.size() == 1) {
    jobs[0].bitmap = graphics.Decode(jobs[0].file, jobs[0].scale);
    return Fill(jobs[0]);
  }
  // Textures are filled on this thread only, as each picture is ready. A decoding that throws ends the pool's list,
  // so the pictures after it never come: it tells the filling to stop waiting, and the pool throws its exception.
  std::mutex mutex;
  std::condition_variable ready;
  std::vector<std::size_t> done;
  bool failed = false;
  const auto decode = [&](std::size_t i) {
    try {
      std::optional<Bitmap> bitmap = graphics.Decode(jobs[i].file, jobs[i].scale);
      const std::lock_guard lock(mutex);
      jobs[i].bitmap = std::move(bitmap);
      done.push_back(i);
      ready.notify_one();
    } catch (...) {
      const std::lock_guard lock(mutex);
      failed = true;
      ready.notify_one();
      throw;
    }
  };
  const auto fill = [&] {
    for (std::size_t filled = 0; filled < jobs.size();) {
      std::vector<std::size_t> batch;
      {
        std::unique_lock lock(mutex);
        ready.wait(lock, [&] { return !done.empty() || failed; });
        if (failed) return;
        batch.swap(done);
      }
      for (const std::size_t i : batch) Fill(jobs[i]);
      filled += batch.size();
    }
  };
  // A few threads, each decoding one picture at a time, so that their number bounds the memory that the decodings in
  // progress take.
  constexpr std::size_t kMostThreads = 4;
  const auto threads =
      static_cast<int>(std::min({jobs.size(), kMostThreads, static_cast<std::size_t>(WorkerPool::Cores())}));
  RunLocal<WorkerPool>().Run(jobs.size(), decode, threads, fill);
}

bool Sprite::HasPendingRasters() {
  return !RunLocal<PendingRasters>().jobs.empty();
}

void Sprite::DropRasters() {
  if (IsVector()) rasters_.clear();
}

void Sprite::ListRasters(std::vector<RasterUse>& uses) const {
  if (!IsVector()) return;
  for (const Raster& raster : rasters_) {
    if (raster.texture) uses.push_back({raster.drawnIn, std::int64_t{raster.size.width} * raster.size.height});
  }
}

void Sprite::DropRastersDrawnBefore(std::int64_t frame) {
  if (!IsVector()) return;
  std::erase_if(rasters_, [frame](const Raster& raster) { return raster.texture && raster.drawnIn < frame; });
}

}  // namespace fm
