#include "debug/kit/Profiler.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/Painter.h"
#include "engine/text/Format.h"
#include "engine/text/TextLayout.h"

namespace fm {
namespace {

// The set of service keys in use, which is the same in both builds.
constexpr const char* kFlavour = "release";
// Empty lines that take the text below the top bar.
constexpr std::size_t kLinesDown = 8;
// Keeps the black text legible on a dark picture.
constexpr float kOutline = 1.5f;

}  // namespace

std::string Profiler::Text() const {
  if (!isShow || Engine::Get().IsPaused()) return "";
  const float rate = deltaTime > 0 ? 1 / deltaTime : 0;
  return std::string(kLinesDown, '\n') +
         Format("Ver {0} {1}\n{2:0.0} ms ({3:0} fps)", version, kFlavour, deltaTime * 1000, rate);
}

void Profiler::Draw(Painter& painter) {
  const float size = std::max(1.0f, std::floor(Engine::Get().ScreenSize().y * 2 / 100)) / painter.canvasScale;
  const TextStyle style{.size = size, .minSize = size, .alignment = {0, 1}, .lineHeight = 1.28f, .richText = false};
  const Rect& rect = painter.place.rect;
  const TextLayout text = LayOutText(Text(), style, rect.Size());
  painter.DrawText(text, rect.min, kWhite, kOutline);
  painter.DrawText(text, rect.min, kBlack, 0);
}

}  // namespace fm
