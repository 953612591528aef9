// Text in a node's rectangle. It understands <size=80%>, <size=24>, <color=#rrggbb> and their closing tags.
#pragma once

#include "engine/draw/Painter.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace fm {

class Label final : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  // The text without its tags.
  std::string PlainText() const;

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);

  // What a text would need in this label's style at its full size: the width without wrapping, and the height when
  // wrapped to the label's width.
  float PreferredWidth(std::string_view text) const;
  float PreferredHeight(std::string_view text) const;
  // The text as it is drawn now.
  const TextLayout& Layout();

  void Measure() override;
  void Draw(Painter& painter) override;

  // Whether the node takes the width or the height of its text.
  bool fitWidth = false;
  bool fitHeight = false;
  // With fitWidth, the width at which the text starts to shrink instead; 0 for no limit.
  float maxWidth = 0;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  // Takes the colour's place while the label is on a button that cannot be pressed.
  std::optional<Color> disabledColor;
  bool dimmed = false;

 private:
  const TextLayout& LayoutFor(Vec2 box);
  void TextChanged();

  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  // Those of the text's fill, not of its outline, which fewer labels have.
  Painter::KeptGlyphs keptGlyphs_;
  Vec2 laidOutFor_;
  bool layoutStale_ = true;
  // The node's width when its size was last fitted to the text; negative when the text has changed since.
  float measuredAt_ = -1;
};

}  // namespace fm
