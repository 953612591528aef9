#include "engine/resources/Sprite.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

// The size and slices come from the root's start tag alone, wherever in the file it ends.
TEST(Sprite, TakesItsSizeFromTheRootOfAnSvg) {
  const TempFolder folder;
  const std::string body = "<rect width=\"1\" height=\"1\"/></svg>";
  const struct {
    const char* what;
    std::string text;
    std::optional<Vec2> size;
    Insets slices;
  } kCases[] = {
      {"plain", R"(<svg width="30" height="7">)" + body, Vec2{30, 7}},
      {"after a declaration and a comment, with > quoted",
       R"(<?xml version="1.0"?><!-- a > b --><svg data-note='a>b' width="12.5" height="5" data-slice="1 2 3 4">)" +
           body,
       Vec2{12.5f, 5}, Insets{1, 2, 3, 4}},
      {"closed at once", R"(<svg width="3" height="4"/>)", Vec2{3, 4}},
      {"a tag longer than a block",
       R"(<svg data-long=")" + std::string(9000, 'x') + R"(" width="8" height="9">)" + body, Vec2{8, 9}},
      {"no size", "<svg>" + body, std::nullopt},
      {"no svg", "<html></html>", std::nullopt},
      {"a tag that never ends", R"(<svg width="3" height="4")", std::nullopt},
  };
  for (const auto& [what, text, size, slices] : kCases) {
    SCOPED_TRACE(what);
    const std::string file = folder.Path() + "/picture.svg";
    Files::Write(file, text);
    const SpritePtr sprite = Sprite::Load("picture", file);
    ASSERT_EQ(sprite != nullptr, size.has_value());
    if (!sprite) continue;
    EXPECT_EQ(sprite->Size(), *size);
    EXPECT_EQ(sprite->Slices(), slices);
  }
  EXPECT_FALSE(Sprite::Load("missing", folder.Path() + "/missing.svg"));
}

}  // namespace
}  // namespace fm
