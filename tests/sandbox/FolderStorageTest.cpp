/*
 * Drives the folder-backed storage through its queued operations and checks what a later storage
 * object can read back from disk. Run gives each operation a fresh object and pumps it once, so
 * whatever one call leaves for the next must have gone through the files. The last test keeps a
 * single object instead, because it is about the answers queued inside it.
 */
#include "sandbox/FolderStorage.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/text/Format.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

struct Folder : testing::Test {
  // Runs one operation on a storage object of its own, so that only the files carry anything over.
  template <class Operation, class... Args>
  StorageResult Run(Operation operation, const Args&... args) {
    FolderStorage storage;
    std::optional<StorageResult> result;
    (storage.*operation)(args..., [&](const StorageResult& answer) { result = answer; });
    // Nothing may be answered inside the call itself. The callback writes to a local by reference,
    // so Pump has to run before this function returns.
    EXPECT_FALSE(result) << "answered before Pump";
    storage.Pump();
    // Throws when no answer came, so a lost callback fails the test here.
    return result.value();
  }

  TestEngine game;
};

TEST_F(Folder, KeepsEveryVersion) {
  std::vector<std::string> ids;
  for (int i = 0; i < 11; ++i) ids.push_back(Run(&FolderStorage::Put, "b", "live/4", Format("save {0}", i)).versionId);
  // Listing goes by prefix: "live/4" also matches "live/42" but not "live/5", which gives 11 + 1 =
  // 12 entries below.
  Run(&FolderStorage::Put, "b", "live/42", "another user");
  Run(&FolderStorage::Put, "b", "live/5", "not listed");

  EXPECT_EQ(Run(&FolderStorage::Get, "b", "live/4", "").content, "save 10");
  EXPECT_EQ(Run(&FolderStorage::Get, "b", "live/4", ids[1]).content, "save 1");
  EXPECT_NE(Run(&FolderStorage::Get, "b", "live/4", "99").error, "");
  EXPECT_NE(Run(&FolderStorage::Get, "b", "live/6", "").error, "");

  EXPECT_EQ(Run(&FolderStorage::ListVersions, "b", "live/4", 5).versions.size(), 5u);
  const std::vector<ObjectVersion> listed = Run(&FolderStorage::ListVersions, "b", "live/4", 100).versions;
  ASSERT_EQ(listed.size(), 12u);
  EXPECT_EQ(listed[0].versionId, ids[10]);
  // The latest flag is kept for each key, so the newest "live/4" and the only "live/42" both carry
  // it.
  EXPECT_TRUE(listed[0].isLatest && !listed[1].isLatest && listed[11].isLatest);
  EXPECT_EQ(listed[11].key, "live/42");
}

TEST_F(Folder, NoNameLeadsOutOfTheFolder) {
  EXPECT_EQ(Run(&FolderStorage::Put, "..", "../escaped@1", "content").error, "");
  // Used as a path unchanged, these names would climb out, and the file could turn up in one of
  // these two listings.
  EXPECT_TRUE(Files::List(game.dataFolder.Path()).empty());
  EXPECT_TRUE(Files::List(game.dataFolder.Path() + "/sandbox").empty());
  EXPECT_EQ(Run(&FolderStorage::Get, "..", "../escaped@1", "").content, "content");
  EXPECT_EQ(Run(&FolderStorage::ListVersions, "..", "", 5).versions.at(0).key, "../escaped@1");
}

TEST_F(Folder, ACallbackThatThrowsIsCalledOnceAndHoldsUpNoOther) {
  FolderStorage storage;
  int calls = 0;
  std::vector<std::string> answered;
  storage.Put("b", "first", "one", [&](const StorageResult&) {
    ++calls;
    throw std::bad_alloc();
  });
  storage.Put("b", "second", "two", [&](const StorageResult& result) { answered.push_back(result.versionId); });
  EXPECT_NO_THROW(storage.Pump());
  // A callback left in the queue after throwing would be called again here and make the count 2.
  storage.Pump();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(answered.size(), 1u);
}

}  // namespace
}  // namespace fm
