// Drawing without a graphics card, into a window or into memory alone. Only where quads differ from the frame before,
// and no opaque quad that stayed hides them, is drawn again, within tiles of the screen, and from a kept backdrop where
// only the upper quads keep changing; when much has changed, on several threads.
// In the usual terms: a span's shares are bilinear weights, level spans are axis-aligned spans, a row's clear ends its
// transparent margins, covers are occluders, the damage is the dirty rectangles, and a compact texture is palettised.
#pragma once

#include <memory>
#include <vector>

#include "desktop/graphics/Backdrops.h"
#include "desktop/graphics/DesktopGraphics.h"
#include "desktop/graphics/FrameDamage.h"
#include "desktop/graphics/HashIndex.h"
#include "desktop/graphics/RasterQuad.h"
#include "desktop/graphics/SoftwareTexture.h"
#include "desktop/graphics/SpanKernels.h"
#include "desktop/graphics/TileGrid.h"

struct SDL_Window;

namespace fm {

class WorkerPool;

class SoftwareGraphics final : public DesktopGraphics {
 public:
  explicit SoftwareGraphics(PixelSize size);
  explicit SoftwareGraphics(SDL_Window& window);
  ~SoftwareGraphics() override;

  PixelSize OutputSize() const override;
  std::unique_ptr<Texture> CreateTexture(PixelSize size) override;
  void Present(const DrawList& frame) override;
  Bitmap Capture(const DrawList& frame) override;
  void Invalidate() override { damage_.Invalidate(); }

  // What the last frame drew, which tells whether each way of drawing less still does its part.
  struct FrameCounts {
    // The pixels that quads were drawn over, and the spans that they were drawn in.
    std::int64_t pixels = 0;
    std::int64_t spans = 0;
    // The tiles drawn again from their kept backdrops.
    int restoredTiles = 0;
    SpanWidth drawer = SpanWidth::kOne;
  };
  const FrameCounts& LastFrame() const { return counts_; }

 private:
  // Tiles side by side in a row, [first, end) of the plans, drawn as one area.
  struct Unit {
    std::size_t first;
    std::size_t end;
  };

  // Brings the pixels up to date, and answers where they changed. Its steps follow.
  std::vector<PixelBox> Render(const DrawList& frame);
  void FitScreen();
  void ChooseCanvas();
  // Hashes this frame's quads, and takes those of the last frame that stayed as they were made then.
  void MakeQuads(const DrawList& frame);
  // The tiles that have damage, and the quads that reach into each. Answers the pixels that are drawn again.
  std::int64_t ListTiles(const std::vector<PixelBox>& damage);
  void PlanTiles(const std::vector<PixelBox>& damage, Pixel background);
  void JoinTiles();
  // On several threads where `much` is drawn.
  void DrawUnits(bool much, Pixel background);
  void DrawUnit(const Unit& unit, Pixel background, DrawCounts& counts);
  // The damage, with the boxes that meet along a row of tiles joined.
  static std::vector<PixelBox> JoinedAreas(const std::vector<PixelBox>& damage);
  // Lets go of the room of this frame's quads, bounds and plans, so that between frames only what the next one starts
  // from is held.
  void ReleaseFrame();

  void DrawTile(const TilePlan& plan, const std::vector<std::uint32_t>& inTile, Pixel background, DrawCounts& counts);
  // From the background up, the quads that reach into the area, in order.
  void DrawPlain(const PixelBox& area, const std::vector<std::uint32_t>& inArea, Pixel background, DrawCounts& counts);
  // The quads of the list that reach into the area, in order.
  void DrawQuads(const PixelBox& area, const std::vector<std::uint32_t>& inArea, DrawCounts& counts);
  // The running engine's pool, or one of its own.
  WorkerPool& Workers();

  SDL_Window* window_ = nullptr;
  PixelSize size_;
  std::vector<Pixel> pixels_;
  FrameCanvas canvas_;
  TextureLedger ledger_;
  FrameDamage damage_;
  Backdrops backdrops_;
  std::uint64_t frames_ = 0;
  FrameCounts counts_;

  // This frame's quads, their bounds within the screen and their hashes, by their place in it; the last frame's as
  // they were drawn, with an index from each of their hashes to its first place.
  std::vector<RasterQuad> quads_;
  std::vector<PixelBox> bounds_;
  std::vector<std::uint64_t> quadHashes_;
  std::vector<RasterQuad> rasters_;
  std::vector<std::uint64_t> rasterHashes_;
  HashIndex<std::uint64_t> rasterPlaces_;
  // The tiles that this frame draws, and for each the quads that reach into it (kept for their room) and its plan; the
  // units that draw them.
  std::vector<int> tiles_;
  std::vector<std::vector<std::uint32_t>> tileQuads_;
  std::vector<TilePlan> plans_;
  std::vector<Unit> units_;

  // Without a running engine, whose pool it shares. Made when first needed.
  std::unique_ptr<WorkerPool> ownWorkers_;
};

}  // namespace fm
