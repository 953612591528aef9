#include "engine/resources/Sprite.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "engine/core/Files.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SvgRoot.h"
#include "engine/resources/Template.h"
#include "engine/scene/Node.h"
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

// Fed in blocks of any size, the scan finds what it finds fed the whole at once, and looks at each byte once: a tag of
// megabytes, scanned again from its start with each block, would take minutes.
TEST(Sprite, ScansTheRootOfAnSvgOnceInBlocksOfAnySize) {
  const std::string body = "<rect/></svg>";
  const struct {
    std::string text;
    std::string head;
    bool found = true;
  } kCases[] = {
      {R"(<?xml version="1.0"?><!-- a > b --><svg a='x>"' b="'>" width="3">)" + body,
       R"(<?xml version="1.0"?><!-- a > b --><svg a='x>"' b="'>" width="3"></svg>)"},
      {R"(<<svg width="3"/>)" + body, R"(<<svg width="3"/>)"},
      {R"(<svg width="3")", R"(<svg width="3")", false},
      {"<html></html>", "<html></html>", false},
      {R"(<svg data-long=")" + std::string(1 << 16, '>') + R"(">)" + body,
       R"(<svg data-long=")" + std::string(1 << 16, '>') + R"("></svg>)"},
  };
  for (const auto& [text, head, found] : kCases) {
    for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{4096}, text.size()}) {
      SCOPED_TRACE(text.substr(0, 40) + ", in blocks of " + std::to_string(block));
      SvgRootScan scan;
      bool done = false;
      for (std::size_t at = 0; at < text.size() && !done; at += block) done = scan.Add(text.substr(at, block));
      EXPECT_EQ(done, found);
      EXPECT_EQ(scan.Head(), head);
      // "<svg" is looked for again across the end of each block.
      EXPECT_LE(scan.ExaminedForTests(), text.size() * (block < 4 ? 4 : 2));
    }
  }
}

// Keeps every picture that it rasterises, and counts how often each is read back.
class KeepingGraphics final : public Graphics {
 public:
  PixelSize OutputSize() const override { return {750, 1334}; }
  std::unique_ptr<Texture> CreateTexture(PixelSize) override { return std::make_unique<Blank>(); }
  void Present(const DrawList&) override {}
  Bitmap Capture(const DrawList&) override { return {}; }
  // Called from the threads that rasterise, as a Graphics may be.
  std::optional<Bitmap> Decode(const std::string& file, float) override {
    const std::lock_guard lock(mutex_);
    if (Stem(file) == failing) throw std::bad_alloc();
    ++rasterised[Stem(file)];
    return Bitmap{1, 1, {0, 0, 0, 255}};
  }
  bool FillKept(const std::string& file, float, PixelSize, Texture&) override {
    const std::lock_guard lock(mutex_);
    const bool kept = rasterised.contains(Stem(file));
    if (kept) ++readBack[Stem(file)];
    return kept;
  }
  bool KeepsRasters() const override { return true; }
  std::string EncodePng(const Bitmap&) override { return ""; }

  std::map<std::string, int> rasterised;
  std::map<std::string, int> readBack;
  // The picture whose rasterising throws, as when memory runs out.
  std::string failing;

 private:
  std::mutex mutex_;
  struct Blank final : Texture {
    void Update(int, int, const Bitmap&) override {}
  };
  static std::string Stem(const std::string& file) {
    const std::size_t name = file.rfind('/') + 1;
    return file.substr(name, file.rfind('.') - name);
  }
};

class HeldRasters : public testing::Test {
 protected:
  std::shared_ptr<KeepingGraphics> graphics = std::make_shared<KeepingGraphics>();
  TestEngine engine{[this](Platform& platform) { platform.graphics = graphics; }};
};

TEST_F(HeldRasters, GoLongestUndrawnFirstAndNeverWhenDrawnLately) {
  const TempFolder folder;
  Resources resources(folder.Path());
  for (const char* name : {"a", "b", "c"}) {
    Files::Write(folder.Path() + "/" + name + ".svg", R"(<svg width="10" height="10"></svg>)");
  }
  const auto draw = [&](std::initializer_list<const char*> names) {
    for (const char* name : names) resources.Load<Sprite>(name)->TextureAt(1);
    Sprite::FinishRasters();
  };
  const auto held = [&] {
    std::vector<Sprite::RasterUse> uses;
    for (const char* name : {"a", "b", "c"}) resources.Load<Sprite>(name)->ListRasters(uses);
    std::int64_t pixels = 0;
    for (const Sprite::RasterUse& use : uses) pixels += use.pixels;
    return pixels;
  };
  // A frame each, a first.
  for (const char* name : {"a", "b", "c"}) {
    draw({name});
    engine.Frames();
  }

  const std::int64_t now = engine->FrameCount();
  resources.LetGoOfRasters(300, now);
  EXPECT_EQ(held(), 300) << "within the bound";
  resources.LetGoOfRasters(250, now);
  EXPECT_EQ(held(), 200);
  draw({"a", "b", "c"});
  EXPECT_EQ(graphics->readBack, (std::map<std::string, int>{{"a", 1}}));
  EXPECT_EQ(graphics->rasterised, (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"c", 1}}));

  // However far over the bound, what was drawn from `keptFrom` on stays.
  engine.Frames();
  draw({"c"});
  resources.LetGoOfRasters(0, engine->FrameCount());
  EXPECT_EQ(held(), 100);
}

// The pictures are rasterised on the pool's helpers while this thread fills the textures: one that throws reaches the
// frame, which waits for no picture that will not come, and the pool rasterises the next frame's pictures.
TEST_F(HeldRasters, APictureThatThrowsReachesTheFrameAndHoldsUpNoOther) {
  const TempFolder folder;
  Resources resources(folder.Path());
  const auto draw = [&](std::initializer_list<const char*> names) {
    for (const char* name : names) {
      Files::Write(folder.Path() + "/" + name + ".svg", R"(<svg width="10" height="10"></svg>)");
      resources.Load<Sprite>(name)->TextureAt(1);
    }
    Sprite::FinishRasters();
  };
  graphics->failing = "a";
  EXPECT_THROW(draw({"a", "b", "c", "d", "e", "f"}), std::bad_alloc);
  EXPECT_FALSE(Sprite::HasPendingRasters());
  draw({"g", "h", "i"});
  for (const char* name : {"g", "h", "i"}) EXPECT_EQ(graphics->rasterised[name], 1) << name;
}

// Each picture fills the screen, so that two of them hold more than the engine keeps.
TEST_F(HeldRasters, WhatStaysInViewIsNeverReadAgain) {
  Node& root = Template::Parse(R"(<canvas><image name="a" sprite="ui/circle" anchor="fill"/>
    <image name="b" sprite="ui/rays" anchor="fill"/><image name="c" sprite="ui/sparkle" anchor="fill"/>
    <image name="d" sprite="ui/shadow" anchor="fill" active="false"/></canvas>)",
                               "test.xml", engine->GetResources())
                   ->Instantiate(nullptr);
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      engine.Frames();
      engine->BuildDrawList();
    }
  };
  frames(60);
  EXPECT_TRUE(graphics->readBack.empty());

  // Undrawn for a second, a is let go of when d comes, and read back when it shows again.
  root.Find("a")->SetActive(false);
  frames(60);
  root.Find("d")->SetActive(true);
  frames(60);
  EXPECT_TRUE(graphics->readBack.empty());
  root.Find("a")->SetActive(true);
  frames(60);
  EXPECT_EQ(graphics->readBack, (std::map<std::string, int>{{"circle", 1}}));
  EXPECT_EQ(graphics->rasterised,
            (std::map<std::string, int>{{"circle", 1}, {"rays", 1}, {"shadow", 1}, {"sparkle", 1}}));
}

}  // namespace
}  // namespace fm