#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Fonts.h"
#include "engine/text/Strings.h"

namespace fm {
namespace {

// Lines are centred on their capitals and digits, which are this high.
constexpr float kCapHeight = 0.7f;
// Rounding must not make a text miss the very box that was measured for it.
constexpr float kSlack = 0.01f;

// Sizes and widths are multiples of the label's font size.
struct Character {
  char32_t code = 0;
  float size = 1;
  float kerning = 0;
  float advance = 0;
  std::optional<Color> color;
};

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
  float size = 0;
};

struct Paragraph {
  std::vector<Line> lines;
  Vec2 size;
  bool splitsWord = false;
};

class TagState {
 public:
  explicit TagState(float baseSize) : baseSize_(baseSize) {}

  // Steps past the tag at `position`, if there is one that we know.
  bool Take(std::string_view text, std::size_t& position) {
    constexpr std::size_t kLongestTag = 24;
    if (text[position] != '<') return false;
    const std::size_t length = text.substr(position, kLongestTag).find('>');
    if (length == text.npos || !Apply(text.substr(position + 1, length - 1))) return false;
    position += length + 1;
    return true;
  }

  float Size() const { return sizes_.empty() ? 1 : sizes_.back(); }
  std::optional<Color> CurrentColor() const { return colors_.empty() ? std::nullopt : std::optional(colors_.back()); }

 private:
  bool Apply(std::string_view value) {
    const std::string_view name = Strings::TakeUntil(value, '=');
    if (name == "size") {
      const bool percent = value.ends_with('%');
      const std::optional<double> size = Strings::ParseDouble(Strings::TakeUntil(value, '%'));
      if (size) sizes_.push_back(static_cast<float>(std::clamp(*size / (percent ? 100 : baseSize_), 0.1, 4.0)));
      return size.has_value();
    }
    if (name == "color") {
      const std::optional<Color> color = Color::Parse(value);
      if (color) colors_.push_back(*color);
      return color.has_value();
    }
    if (name == "/size" && !sizes_.empty()) sizes_.pop_back();
    if (name == "/color" && !colors_.empty()) colors_.pop_back();
    return name == "/size" || name == "/color";
  }

  float baseSize_;
  std::vector<float> sizes_;
  std::vector<Color> colors_;
};

std::vector<Character> Shape(std::string_view text, const TextStyle& style) {
  Fonts& fonts = *Engine::Get().GetPlatform().fonts;
  std::vector<Character> characters;
  characters.reserve(text.size());
  TagState tags(style.size);
  for (std::size_t position = 0; position < text.size();) {
    if (style.richText && tags.Take(text, position)) continue;
    Character next{Strings::NextCharacter(text, position), tags.Size(), 0, 0, tags.CurrentColor()};
    if (next.code != '\n') {
      next.code = std::max(next.code, U' ');
      const char32_t previous = characters.empty() ? U' ' : characters.back().code;
      if (previous > ' ') next.kerning = fonts.Kerning(previous, next.code) * next.size;
      next.advance = fonts.Advance(next.code) * next.size + next.kerning;
    }
    characters.push_back(next);
  }
  return characters;
}

// A word too long for a line may be broken after one of these, as a file's path or name is.
bool BreaksAfter(char32_t code) {
  return code == '/' || code == '.' || code == '-';
}

// Where the line that starts at `begin` ends: at a line break, at the last blank that fits, or else inside a word,
// after the last slash, dot or hyphen that fits, and only failing that between any two characters. When the line ends
// inside a word, the next one starts at the end.
std::size_t LineEnd(const std::vector<Character>& characters, std::size_t begin, float limit) {
  std::size_t lastBlank = begin;
  std::size_t lastBreak = begin;
  float width = 0;
  std::size_t i = begin;
  for (; i < characters.size() && characters[i].code != '\n'; ++i) {
    width += characters[i].advance;
    if (characters[i].code == ' ') {
      lastBlank = i;
    } else if (width > limit && i > begin) {
      if (lastBlank > begin) return lastBlank;
      return lastBreak > begin ? lastBreak : i;
    } else if (i > begin && BreaksAfter(characters[i].code)) {
      lastBreak = i + 1;
    }
  }
  return i;
}

Paragraph BreakLines(const std::vector<Character>& characters, const TextStyle& style, float fontSize, float width) {
  Paragraph paragraph;
  const float limit = style.wrap ? (width + kSlack) / fontSize : INFINITY;
  for (std::size_t begin = 0; begin < characters.size();) {
    const std::size_t end = LineEnd(characters, begin, limit);
    Line line{begin, end, 0, characters[begin].size};
    while (line.end > begin && characters[line.end - 1].code == ' ') --line.end;
    for (std::size_t i = begin; i < line.end; ++i) {
      line.width += characters[i].advance;
      line.size = std::max(line.size, characters[i].size);
    }
    paragraph.size.x = std::max(paragraph.size.x, line.width * fontSize);
    paragraph.size.y += line.size * style.lineHeight * fontSize;
    paragraph.lines.push_back(line);

    const bool insideWord = end < characters.size() && characters[end].code > ' ';
    paragraph.splitsWord |= insideWord;
    begin = insideWord ? end : end + 1;
  }
  return paragraph;
}

// The spacing above the first line and below the last holds no ink, so it may stick out of the box.
bool Fits(const Paragraph& paragraph, const TextStyle& style, float fontSize, Vec2 box) {
  const float height = paragraph.size.y - std::max(0.0f, style.lineHeight - 1) * fontSize;
  return paragraph.size.x <= box.x + kSlack && height <= box.y + kSlack;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
  const std::vector<Character> characters = Shape(text, style);
  float fontSize = style.size;
  Paragraph paragraph = BreakLines(characters, style, fontSize, box.x);
  while ((paragraph.splitsWord || !Fits(paragraph, style, fontSize, box)) && fontSize - 1 >= style.minSize) {
    paragraph = BreakLines(characters, style, --fontSize, box.x);
  }

  TextLayout layout{{}, paragraph.size, fontSize, !Fits(paragraph, style, fontSize, box)};
  layout.glyphs.reserve(characters.size());
  float top = (box.y - paragraph.size.y) * style.alignment.y + paragraph.size.y;
  for (const Line& line : paragraph.lines) {
    const float size = line.size * fontSize;
    Vec2 pen{(box.x - line.width * fontSize) * style.alignment.x, top - size * (style.lineHeight + kCapHeight) / 2};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Character& c = characters[i];
      if (c.code != ' ')
        layout.glyphs.push_back({c.code, c.size * fontSize, pen + Vec2{c.kerning * fontSize, 0}, c.color});
      pen.x += c.advance * fontSize;
    }
    top -= size * style.lineHeight;
  }
  return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
  return BreakLines(Shape(text, style), style, style.size, width).size;
}

std::string StripTags(std::string_view text) {
  std::string plain;
  TagState tags(1);
  for (std::size_t position = 0; position < text.size();) {
    if (!tags.Take(text, position)) plain += text[position++];
  }
  return plain;
}

}  // namespace fm
