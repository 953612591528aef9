// Drawing without a graphics card, into a window or into memory alone. Only where quads differ from the frame before,
// and no opaque quad that stayed hides them, is drawn again, within tiles of the screen, and from a kept backdrop where
// only the upper quads keep changing; when much has changed, on several threads.
#pragma once

#include <atomic>

#include "desktop/graphics/DesktopGraphics.h"
#include "desktop/graphics/RasterQuad.h"
#include "desktop/graphics/Rasterizer.h"
#include "desktop/graphics/SoftwareTexture.h"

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
  void Invalidate() override { drawnValid_ = false; }

 private:
  // Brings the pixels up to date, and answers where they changed.
  std::vector<PixelBox> Render(const DrawList& frame);
  // For each tile, the box within it that must be drawn again, or none. Also hashes this frame's quads, and marks
  // those that came or changed.
  std::vector<PixelBox> Damage(const DrawList& frame, const std::vector<RasterQuad>& quads,
                               const std::vector<PixelBox>& bounds);
  // What is left of `part` of a tile, where a changed quad lies, once the quads that stayed above it and hide what is
  // below them are taken away. `place` is where the changed quad stands in this frame's quads, or in the last's.
  PixelBox Uncovered(int tile, PixelBox part, bool now, std::uint32_t place) const;
  // What drawing a tile again takes, worked out for all before any is drawn.
  struct TilePlan {
    int tile;
    PixelBox area;
    // Drawn from its kept backdrop, from quad `start` on.
    bool hit = false;
    // Keeps a backdrop anew, below its first quad that changed.
    bool keep = false;
    std::size_t start = 0;
    std::size_t firstChanged = 0;
    std::uint64_t belowChanged = 0;

    // Drawn from the background up, and keeping nothing.
    bool Plain() const { return !hit && !keep; }
  };
  // `inTile` holds the quads that reach into the tile, in order. A plan that uses no backdrop lets it go.
  TilePlan PlanTile(int tile, PixelBox area, const std::vector<std::uint32_t>& inTile,
                    const std::vector<PixelBox>& bounds, Pixel background);
  void DrawTile(const TilePlan& plan, const std::vector<std::uint32_t>& inTile, const std::vector<RasterQuad>& quads,
                const std::vector<PixelBox>& bounds, Pixel background);
  // From the background up, the quads that reach into the area, in order.
  void DrawPlain(const PixelBox& area, const std::vector<std::uint32_t>& inArea, const std::vector<RasterQuad>& quads,
                 const std::vector<PixelBox>& bounds, Pixel background);
  // The quads of the list that reach into the area, in order.
  void DrawQuads(const PixelBox& area, const std::vector<std::uint32_t>& inArea, const std::vector<RasterQuad>& quads,
                 const std::vector<PixelBox>& bounds);
  // Puts back the kept backdrop of a plan's tile, over its area.
  void Restore(const TilePlan& plan);
  void ChooseCanvas();
  // After a frame, holds in full the textures that are drawn much, and lets the others go back to compact.
  void ChooseForms(std::int64_t changed);
  // The running engine's pool, or one of its own.
  WorkerPool& Workers();

  // Where the frame is drawn: the window's surface, or pixels of our own.
  struct Canvas {
    Pixel* pixels = nullptr;
    // In pixels.
    int stride = 0;
  };

  SDL_Window* window_ = nullptr;
  PixelSize size_;
  std::vector<Pixel> pixels_;
  Canvas canvas_;
  // What the last frame drew, in order, to tell what this one changes.
  struct DrawnQuad {
    std::uint64_t hash;
    PixelBox box;
    // Whether it hides what lies below it, once that was asked: it stays so while the quad stays the same.
    enum class Hides : char { Unknown, No, Yes } hides = Hides::Unknown;
  };
  std::vector<DrawnQuad> drawnQuads_;
  Pixel drawnBackground_ = 0;
  bool drawnValid_ = false;
  TextureLedger ledger_;
  // This frame's, by the quad's place in it.
  std::vector<std::uint64_t> quadHashes_;
  // The last frame's quads as they were drawn, with their hashes.
  std::vector<RasterQuad> rasters_;
  std::vector<std::uint64_t> rasterHashes_;
  // A table from each of their hashes to where it stands, kept for its room.
  std::vector<std::uint32_t> rasterPlaces_;
  std::vector<char> quadsChanged_;
  // A quad that stayed and hides what lies below it, with where it stands in this frame's quads and in the last's, and
  // its box within a tile.
  struct Cover {
    std::uint32_t now;
    std::uint32_t before;
    PixelBox box;
  };
  // For each tile that a changed quad reaches into, this frame's covers; and the tiles that have any.
  std::vector<std::vector<Cover>> tileCovers_;
  std::vector<int> coveredTiles_;
  // For each tile that this frame draws, the quads that reach into it; kept for their room.
  std::vector<std::vector<std::uint32_t>> tileQuads_;

  // A tile's pixels with only its lowest quads drawn, for a tile in which the quads above them change from frame to
  // frame, as a breathing animal does over its ground. Drawing it again starts from these.
  struct Backdrop {
    // Of the background and the quads drawn.
    std::uint64_t hash = 0;
    std::uint32_t quads = 0;
    PixelBox box;
    std::vector<Pixel> pixels;
  };
  std::vector<Backdrop> backdrops_;
  std::atomic<std::int64_t> backdropPixels_ = 0;
  // For each tile, the last frame that drew in it.
  std::vector<std::uint64_t> drawnInFrame_;
  std::uint64_t frames_ = 0;

  // Without a running engine, whose pool it shares. Made when first needed.
  std::unique_ptr<WorkerPool> ownWorkers_;
};

}  // namespace fm
