/*
 * Caches the layout, until text, style or box changes, and the width at which the node was last
 * fitted. TextChanged marks both as out of date. Measure sizes the node to its text, and Draw lays
 * the text out in the rectangle it is given.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Scene.h"

namespace fm {

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  TextChanged();
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  // LayOutText divides by the font size and shrinks it in steps of 1, so neither limit may come
  // near 0.
  style_.size = std::max(style_.size, 1.0f);
  style_.minSize = std::max(style_.minSize, 1.0f);
  TextChanged();
}

void Label::TextChanged() {
  layoutStale_ = true;
  measuredAt_ = -1;
  if (fitWidth || fitHeight) Engine::Get().GetScene().InvalidateLayout();
}

std::string Label::PlainText() const {
  return style_.richText ? StripTags(text_) : text_;
}

float Label::PreferredWidth(std::string_view text) const {
  return MeasureText(text, style_, INFINITY).x;
}

float Label::PreferredHeight(std::string_view text) const {
  return MeasureText(text, style_, GetNode().Size().x).y;
}

void Label::Measure() {
  Node& node = GetNode();
  if ((!fitWidth && !fitHeight) || measuredAt_ == node.Size().x) return;
  if (fitWidth) {
    const float width = std::ceil(PreferredWidth(text_));
    node.SetWidth(maxWidth > 0 ? std::min(width, maxWidth) : width);
  }
  // Comes after the width, because the height is measured with the text wrapped to the node's
  // width.
  if (fitHeight) node.SetHeight(std::ceil(PreferredHeight(text_)));
  measuredAt_ = node.Size().x;
}

const TextLayout& Label::Layout() {
  return LayoutFor(GetNode().Size());
}

const TextLayout& Label::LayoutFor(Vec2 box) {
  if (layoutStale_ || box != laidOutFor_) {
    TextStyle style = style_;
    // A wrapping label that grows with its text has no reason to shrink it.
    if (fitHeight && style.wrap) style.minSize = style.size;
    layout_ = LayOutText(text_, style, box);
    // The kept glyphs belong to the layout just replaced.
    keptGlyphs_ = {};
    laidOutFor_ = box;
    layoutStale_ = false;
  }
  return layout_;
}

void Label::Draw(Painter& painter) {
  const Rect rect = painter.place.rect;
  const Color color = (dimmed && disabledColor ? *disabledColor : GetColor()) * shade;
  // Tested before LayoutFor, so a label out of sight costs no layout.
  if (text_.empty() || color.a <= 0 || !painter.IsVisible(rect.Grown(style_.size))) return;
  const TextLayout& layout = LayoutFor(rect.Size());
  // Drawn first so that the fill lies over it; it takes on the fill's alpha, so both fade
  // together.
  if (outlineWidth > 0) painter.DrawText(layout, rect.min, outlineColor * kWhite.WithAlpha(color.a), outlineWidth);
  painter.DrawText(layout, rect.min, color, 0, &keptGlyphs_);
}

}  // namespace fm
