/*
 * Calls the JSON, collection and enum helpers directly and compares their results, then takes an
 * object pool through its life. The random draws and the pool run after a TestEngine has been
 * created. In the pool test the steps build on one another: copies are taken, switched off, partly
 * destroyed and finally removed under one parent node.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/util/ExtensionMethods.h"
#include "framework/util/JsonHelper.h"
#include "framework/util/ObjectPool.h"
#include "framework/util/Util.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

using Ints = std::vector<int>;

// The gap before 7 matters below: a draw by number could give a value without a name, which would
// add an extra key to the map of drawn fruits.
NAMED_ENUM(Fruit, Apple, Pear, Plum = 7);

TEST(JsonHelper, ReadsBareArraysAndWritesWrappedOnes) {
  EXPECT_EQ(JsonHelper::FromJSONList<int>("[1,2]"), (Ints{1, 2}));
  EXPECT_EQ(JsonHelper::ToJSON(Ints{1, 2}), R"({"array":[1,2]})");
  EXPECT_EQ(JsonHelper::FromJSON<int>(R"({"array":[1,2]})"), Ints{});
  EXPECT_EQ(JsonHelper::ToJSON(Ints{}), "");

  const std::string items = R"([{"key":"z","val":1},{"key":"é","val":2}])";
  EXPECT_EQ(JsonHelper::ToJSONDict(JsonHelper::FromJSONDict<std::string, int>(items)), "{\"array\":" + items + "}");
  // Two quotes and one letter make 3, so characters are counted; in UTF-8 the bytes would be 4.
  EXPECT_EQ(JsonHelper::LogJSON(std::string("é")), 3);
  EXPECT_EQ(ExtensionMethods::ParseJSON<Ints>(Json("[3]")), Ints{3});
}

TEST(Util, CollectionsForgiveAndNeverOverwriteWhenMerging) {
  const Ints numbers = Util::CreateIntArray(2, 5);
  // The array is {2, 3, 4}, as the upper bound 5 is left out; indexes -1 and 3 lie outside it and
  // give 0.
  EXPECT_EQ(Util::ToArray(Ints{-1, 0, 2, 3}, [&](int i) { return Util::SafeGet(numbers, i); }), (Ints{0, 2, 4, 0}));
  EXPECT_TRUE(Util::IsNullOrEmpty(Util::CreateArray(1, -1)));

  TextMap merged{{"a", "mine"}};
  Util::AddDictionary(merged, {{"b", "new"}, {"a", "theirs"}});
  EXPECT_EQ(merged, (TextMap{{"a", "mine"}, {"b", "new"}}));
  Util::SafeSet(merged, "a", "set");
  EXPECT_EQ(Util::SafeGet(merged, "a") + Util::SafeGet(merged, "c"), "set");
  // Calling an empty std::function directly would throw std::bad_function_call.
  Util::SafeInvoke(std::function<void(int)>(), 1);
}

TEST(Util, EnumsAndChances) {
  EXPECT_EQ(Util::ToEnum<Fruit>("Plum"), Fruit::Plum);
  EXPECT_EQ(Util::ToEnum<Fruit>(""), Fruit::Apple);
  EXPECT_THROW(Util::ToEnum<Fruit>("plum"), std::invalid_argument);

  TestEngine engine;
  std::map<Fruit, int> drawn;
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(Util::Roll(100) && !Util::Roll(0));
    ++drawn[Util::GetRandomEnum<Fruit>()];
  }
  EXPECT_EQ(std::ssize(drawn), Util::GetEnumCount<Fruit>());
}

TEST(ObjectPool, ReusesInactiveCopiesAndGrowsWhenThereAreNone) {
  TestEngine engine;
  Node& parent = Util::CreateCanvas("Pool").GetNode();
  const TemplatePtr dot = Template::Parse("<image/>", "Dot.xml", engine->GetResources());
  ObjectPool<Image> pool;
  pool.Init("Dot", dot, &parent, 1);

  for (const char* name : {"Dot 0", "Dot 1"}) {
    Node& node = pool.GetNewObject()->GetNode();
    EXPECT_EQ(node.Name(), name);
    // An active node counts as taken. The pool starts with one copy, so with Dot 0 active the
    // second request has to make Dot 1.
    node.SetActive(true);
  }
  EXPECT_EQ(pool.CountActiveObject(), 2);

  pool.KillAll();
  // Dot 0 goes without the pool being told, so the pool has to pass over it and hand out Dot 1.
  parent.Child(0).Destroy();
  engine.Frames();
  EXPECT_EQ(pool.GetNewObject()->GetNode().Name(), "Dot 1");

  ObjectPool<Canvas> mismatched;
  mismatched.Init("Wrong", dot, &parent, 2);
  EXPECT_EQ(mismatched.GetNewObject(), nullptr);
  pool.DestroyAll();
  engine.Frames();
  // Zero children also shows that the mismatched pool, whose template holds no Canvas, left none
  // of its copies under the parent.
  EXPECT_EQ(parent.ChildCount(), 0);
}

}  // namespace
}  // namespace fm
