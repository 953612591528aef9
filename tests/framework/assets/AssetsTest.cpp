/*
 * Checks what the prefab, bundle and copy managers hand out and what they keep between calls. The
 * first two are reached through KEP once a TestFramework has booted, while CopyManager is built by
 * hand on a bare TestEngine and needs its own Init. Bundles and copy are fed from files written to
 * the data folder during the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "framework/KEP.h"
#include "framework/assets/AssetBundleManager.h"
#include "framework/assets/CopyManager.h"
#include "framework/assets/PrefabManager.h"
#include "framework/support/TestFramework.h"

namespace fm {
namespace {

TEST(PrefabManager, ClonesNamesAndForgetsTemplates) {
  TestFramework game;
  PrefabManager& prefabs = *KEP::Prefab();
  const char* path = "__Plugin/GDPR/PanelGDPR";
  EXPECT_EQ(prefabs.GetClone(path, game.canvas).Path(), "Main Canvas/PanelGDPR");
  EXPECT_EQ(prefabs.GetClone(path, nullptr, "Copy").Path(), "Copy");
  EXPECT_TRUE(prefabs.RemovePrefab(path));
  EXPECT_FALSE(prefabs.RemovePrefab(path));
  EXPECT_THROW(prefabs.GetPrefab("Nothing"), FatalError);
}

TEST(AssetBundleManager, ReadsFromABundleWhileItIsLoaded) {
  TestFramework game;
  AssetBundleManager& bundles = *KEP::Asset();
  const std::string folder = game.dataFolder.Path() + "/extra";
  // False for a folder that nothing has filled yet, and false again below while the bundle is
  // loaded, so the result alone does not tell the two cases apart.
  EXPECT_FALSE(bundles.LoadBundle("extra", folder));

  Files::Write(folder + "/note.txt", "hello");
  Files::Write(folder + "/Box.xml", "<node/>");
  Files::Write(folder + "/icons/dot.svg", R"(<svg width="4" height="4"/>)");
  game.host->StartRoutine(bundles.LoadBundleAsync("extra", folder));
  game.Frames(2);
  EXPECT_FALSE(bundles.LoadBundle("extra", folder));
  EXPECT_EQ(bundles.GetText("extra", "note"), "hello");
  EXPECT_TRUE(bundles.GetPrefab("extra", "Box"));
  EXPECT_EQ(bundles.GetSprites("extra", "icons"), std::vector{bundles.GetSprite("extra", "icons/dot")});

  EXPECT_TRUE(bundles.UnloadBundle("extra", true));
  EXPECT_FALSE(bundles.UnloadBundle("extra", true));
  EXPECT_FALSE(bundles.GetText("extra", "note"));
}

TEST(CopyManager, PrefersTheDataFolderAndLoadsOnlyOnAChange) {
  TestEngine engine;
  CopyManager copy;
  copy.Init();
  // Init has already loaded English, so asking for ENG again does not read this file. Only going
  // to IDN and back makes "Mine" appear.
  Files::Write(engine.dataFolder.Path() + "/Copy/copy_ENG.json", R"({"contents":[{"id":"language","copy":"Mine"}]})");
  copy.ChangeLanguage(LangSupport::ENG);
  EXPECT_EQ(copy.GetCopy("language"), "English");

  copy.ChangeLanguage(LangSupport::IDN);
  EXPECT_EQ(copy.GetCurrentLanguageString() + " " + copy.GetCopy("language"), "ID Bahasa Indonesia");
  copy.ChangeLanguage(LangSupport::ENG);
  EXPECT_EQ(copy.GetCopy("language"), "Mine");
  // An empty id yields the text "null", whereas an unknown one throws.
  EXPECT_EQ(copy.GetCopy(""), "null");
  EXPECT_THROW(copy.GetCopy("unknown"), std::out_of_range);
}

}  // namespace
}  // namespace fm
