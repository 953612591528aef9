/*
 * Runs the Files functions on real temporary folders and checks both what a call answers and what
 * it leaves on disk. Most tests walk a table or a list: a small function sets up what stands at a
 * path, the call under test runs there, and the same checks follow for each case. Links, pipes and
 * folders stand where a plain file would be expected, with a second file beside them to show
 * whether a write went astray. Drafts tie the later tests to the writes: DraftOf names them,
 * DraftWriter reads the pid back, and RemoveAbandonedDrafts goes by that pid.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/core/Files.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

// The bound is 10 bytes in each row, so ten digits just fit and the eleventh byte is one too many.
// Rows with a fault expect empty text: no first part of a file that was too large is handed out.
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
         // A read may follow a link. What counts is the file at its end, which is why this row
         // succeeds and the link to /dev/zero does not.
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
    // The rows share one path, so each needs a bare folder: create_symlink throws if the name is
    // taken, and the missing row needs nothing there at all.
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    make();
    const Files::BoundedRead read = Files::ReadWithin(path, 10);
    EXPECT_EQ(read.fault, fault);
    EXPECT_EQ(read.text, text);
    // The shorter call folds each fault into nullopt. An empty file still gives an empty string,
    // so the two stay apart.
    EXPECT_EQ(Files::Read(path, 10), fault == Files::ReadFault::kNone ? std::optional(text) : std::nullopt);
  }
}

TEST(Files, AFileReadAPartAtATimeStopsAtItsBound) {
  const TempFolder folder;
  const std::string path = folder.Path() + "/file";
  Files::Write(path, "0123456789");
  // Larger than the file, so a short count comes from the file's end and not from the buffer's.
  char bytes[16];
  Files::OpenedFile whole(path, 10);
  EXPECT_EQ(whole.Size(), 10);
  EXPECT_TRUE(whole.ReadExactly(bytes, 4));
  // Four of the ten bytes are already taken, so 6 are left. The 0 after that is the end of the
  // file, not a fault.
  EXPECT_EQ(whole.ReadSome(bytes, sizeof bytes), 6);
  EXPECT_EQ(whole.ReadSome(bytes, sizeof bytes), 0);

  // It grew past the bound after it was opened.
  Files::OpenedFile grown(path, 10);
  Files::Append(path, "a");
  // The file now holds 11 bytes. The bound is checked while reading as well as on opening, and the
  // fault tells this answer from a plain end of file.
  EXPECT_FALSE(grown.ReadSome(bytes, sizeof bytes));
  EXPECT_EQ(grown.Fault(), Files::ReadFault::kTooLarge);
  EXPECT_EQ(grown.Descriptor(), -1);
}

// What a folder holds, each name with its kind, and a link's with where it leads.
std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename();
    // Asked before is_fifo, which follows links: a link to a pipe would otherwise be listed as a
    // pipe.
    if (entry.is_symlink())
      name += " -> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_fifo())
      name += " (pipe)";
    names.push_back(name);
  }
  // A directory_iterator gives its entries in no set order, so they are sorted to be comparable.
  std::ranges::sort(names);
  return names;
}

TEST(Files, AWriteReplacesWhatStandsInThePlaceAndNeverFollowsALink) {
  const TempFolder folder;
  const std::string path = folder.Path() + "/kept";
  const std::string users = folder.Path() + "/users";
  // The names that drafts of this very process have, so that a row can occupy them before the
  // write.
  const auto draft = [&](int attempt) { return Files::DraftOf(path, getpid(), attempt); };
  const struct {
    const char* what;
    std::function<void()> make;
    // What is left beside the file and the user's.
    std::vector<std::string> left;
  } kCases[] = {
      {"nothing", [] {}, {}},
      {"an older file", [&] { Files::Write(path, "older"); }, {}},
      {"a link to the user's file", [&] { fs::create_symlink(users, path); }, {}},
      // Opened in its place, a pipe that nobody reads waits for ever, or refuses what is written.
      {"a pipe", [&] { mkfifo(path.c_str(), 0600); }, {}},
      {"a link to /dev/null", [&] { fs::create_symlink("/dev/null", path); }, {}},
      {"a name beside it that links to the user's file",
       [&] { fs::create_symlink(users, path + ".new"); },
       {"kept.new -> " + users}},
      // Left by a killed run of the same pid, or put there by somebody else.
      {"taken drafts' names",
       [&] {
         // Attempts 0, 1 and 2 are taken by a link to a file, a link to a folder and a pipe. The
         // write must still succeed, and all three must be found unchanged afterwards.
         fs::create_symlink(users, draft(0));
         fs::create_symlink(folder.Path(), draft(1));
         mkfifo(draft(2).c_str(), 0600);
       },
       {fs::path(draft(0)).filename().string() + " -> " + users,
        fs::path(draft(1)).filename().string() + " -> " + folder.Path(),
        fs::path(draft(2)).filename().string() + " (pipe)"}},
  };
  for (const auto& [what, make, left] : kCases) {
    SCOPED_TRACE(what);
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    // Written anew for each row, before its setup, so that a write that went through a link would
    // show as a changed text here.
    ASSERT_TRUE(Files::Write(users, "the user's own"));
    make();
    EXPECT_TRUE(Files::Write(path, "ours"));
    // symlink_status looks at the name itself. With status, a link still standing there would pass
    // as the regular file it leads to.
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
    EXPECT_EQ(Files::Read(path, 100), "ours");
    EXPECT_EQ(Files::Read(users, 100), "the user's own");
    std::vector<std::string> expected = left;
    // These two stand in the folder after each row, so a row names only what is extra. With the
    // kept.new link the sorted list is kept, kept.new with its target, users.
    expected.insert(expected.end(), {"kept", "users"});
    std::ranges::sort(expected);
    EXPECT_EQ(Listing(folder.Path()), expected);
  }

  // Missing folders are made; a folder is not replaced, and nothing is left of the attempt.
  EXPECT_TRUE(Files::Write(folder.Path() + "/a/b/kept", {"in ", "parts"}, Files::Sync::kNone));
  // The parts are joined with nothing between them, so the space has to come from the first one.
  EXPECT_EQ(Files::Read(folder.Path() + "/a/b/kept", 100), "in parts");
  EXPECT_FALSE(Files::Write(folder.Path() + "/a", "over a folder"));
  EXPECT_EQ(Listing(folder.Path() + "/a"), std::vector<std::string>{"b"});
  // A name as long as a name may be leaves room for its draft's.
  const std::string longest = folder.Path() + "/" + std::string(255, 'n');
  EXPECT_TRUE(Files::Write(longest, "long"));
  EXPECT_EQ(Files::Read(longest, 100), "long");
}

TEST(Files, AFileReplacedKeepsItsPermissionsAndACopyReplacesNothing) {
  const TempFolder folder;
  const std::string path = folder.Path() + "/kept";
  ASSERT_TRUE(Files::Write(path, "private"));
  // Narrower than a new file usually gets. As a write puts a new file in the old one's place, the
  // mode is lost unless it is carried over.
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  ASSERT_TRUE(Files::Write(path, "still private"));
  // The mode holds the permission bits alone and the type is told by kind; a raw st_mode would
  // have its type bits set as well.
  EXPECT_EQ(Files::Look(path).mode, 0600u);
  EXPECT_EQ(Files::Look(path).kind, Files::Kind::kRegular);

  EXPECT_TRUE(Files::CopyNew(path, folder.Path() + "/copy"));
  EXPECT_EQ(Files::Read(folder.Path() + "/copy", 100), "still private");
  fs::create_symlink(path, folder.Path() + "/link");
  // The destination is a link to an existing file. Neither the link may be replaced nor the file
  // behind it written, so the text, the kind and the listing are all checked below.
  EXPECT_FALSE(Files::CopyNew(folder.Path() + "/copy", folder.Path() + "/link"));
  // A plain rename would silently replace the file at the new name.
  EXPECT_FALSE(Files::RenameNoReplace(folder.Path() + "/copy", path));
  EXPECT_EQ(Files::Read(path, 100), "still private");
  EXPECT_EQ(Files::Look(folder.Path() + "/link").kind, Files::Kind::kLink);
  EXPECT_EQ(Listing(folder.Path()), (std::vector<std::string>{"copy", "kept", "link -> " + path}));

  // A folder that cannot be listed is answered, not thrown.
  EXPECT_EQ(Files::Names(path), std::nullopt);
  EXPECT_TRUE(Files::MakeFolders(folder.Path() + "/a/b/c"));
  EXPECT_EQ(Files::Names(folder.Path() + "/a/b"), std::vector<std::string>{"c"});
}

TEST(Files, AnAppendNeverWritesThroughALinkNorIntoAPipe) {
  const TempFolder folder;
  const std::string path = folder.Path() + "/log";
  const std::string users = folder.Path() + "/users";
  Files::Write(users, "the user's own");
  EXPECT_TRUE(Files::Append(path, "one "));
  EXPECT_TRUE(Files::Append(path, "two"));
  EXPECT_EQ(Files::Read(path, 100), "one two");
  // The hard link is the hard case: it is a regular file by its type, yet it shares its content
  // with the user's file, so an append in place would change both.
  for (const auto& make : std::initializer_list<std::function<void()>>{[&] { fs::create_symlink(users, path); },
                                                                       [&] { mkfifo(path.c_str(), 0600); },
                                                                       [&] { fs::create_hard_link(users, path); }}) {
    // Takes away the name only. What a link leads to stays, as the check of the user's file needs.
    fs::remove(path);
    make();
    EXPECT_TRUE(Files::Append(path, "three"));
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
    // Only the new text: a fresh file took the place of what stood there, so the hard link's old
    // content is not carried along.
    EXPECT_EQ(Files::Read(path, 100), "three");
    EXPECT_EQ(Files::Read(users, 100), "the user's own");
  }
}

TEST(Files, AFileThatSomebodyNamesIsWrittenWhereItsLinkLeads) {
  const TempFolder folder;
  const std::string named = folder.Path() + "/named";
  // A relative target is resolved from the link's own folder. It does not exist yet either, so the
  // write has to create it at the far end.
  fs::create_symlink("target", named);
  EXPECT_TRUE(Files::WriteThrough(named, "shown"));
  EXPECT_TRUE(fs::is_symlink(named));
  EXPECT_EQ(Files::Read(folder.Path() + "/target", 100), "shown");
  // Nobody reads it, so a write can only fail.
  mkfifo((folder.Path() + "/pipe").c_str(), 0600);
  // A plain open for writing would wait for a reader, so coming back at all is part of what is
  // checked.
  EXPECT_FALSE(Files::WriteThrough(folder.Path() + "/pipe", "lost"));
}

TEST(Files, OnlyTheNamesOfDraftsAreTakenForDrafts) {
  EXPECT_EQ(Files::DraftOf("/a/device-id", 42, 3), "/a/.device-id.42.3.fmdraft");
  EXPECT_EQ(Files::DraftWriter(".device-id.42.3.fmdraft"), 42);
  // The file's own name may hold dots, so the numbers have to be found from the end: 0 is the
  // attempt, 7 the pid, and a.b is left as the name.
  EXPECT_EQ(Files::DraftWriter(".a.b.7.0.fmdraft"), 7);
  EXPECT_EQ(Files::DraftWriter(fs::path(Files::DraftOf("/a/" + std::string(255, 'n'), 9, 0)).filename().string()), 9);
  // The largest pid and a two-digit attempt make the longest ending, 22 characters from the dot
  // before the pid. With the leading dot that leaves room for 232 of the 255 letters.
  EXPECT_LE(fs::path(Files::DraftOf("/a/" + std::string(255, 'n'), 2147483647, 63)).filename().string().size(), 255);
  // Each name breaks the pattern somewhere: no leading dot, no ending, an empty name, a missing or
  // empty attempt, or a pid that is no number, is zero or does not fit.
  for (const char* name : {"photo.2024.06", "device-id", ".device-id.42.3", "device-id.42.3.fmdraft", "..42.3.fmdraft",
                           ".device-id.42.fmdraft", ".device-id.x.3.fmdraft", ".device-id.0.3.fmdraft",
                           ".device-id.99999999999.3.fmdraft", ".device-id.42..fmdraft", ".fmdraft"}) {
    EXPECT_FALSE(Files::DraftWriter(name)) << name;
  }
  // A draft is not yet a file of the folder.
  const TempFolder folder;
  Files::Write(folder.Path() + "/kept", "");
  Files::Write(Files::DraftOf(folder.Path() + "/kept", 1, 0), "");
  EXPECT_EQ(Files::List(folder.Path()), std::vector<std::string>{"kept"});
}

TEST(Files, OnlyTheDraftsOfRunsThatAreGoneAreRemoved) {
  const pid_t ended = fork();
  // Leaves without running the exit handlers or flushing the buffers copied from the test program.
  if (ended == 0) _exit(0);
  // Until it is waited for, an ended child still holds its pid and would count as a running
  // process.
  waitpid(ended, nullptr, 0);
  const TempFolder folder;
  const TempFolder elsewhere;
  fs::create_directories(folder.Path() + "/sandbox/storage/park");
  fs::create_directory_symlink(elsewhere.Path(), folder.Path() + "/linked");
  const std::string linked = Files::DraftOf(elsewhere.Path() + "/kept", ended, 0);
  const struct {
    std::string file;
    bool removed;
    // How far back the last write is set. It decides for this process's own pid: an hour old, the
    // draft is removed as an earlier run's; fresh, it stays. An ended pid's draft goes even at age
    // zero.
    std::chrono::hours age;
  } kFiles[] = {
      {Files::DraftOf(folder.Path() + "/device-id", ended, 0), true, std::chrono::hours(0)},
      {Files::DraftOf(folder.Path() + "/sandbox/storage/park/live@3", ended, 1), true, std::chrono::hours(0)},
      {Files::DraftOf(folder.Path() + "/sandbox/store.json", getpid(), 0), true, std::chrono::hours(1)},
      // This run's, and still being written.
      {Files::DraftOf(folder.Path() + "/sandbox/store.json", getpid(), 1), false, std::chrono::hours(0)},
      {folder.Path() + "/sandbox/photo.2024.06", false, std::chrono::hours(1)},
      // Behind a link to another folder.
      {linked, false, std::chrono::hours(1)},
      // Deeper than the game writes.
      {Files::DraftOf(folder.Path() + "/sandbox/storage/park/old/kept", ended, 0), false, std::chrono::hours(1)},
  };
  for (const auto& [file, removed, age] : kFiles) {
    ASSERT_TRUE(Files::Write(file, "draft"));
    // Set after the write, which stamps the file with the present time.
    fs::last_write_time(file, fs::file_time_type::clock::now() - age);
  }
  // Depth 3 reaches sandbox/storage/park, three folders down, so the draft of live@3 goes. The
  // folder old below it is the fourth and is not searched.
  Files::RemoveAbandonedDrafts(folder.Path(), 3);
  for (const auto& [file, removed, age] : kFiles) EXPECT_EQ(fs::exists(file), !removed) << file;
}

}  // namespace
}  // namespace fm
