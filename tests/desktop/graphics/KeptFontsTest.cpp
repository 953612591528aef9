#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "desktop/graphics/KeptFonts.h"
#include "engine/core/Files.h"
#include "support/Allocations.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

// Answers that differ for every question, so that one answer given for another shows.
class MadeUpFonts final : public Fonts {
 public:
  float Advance(char32_t character) override { return static_cast<float>(character) / 64; }
  float Kerning(char32_t left, char32_t right) override {
    return (static_cast<float>(left) - static_cast<float>(right)) / 1024;
  }
  GlyphImage Rasterize(char32_t character, int pixelSize, int outline) override {
    if (character == U' ') return {};
    GlyphImage image{{pixelSize / 2 + outline, pixelSize / 3 + 1}, static_cast<int>(character % 5) - 2, pixelSize};
    image.bitmap.pixels.assign(std::size_t{4} * image.bitmap.width * image.bitmap.height, 255);
    for (std::size_t i = 3; i < image.bitmap.pixels.size(); i += 4) {
      image.bitmap.pixels[i] = static_cast<std::uint8_t>(i * 7 + character + outline);
    }
    return image;
  }
};

struct Glyph {
  char32_t character;
  int pixelSize;
  int outline;
};
const Glyph kGlyphs[] = {{U'a', 20, 0}, {U'a', 20, 2}, {U'a', 31, 0}, {U'7', 14, 0}, {U' ', 20, 0}, {U'€', 40, 1}};

void ExpectSame(const GlyphImage& image, const GlyphImage& expected) {
  EXPECT_EQ(image.left, expected.left);
  EXPECT_EQ(image.top, expected.top);
  EXPECT_EQ(image.bitmap.width, expected.bitmap.width);
  EXPECT_EQ(image.bitmap.height, expected.bitmap.height);
  EXPECT_EQ(image.bitmap.pixels, expected.bitmap.pixels);
}

class KeptFontsTest : public testing::Test {
 protected:
  std::string File() const { return folder_.Path() + "/cache/glyphs.kept"; }

  std::unique_ptr<KeptFonts> Kept(std::uint64_t key = 1, std::uint64_t bound = KeptFonts::kDefaultBound,
                                  std::string file = "") {
    return std::make_unique<KeptFonts>(
        file.empty() ? File() : file, key,
        [this] {
          ++opened_;
          return std::make_unique<MadeUpFonts>();
        },
        bound);
  }

  // Asks all of it, and checks every answer against the fonts' own.
  void AskAll(Fonts& fonts) {
    for (const char32_t character : {U'a', U'b', U'4', U'€'})
      EXPECT_EQ(fonts.Advance(character), made_.Advance(character));
    for (const auto& [left, right] : {std::pair{U'a', U'b'}, {U'1', U'9'}, {U'b', U'a'}, {U'3', U'k'}}) {
      EXPECT_EQ(fonts.Kerning(left, right), made_.Kerning(left, right));
    }
    for (const Glyph& glyph : kGlyphs) {
      ExpectSame(fonts.Rasterize(glyph.character, glyph.pixelSize, glyph.outline),
                 made_.Rasterize(glyph.character, glyph.pixelSize, glyph.outline));
    }
  }

  TempFolder folder_;
  MadeUpFonts made_;
  int opened_ = 0;
};

TEST_F(KeptFontsTest, WhatTheFontsGaveComesBackWithoutOpeningThem) {
  AskAll(*Kept());
  EXPECT_EQ(opened_, 1);
  const auto kept = Kept();
  AskAll(*kept);
  // The other digits came with the one asked for, as the next run's numbers will differ.
  EXPECT_EQ(kept->Advance(U'0'), made_.Advance(U'0'));
  EXPECT_EQ(kept->Kerning(U'8', U'2'), made_.Kerning(U'8', U'2'));
  EXPECT_EQ(kept->Kerning(U'5', U'k'), made_.Kerning(U'5', U'k'));
  ExpectSame(kept->Rasterize(U'0', 14, 0), made_.Rasterize(U'0', 14, 0));
  EXPECT_FALSE(kept->Opened());
  EXPECT_EQ(opened_, 1);

  // Something new opens the fonts, and is kept too.
  ExpectSame(kept->Rasterize(U'a', 60, 0), made_.Rasterize(U'a', 60, 0));
  EXPECT_EQ(kept->Advance(U'z'), made_.Advance(U'z'));
  EXPECT_EQ(opened_, 2);
  const auto again = Kept();
  ExpectSame(again->Rasterize(U'a', 60, 0), made_.Rasterize(U'a', 60, 0));
  EXPECT_EQ(again->Advance(U'z'), made_.Advance(U'z'));
  EXPECT_EQ(opened_, 2);
}

TEST_F(KeptFontsTest, OtherFontsStartTheFileAfresh) {
  AskAll(*Kept(1));
  const auto other = Kept(2);
  AskAll(*other);
  EXPECT_TRUE(other->Opened());
  AskAll(*Kept(2));
  EXPECT_EQ(opened_, 2);
  AskAll(*Kept(1));
  EXPECT_EQ(opened_, 3);
}

TEST_F(KeptFontsTest, ADamagedFileIsAskedAgainFromTheDamageOnAndMended) {
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
  } kDamages[] = {
      {"a flipped byte in the middle", [](std::string& file) { file[file.size() / 2] ^= 0x40; }},
      {"a flipped byte in the last record", [](std::string& file) { file[file.size() - 12] ^= 1; }},
      {"truncated", [](std::string& file) { file.resize(file.size() - 3); }},
      {"a part of a record added", [](std::string& file) { file += std::string("\3\0\0\0\xff\xff\0\0", 8); }},
      {"a record of no known kind", [](std::string& file) { file[16] = 9; }},
      {"header only", [](std::string& file) { file.resize(16); }},
      {"half a header", [](std::string& file) { file.resize(9); }},
      {"another version", [](std::string& file) { ++file[4]; }},
      {"empty", [](std::string& file) { file.clear(); }},
  };
  AskAll(*Kept());
  const std::string sound = Files::Read(File(), kReadBackBytes).value();
  for (const auto& [what, damage] : kDamages) {
    SCOPED_TRACE(what);
    std::string content = sound;
    damage(content);
    Files::Write(File(), content);
    AskAll(*Kept());
    // Mended, where anything was lost: nothing more needs the fonts.
    const int opened = opened_;
    AskAll(*Kept());
    EXPECT_EQ(opened_, opened);
  }
}

TEST_F(KeptFontsTest, TheLettersOfForeseenWordsComeWithTheDigitsAtEverySize) {
  // A park's money gains a scale word between two runs, shown where the earlier words were.
  const auto foresee = [](Fonts& fonts) {
    for (const std::u32string_view word : {U"thousand", U"million", U"billion", U"Billion"}) fonts.Foresee(word);
  };
  const auto show = [&](Fonts& fonts, std::u32string_view text, int pixelSize) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (i > 0 && text[i - 1] > U' ') {
        EXPECT_EQ(fonts.Kerning(text[i - 1], text[i]), made_.Kerning(text[i - 1], text[i]));
      }
      EXPECT_EQ(fonts.Advance(text[i]), made_.Advance(text[i]));
      ExpectSame(fonts.Rasterize(text[i], pixelSize, 2), made_.Rasterize(text[i], pixelSize, 2));
    }
  };
  auto first = Kept();
  foresee(*first);
  show(*first, U"999.9 million/s", 30);
  EXPECT_EQ(opened_, 1);
  // The words' other letters wait for frames that ask nothing new, and come a few at a time.
  const std::uintmax_t shown = fs::file_size(File());
  for (int frame = 0; frame < 29; ++frame) first->KeepForeseen(false);
  EXPECT_EQ(fs::file_size(File()), shown);
  first->KeepForeseen(false);
  EXPECT_GT(fs::file_size(File()), shown);
  // The rest as the game is paused or ends.
  first->KeepForeseen(true);
  first.reset();
  const std::uintmax_t size = fs::file_size(File());

  const auto later = Kept();
  foresee(*later);
  show(*later, U"1.002 billion/s", 30);
  show(*later, U"1.002 Billion", 30);
  show(*later, U"2.5 thousand/s", 30);
  EXPECT_FALSE(later->Opened());
  EXPECT_EQ(fs::file_size(File()), size);
  // What is not foreseen still needs the fonts.
  show(*later, U"1.002 billion", 31);
  EXPECT_TRUE(later->Opened());
}

TEST_F(KeptFontsTest, WhatStandsInTheFilesPlaceCostsWhatAMissingFileDoesAndIsReplaced) {
  const std::string users = folder_.Path() + "/users";
  const struct {
    const char* what;
    std::function<void()> make;
  } kPlaces[] = {
      {"missing", [] {}},
      // Read as a plain read would read them, these take gigabytes and seconds, or wait for ever.
      {"of a gibibyte",
       [&] {
         Files::Write(File(), "");
         fs::resize_file(File(), std::uint64_t{1} << 30);
       }},
      {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", File()); }},
      {"a pipe", [&] { mkfifo(File().c_str(), 0600); }},
      // Written as a plain write would write it, the user's file would hold glyphs.
      {"a link to the user's file", [&] { fs::create_symlink(users, File()); }},
  };
  int forMissing = 0;
  for (const auto& [what, make] : kPlaces) {
    SCOPED_TRACE(what);
    fs::remove_all(folder_.Path() + "/cache");
    fs::create_directories(folder_.Path() + "/cache");
    Files::Write(users, "the user's own");
    make();
    std::unique_ptr<KeptFonts> kept;
    const int allocations = CountAllocations([&] { kept = Kept(); });
    if (forMissing == 0) forMissing = allocations;
    EXPECT_LE(allocations, forMissing);
    AskAll(*kept);
    kept.reset();
    EXPECT_EQ(fs::symlink_status(File()).type(), fs::file_type::regular);
    EXPECT_LE(fs::file_size(File()), KeptFonts::kDefaultBound);
    EXPECT_EQ(Files::Read(users, kReadBackBytes), "the user's own");
    const int opened = opened_;
    AskAll(*Kept());
    EXPECT_EQ(opened_, opened);
  }
}

TEST_F(KeptFontsTest, AFileThatIsAlsoTheUsersUnderAnotherNameKeepsItsBytesThere) {
  // The user's copy is a hard link: adding in place would add to it too.
  AskAll(*Kept());
  const std::string users = folder_.Path() + "/users";
  fs::create_hard_link(File(), users);
  const std::string before = Files::Read(users, kReadBackBytes).value();
  const auto kept = Kept();
  ExpectSame(kept->Rasterize(U'q', 20, 0), made_.Rasterize(U'q', 20, 0));
  EXPECT_EQ(Files::Read(users, kReadBackBytes), before);
  EXPECT_EQ(fs::hard_link_count(File()), 1);
  // A name given while the game adds to it counts too.
  fs::create_hard_link(File(), users + "2");
  const std::string during = Files::Read(users + "2", kReadBackBytes).value();
  ExpectSame(kept->Rasterize(U'r', 20, 0), made_.Rasterize(U'r', 20, 0));
  EXPECT_EQ(Files::Read(users + "2", kReadBackBytes), during);
  EXPECT_EQ(Files::Read(users, kReadBackBytes), before);
  const auto next = Kept();
  ExpectSame(next->Rasterize(U'r', 20, 0), made_.Rasterize(U'r', 20, 0));
  EXPECT_FALSE(next->Opened());
}

TEST_F(KeptFontsTest, GamesThatTakeTurnsAddingToOneFileKeepEachOthersRecords) {
  const struct {
    const char* what;
    std::function<void()> make;
  } kStarts[] = {
      {"a sound file", [&] { AskAll(*Kept()); }},
      // The first game to add cuts this off, and nothing more.
      {"a part of a record at its end",
       [&] {
         AskAll(*Kept());
         Files::Append(File(), std::string("\3\0\0\0\xff\xff\0\0", 8));
       }},
      // The first game to add starts it afresh, and the other adds to that.
      {"a file of other fonts", [&] { AskAll(*Kept(2)); }},
      {"no file", [] {}},
  };
  const auto ask = [&](Fonts& fonts, char32_t character) {
    ExpectSame(fonts.Rasterize(character, 20, 0), made_.Rasterize(character, 20, 0));
  };
  for (const auto& [what, make] : kStarts) {
    SCOPED_TRACE(what);
    fs::remove_all(folder_.Path() + "/cache");
    make();
    auto first = Kept();
    auto second = Kept();
    ask(*first, U'p');
    ask(*second, U'q');
    ask(*first, U'r');
    ask(*second, U's');
    first.reset();
    second.reset();
    const auto next = Kept();
    for (const char32_t character : U"pqrs") {
      if (character != 0) ask(*next, character);
    }
    EXPECT_FALSE(next->Opened());
  }
}

TEST_F(KeptFontsTest, GamesAddingToOneFileAtTheSameTimeKeepEveryRecord) {
  // Each game checks the file's end before it adds there, and another adding in between would leave it reading from
  // the middle of a record, and cutting off what follows as torn.
  constexpr int kGames = 4;
  constexpr char32_t kGlyphsEach = 150;
  const auto character = [](int game, char32_t i) { return U'A' + static_cast<char32_t>(game) * kGlyphsEach + i; };
  AskAll(*Kept());
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  std::vector<pid_t> games;
  for (int game = 0; game < kGames; ++game) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(start[1]);
      char go;
      [[maybe_unused]] const ssize_t released = read(start[0], &go, 1);
      const auto kept = Kept();
      for (char32_t i = 0; i < kGlyphsEach; ++i) kept->Rasterize(character(game, i), 12, 0);
      _exit(0);
    }
    games.push_back(pid);
  }
  // All of them start at once, as the pipe closes.
  close(start[0]);
  close(start[1]);
  for (const pid_t game : games) {
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const auto next = Kept();
  for (int game = 0; game < kGames; ++game) {
    for (char32_t i = 0; i < kGlyphsEach; ++i) next->Rasterize(character(game, i), 12, 0);
  }
  EXPECT_FALSE(next->Opened());
}

TEST_F(KeptFontsTest, AFolderThatCannotBeWrittenOnlyCostsTime) {
  Files::Write(folder_.Path() + "/blocked", "");
  const std::string file = folder_.Path() + "/blocked/cache/glyphs.kept";
  AskAll(*Kept(1, KeptFonts::kDefaultBound, file));
  AskAll(*Kept(1, KeptFonts::kDefaultBound, file));
  EXPECT_EQ(opened_, 2);
  std::error_code error;
  EXPECT_FALSE(fs::exists(folder_.Path() + "/blocked/cache", error));
}

TEST_F(KeptFontsTest, AFileThatCannotBeWrittenServesWhatItHolds) {
  AskAll(*Kept());
  std::error_code error;
  fs::permissions(File(), fs::perms::owner_read, error);
  if (access(File().c_str(), W_OK) == 0) GTEST_SKIP() << "the user may write to any file";
  opened_ = 0;
  const auto kept = Kept();
  AskAll(*kept);
  ExpectSame(kept->Rasterize(U'q', 20, 0), made_.Rasterize(U'q', 20, 0));
  EXPECT_EQ(opened_, 1);
  // Nothing was lost for the new glyph.
  opened_ = 0;
  AskAll(*Kept());
  EXPECT_EQ(opened_, 0);
}

TEST_F(KeptFontsTest, AFullFileStartsAfreshWithinItsBound) {
  // Room for the header and a few glyphs of 20 pixels.
  constexpr std::uint64_t kBound = 1000;
  const auto kept = Kept(1, kBound);
  for (char32_t character = U'a'; character <= U'z'; ++character) {
    ExpectSame(kept->Rasterize(character, 20, 0), made_.Rasterize(character, 20, 0));
    EXPECT_LE(fs::file_size(File()), kBound);
  }
  // The last glyph is in the file, the first ones have gone.
  const auto next = Kept(1, kBound);
  ExpectSame(next->Rasterize(U'z', 20, 0), made_.Rasterize(U'z', 20, 0));
  EXPECT_FALSE(next->Opened());
  ExpectSame(next->Rasterize(U'a', 20, 0), made_.Rasterize(U'a', 20, 0));
  EXPECT_TRUE(next->Opened());
  // A glyph larger than the bound is given, but never kept.
  ExpectSame(next->Rasterize(U'W', 200, 0), made_.Rasterize(U'W', 200, 0));
  EXPECT_LE(fs::file_size(File()), kBound);
}

}  // namespace
}  // namespace fm
