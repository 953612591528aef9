#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

TEST(Files, ABoundedReadTakesOnlyARegularFileWithinItsBound) {
  const TempFolder folder;
  const std::string path = folder.Path() + "/file";
  const struct {
    const char* what;
    std::function<void()> make;
    Files::ReadFault fault;
    std::string text;
  } kCases[] = {
      {"within its bound", [&] { Files::Write(path, "0123456789"); }, Files::ReadFault::kNone, "0123456789"},
      {"empty", [&] { Files::Write(path, ""); }, Files::ReadFault::kNone, ""},
      {"a link to a file",
       [&] {
         Files::Write(path + ".target", "0123");
         fs::create_symlink(path + ".target", path);
       },
       Files::ReadFault::kNone, "0123"},
      {"one byte too large", [&] { Files::Write(path, "0123456789a"); }, Files::ReadFault::kTooLarge, ""},
      {"missing", [] {}, Files::ReadFault::kCannotOpen, ""},
      {"a folder", [&] { fs::create_directory(path); }, Files::ReadFault::kNotRegular, ""},
      // Opened as a plain read would open it, this waits for ever for a writer.
      {"a pipe", [&] { mkfifo(path.c_str(), 0600); }, Files::ReadFault::kNotRegular, ""},
      // Read as a plain read would read it, this never ends.
      {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", path); }, Files::ReadFault::kNotRegular, ""},
  };
  for (const auto& [what, make, fault, text] : kCases) {
    SCOPED_TRACE(what);
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    make();
    const Files::BoundedRead read = Files::ReadWithin(path, 10);
    EXPECT_EQ(read.fault, fault);
    EXPECT_EQ(read.text, text);
    EXPECT_EQ(Files::Read(path, 10), fault == Files::ReadFault::kNone ? std::optional(text) : std::nullopt);
  }
}

TEST(Files, AFileReadAPartAtATimeStopsAtItsBound) {
  const TempFolder folder;
  const std::string path = folder.Path() + "/file";
  Files::Write(path, "0123456789");
  char bytes[16];
  Files::OpenedFile whole(path, 10);
  EXPECT_EQ(whole.Size(), 10);
  EXPECT_TRUE(whole.ReadExactly(bytes, 4));
  EXPECT_EQ(whole.ReadSome(bytes, sizeof bytes), 6);
  EXPECT_EQ(whole.ReadSome(bytes, sizeof bytes), 0);

  // It grew past the bound after it was opened.
  Files::OpenedFile grown(path, 10);
  Files::Append(path, "a");
  EXPECT_FALSE(grown.ReadSome(bytes, sizeof bytes));
  EXPECT_EQ(grown.Fault(), Files::ReadFault::kTooLarge);
  EXPECT_EQ(grown.Descriptor(), -1);
}

TEST(Files, AReplacedFileNeverFollowsALinkAndAWrittenPipeNeverWaits) {
  const TempFolder folder;
  const std::string path = folder.Path() + "/kept";
  const std::string users = folder.Path() + "/users";
  Files::Write(users, "the user's own");
  fs::create_symlink(users, path);
  EXPECT_TRUE(Files::Replace(path, "ours"));
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(Files::Read(path, 100), "ours");
  EXPECT_EQ(Files::Read(users, 100), "the user's own");
  EXPECT_EQ(Files::List(folder.Path()), (std::vector<std::string>{"kept", "users"}));

  // Nobody reads it, so a write can only fail.
  mkfifo((folder.Path() + "/pipe").c_str(), 0600);
  EXPECT_FALSE(Files::Write(folder.Path() + "/pipe", "lost"));
  EXPECT_FALSE(Files::Append(folder.Path() + "/pipe", "lost"));
}

}  // namespace
}  // namespace fm
