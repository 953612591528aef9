/*
 * Checks when SaveDataManager's writes reach the flushed preferences and what reading gives back.
 * Outside a batch each write is flushed at once, which a restart of the engine proves; a SaveBatch
 * holds flushes back until the outermost one ends.
 */
#include "framework/save/SaveDataManager.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace fm {
namespace {

struct Score {
  std::string name;
  int points = 0;
  RECORD_FIELDS(name, points)
};

class RecordStore : public testing::Test {
 protected:
  TestEngine engine;
  SaveDataManager store;
};

TEST_F(RecordStore, EveryWriteSurvivesAKill) {
  store.SetData("score", Score{"Ada", 7});
  engine.Restart();
  store.SetInteger("count", -3);
  engine.Restart();
  EXPECT_EQ(store.GetString("score"), R"({"name":"Ada","points":7})");
  EXPECT_EQ(store.GetData<Score>("score")->points, 7);
  EXPECT_EQ(store.GetInteger("count"), -3);

  store.Remove("score");
  // Leaves stored keys such as "count" alone; RemoveAll is what empties the store.
  store.ResetAllData();
  engine.Restart();
  EXPECT_FALSE(store.HasKey("score"));
  EXPECT_TRUE(store.HasKey("count"));

  const int flushes = engine.prefs->flushCount;
  // Removing a key that is absent costs no flush.
  store.Remove("score");
  EXPECT_EQ(engine.prefs->flushCount, flushes);
  store.RemoveAll();
  EXPECT_TRUE(engine.prefs->flushed.empty());
}

TEST_F(RecordStore, WhatIsNoRecordReadsAsNoneAndOnlyDamageIsLogged) {
  store.SetString("empty", "{}");
  EXPECT_FALSE(store.GetData<Score>("empty"));
  EXPECT_FALSE(store.GetData<Score>("missing"));
  EXPECT_TRUE(engine.errors.empty());

  // Empty, cut-off and wrongly typed texts all read as none, are logged in debug builds only and
  // stay stored unchanged.
  for (const char* text : {"", "{\"name\":", R"({"points":"many"})"}) {
    store.SetString("score", text);
    EXPECT_FALSE(store.GetData<Score>("score")) << text;
    EXPECT_EQ(store.GetString("score"), text);
  }
  EXPECT_EQ(engine.errors.size(), kDebugBuild ? 3u : 0u);
}

TEST_F(RecordStore, ABatchStoresEverythingInOneFlush) {
  {
    SaveBatch batch(store);
    store.SetInteger("a", 1);
    {
      SaveBatch inner(store);
      engine->Prefs().SetString("b", "direct");
      // Neither this explicit flush nor the end of the inner batch writes anything. The outer end
      // stores both keys, including the one set directly on the preferences.
      store.Flush();
    }
    EXPECT_EQ(engine.prefs->flushCount, 0);
  }
  EXPECT_EQ(engine.prefs->flushCount, 1);
  EXPECT_EQ(engine.prefs->flushed.size(), 2u);
}

TEST_F(RecordStore, ABatchTellsWhenStoringFailed) {
  engine.prefs->failFlushes = true;
  {
    SaveBatch batch(store);
    store.SetInteger("a", 1);
    EXPECT_FALSE(batch.End());
    // Flushing works again before the destructor runs, yet nothing is stored: after End the batch
    // does not try a second time. The value stays in memory and goes out with "b".
    engine.prefs->failFlushes = false;
  }
  EXPECT_TRUE(engine.prefs->flushed.empty());

  store.SetInteger("b", 2);
  EXPECT_EQ(engine.prefs->flushed.size(), 2u);
}

}  // namespace
}  // namespace fm
