/*
 * Checks the text helpers against fixed results: numbers and composite formats, slicing by
 * character, dates, and the measuring, wrapping and shrinking of text. The format, string and date
 * tests call plain functions, while the layout tests first start a TestEngine for its fake font,
 * whose fixed widths let each expected size and line break be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/Dates.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/TextLayout.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

TEST(Format, Numbers) {
  const struct {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {1234567.5, "N0", "1,234,568"},
      {999.9996, "N3", "1,000.000"},
      {1.0005, "N3", "1.001"},
      {-0.4, "N0", "0"},
      {0.5, "N0", "1"},
      {0.0004, "0.000", "0.000"},
      {2.04, "0.#", "2"},
      {-2.25, "0.#", "-2.3"},
      {0, "#.00", ".00"},
      {0.15 * 100, "", "15"},
      {0.1 + 0.2, "", "0.3"},
      {0, "", "0"},
      {1e14, "", "100000000000000"},
      {1.5e15, "", "1.5E+15"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {NAN, "N0", "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " as " << c.pattern;
}

// Doubled braces stand for one, so the three around 2 give a brace, the argument and a brace. The
// float prints as 0.1, without the digits that widening it to a double would add. A placeholder
// that no argument fills stays as written.
TEST(Format, Composites) {
  EXPECT_EQ(Format("{1} {0:N0} {{{2}}} {3}", INT64_MIN, true, 0.1f, "x"), "True -9,223,372,036,854,775,808 {0.1} x");
  EXPECT_EQ(Format("{0} {1} {-1} {name} {", 7), "7 {1} {-1} {name} {");
}

// The four characters take 1, 2, 3 and 4 bytes in UTF-8, so a count of bytes would give 10. Slice
// takes a start and a count, cuts the count at the end of the text, and gives nothing for a start
// beyond it.
TEST(Strings, NeverSplitACharacter) {
  EXPECT_EQ(Strings::Length("añ€😀"), 4);
  EXPECT_EQ(Strings::Slice("añ€😀", 1, 2), "ñ€");
  EXPECT_EQ(Strings::Slice("añ€😀", 3, 9), "😀");
  EXPECT_EQ(Strings::Slice("añ", 5, 1), "");
}

TEST(Dates, WriteAndRead) {
  // Midnight is written as 12 AM, times before 1970 count backwards, and a time too large for a
  // four-digit year stops at the last second of 9999.
  EXPECT_EQ(Dates::LongText(1709165109), "Thursday, February 29, 2024 12:05:09 AM");
  EXPECT_EQ(Dates::GeneralText(-1), "12/31/1969 11:59:59 PM");
  EXPECT_EQ(Dates::SortableText(INT64_MAX), "9999-12-31 23:59:59");
  EXPECT_EQ(Dates::ParseSortable("2024-02-29 00:05:09"), 1709165109);
  for (const char* text : {"2023-02-29 00:05:09", "2024-02-29 24:05:09", "2024-02-29T00:05:09", "soon"}) {
    EXPECT_EQ(Dates::ParseSortable(text), std::nullopt) << text;
  }
}

// In the fake font, a character of size 20 is 10 wide.
TEST(TextLayout, WrapsThenShrinksAndOwnsUpToOverflow) {
  const TestEngine engine;
  const TextStyle line{.size = 20, .minSize = 10, .lineHeight = 1};
  TextStyle wrapped = line;
  wrapped.wrap = true;

  // "one two" is 70 wide and fits into 75, so "three" makes a second line of 20. Without wrapping,
  // the width of 1 is ignored: six half-size characters are 30 wide, and the lines are 20 and 10
  // high.
  EXPECT_EQ(MeasureText("one two three", wrapped, 75), (Vec2{70, 40}));
  EXPECT_EQ(MeasureText("ab\n<size=50%>cdefgh</size>", line, 1), (Vec2{30, 30}));
  // Ten characters at size 16 are 8 wide each, which just fills 80.
  EXPECT_EQ(LayOutText("0123456789", line, {80, 20}).fontSize, 16);
  EXPECT_EQ(LayOutText("0123456789", wrapped, {80, 200}).fontSize, 16) << "a word shrinks before it is split";
  // At the smallest size, 10, the text is 50 wide: an exact fit does not overflow, one unit less
  // does.
  EXPECT_FALSE(LayOutText("0123456789", line, {50, 20}).overflows);
  EXPECT_TRUE(LayOutText("0123456789", line, {49, 20}).overflows);
}

// The characters of each line, blanks left out.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  // No glyph has this baseline, so the first one opens a line and back() has something to add to.
  float baseline = INFINITY;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    if (glyph.pen.y != baseline) lines.emplace_back();
    baseline = glyph.pen.y;
    lines.back() += static_cast<char>(glyph.character);
  }
  return lines;
}

// Ten characters fit a line.
TEST(TextLayout, BreaksALongWordAfterASlashADotOrAHyphen) {
  const TestEngine engine;
  // With minSize equal to size the text cannot shrink, so a word that is too long has to be split.
  // It first moves to a line of its own, though "see prefs." would fit, and a hyphen that begins a
  // word is no place to break.
  const TextStyle style{.size = 20, .minSize = 20, .lineHeight = 1, .wrap = true};
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"prefs.db.damaged-1", {"prefs.db.", "damaged-1"}},
      {"/home/park/prefs.db", {"/home/", "park/", "prefs.db"}},
      {"see prefs.db.damaged-1", {"see", "prefs.db.", "damaged-1"}},
      {"dam-aged-journal", {"dam-aged-", "journal"}},
      {"abcdefghijklmn", {"abcdefghij", "klmn"}},
      {"-abcdefghijklm", {"-abcdefghi", "jklm"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(LayOutText(c.text, style, {100, 200})), c.lines) << c.text;
}

TEST(TextLayout, TakesOnlyKnownTagsAsTags) {
  const TestEngine engine;
  const char* text = "<color=#F89700FF>a</color> <3 <x>";
  EXPECT_EQ(StripTags(text), "a <3 <x>");
  const TextLayout layout = LayOutText(text, {}, {500, 50});
  // The six glyphs are a, then the two of <3 and the three of the unknown tag; blanks make none.
  ASSERT_EQ(layout.glyphs.size(), 6u);
  EXPECT_EQ(layout.glyphs[0].color, Color::Parse("#f89700"));
  EXPECT_EQ(layout.glyphs[1].color, std::nullopt);
}

}  // namespace
}  // namespace fm
