/*
 * Checks how tables, templates, sprites and copy come out of the packaged resources, and what is
 * answered when one is missing. The tests that build their own manager start an engine first, then
 * attach an AssetManager to a new node, and a ConfigManager reads its tables through that manager.
 * The PicturesTest cases instead start a whole game and ask the picture commands through its
 * context.
 */
#include <set>

#include "control/assets/AssetManager.h"
#include "control/assets/ConfigManager.h"
#include "control/commands/CommandAssets.h"
#include "control/commands/CommandSpecialVisitor.h"
#include "control/support/TestGame.h"
#include "model/text/TextUtility.h"

namespace fm {
namespace {

// Turns a FatalError into its text for comparison. A load that succeeds gives an empty string, and
// an exception of another type passes through.
std::string FatalMessage(const Action& load) {
  try {
    load();
  } catch (const FatalError& error) {
    return error.what();
  }
  return "";
}

TEST(ConfigManagerTest, TakesAWorldsRowsFromTheConfigurationOrElseFromItsFiles) {
  TestEngine engine;
  AssetManager& assets = Node::Create("Main").AddComponent<AssetManager>();
  GameConfig config = SmallPark();
  // A row of world 3, which must not be counted among world 1's zones.
  config.businessConfigs.push_back({.worldId = 3, .id = 1});
  ConfigManager tables(assets, config);
  EXPECT_EQ(tables.BusinessByWorld(1).size(), 12u) << "the world's record has not been built yet";
  EXPECT_EQ(tables.StageByWorld(1).size(), 1u);

  // Asking for the record switches world 1 from the files' 12 zones to the configuration's 4, so
  // this must stay between the two size checks.
  EXPECT_EQ(tables.GameConfigByWorld(1), tables.GameConfigByWorld(1));
  EXPECT_EQ(tables.BusinessByWorld(1).size(), 4u);
  EXPECT_FALSE(tables.VipExtraRollByWorld(1).empty());
  EXPECT_FALSE(tables.FlyingItemByWorld(1).empty());

  tables.GameConfigByWorld(2);
  EXPECT_EQ(FatalMessage([&] { tables.BusinessByWorld(2); }), "The table conf/business2 is missing");
  EXPECT_EQ(FatalMessage([&] { assets.LoadCopy("copy", "XX"); }), "The text file copy/copyXX is missing");
}

TEST(AssetManagerTest, TheCopyTellsTheFontsEveryWordAndLetterThatANumberMayBeShownWith) {
  struct Foreseeing final : Fonts {
    float Advance(char32_t) override { return 0.5f; }
    float Kerning(char32_t, char32_t) override { return 0; }
    GlyphImage Rasterize(char32_t, int, int) override { return {}; }
    void Foresee(std::u32string_view text) override { characters.insert(text.begin(), text.end()); }
    std::set<char32_t> characters;
  };
  // The test keeps its own pointer, since it reads the collected characters after the platform has
  // received the fonts.
  auto fonts = std::make_shared<Foreseeing>();
  TestEngine engine([&](Platform& platform) { platform.fonts = fonts; });
  AssetManager& assets = Node::Create("Main").AddComponent<AssetManager>();
  assets.LoadCopy("copy", "EN");
  using Formatter = void (*)(double, CurrencyTuple&);
  for (const Formatter format : {TextUtility::CurrencyNilionFormatter, TextUtility::CurrencyThousandsFormatter,
                                 TextUtility::CurrencyAbcFormatter, TextUtility::CurrencyScientificFormatter,
                                 TextUtility::CurrencyNilionAbcFormatter}) {
    for (const double number : {1234.5, 5.6e8, 7.8e16, 9.1e20, 2.5e101, 1.7e308}) {
      CurrencyTuple shown;
      format(number, shown);
      for (const char c : shown.ToString()) {
        // Digits and spaces are exempt; anything else, such as a suffix letter, must have been
        // announced while the copy was loaded.
        EXPECT_TRUE(fonts->characters.contains(static_cast<char32_t>(c)) || (c >= '0' && c <= '9') || c == ' ')
            << shown.ToString() << " has '" << c << "'";
      }
    }
  }
}

TEST(AssetManagerTest, ALoadedTemplateComesBackWithinTheCall) {
  TestEngine engine;
  AssetManager& assets = Node::Create("Main").AddComponent<AssetManager>();
  std::vector<TemplatePtr> answers;
  const auto keep = [&](TemplatePtr prefab) { answers.push_back(prefab); };
  assets.LoadPrefab("prefabs", "DimmerPopUp", keep);
  assets.LoadPrefab("prefabs", "Nothing", keep);
  engine.Frames(3);
  // No frame runs after this request, so its answer can only be in the list if it came within the
  // call.
  assets.LoadPrefab("prefabs", "DimmerPopUp", keep);

  const TemplatePtr dimmer = assets.LoadPrefab("prefabs", "DimmerPopUp");
  ASSERT_TRUE(dimmer);
  // A missing template is still answered, with null, and the answers keep the order of the
  // requests.
  EXPECT_EQ(answers, (std::vector<TemplatePtr>{dimmer, nullptr, dimmer}));
  assets.LoadSprite("prefabs", "DimmerPopUp", [](SpritePtr sprite) { EXPECT_FALSE(sprite); });

  EXPECT_FALSE(assets.LoadSprite("emoji", "nothing"));
  EXPECT_EQ(assets.LoadSpriteAtlas("packedassets", "ui/ui", "image_road")->Name(), "image_road");
}

TEST(AssetManagerTest, ForgetsWhatItParsedAndParsesItAgainWhenAsked) {
  TestEngine engine;
  AssetManager& assets = Node::Create("Main").AddComponent<AssetManager>();
  // Held weakly, so that the test itself does not keep the template alive.
  const std::weak_ptr<Template> dropped = assets.LoadPrefab("prefabs", "DimmerPopUp");
  const TemplatePtr held = assets.LoadPrefab("prefabs", "BusinessPaddingTop");
  assets.ForgetPrefabs();
  EXPECT_TRUE(dropped.expired()) << "neither the manager nor the packaged resources keep it";

  const TemplatePtr again = assets.LoadPrefab("prefabs", "DimmerPopUp");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Name(), "DimmerPopUp");
  EXPECT_EQ(assets.LoadPrefab("prefabs", "DimmerPopUp"), again) << "kept again once parsed";
  // The held template still exists, so a newly parsed one cannot share its address.
  EXPECT_NE(assets.LoadPrefab("prefabs", "BusinessPaddingTop"), held);
  EXPECT_EQ(held->Instantiate(nullptr).Name(), "BusinessPaddingTop") << "a holder's copy still builds";
}

using PicturesTest = GameTest;

TEST_F(PicturesTest, EveryThingHasItsPicture) {
  using namespace CommandAssets;
  Start();
  for (const ClawMachineRewardType prize : EnumValues<ClawMachineRewardType>()) {
    EXPECT_TRUE(AssetSprite_ClawMachineReward(Cc(), prize, false)) << EnumName(prize);
    EXPECT_EQ(AssetSprite_ClawMachineReward(Cc(), prize, true) != nullptr,
              prize < ClawMachineRewardType::CMRareCaretaker);
  }
  for (const BuffType type : EnumValues<BuffType>()) {
    // This relies on the skill types standing together in the enum: a type inserted between the
    // two ends would be expected to have an icon.
    const bool skill = type >= BuffType::IncreaseProfitOneBusiness && type <= BuffType::ReduceUpgradeCostOneBusiness;
    EXPECT_EQ(AssetSprite_CaretakerBuffIcon(Cc(), type) != nullptr, skill) << EnumName(type);
  }
  for (const BoosterItemConfig& item : World().boosterItemConfigsShop) EXPECT_TRUE(AssetSprite_Booster(Cc(), item));
  EXPECT_TRUE(AssetSprite_BusinessIcon(Cc(), 0));
  EXPECT_TRUE(AssetSprite_Emoji(Cc(), 14));
  EXPECT_TRUE(AssetSprite_Tree(Cc()));

  FameItemData memento;
  memento.rarityRank = RarityRank::Rare;
  memento.buffType = BuffType::IncreaseProfitAllBusiness;
  const SpritePtr picture = AssetSprite_Memento(Cc(), memento);
  // The name joins the numbers of the rank and the buff, here 10 and 2.
  EXPECT_EQ(picture ? picture->Name() : "", "10_2");
}

TEST_F(PicturesTest, ASpecialVisitorIsMadeFromItsLastRow) {
  // Both rows have id 4, and the later one must win, with power 3 and picture 2.
  Config().specialVisitorConfigs = {{4, 2, "emoji/1", 1}, {4, 3, "emoji/2", 1}};
  Start();
  const auto visitor = CommandSpecialVisitor::GenerateSpecialVisitor(Cc(), 4);
  ASSERT_TRUE(visitor);
  EXPECT_EQ(visitor->buffs.at(0).power, 3);
  EXPECT_EQ(visitor->sprite.picture->Name(), "2");
  EXPECT_FALSE(CommandSpecialVisitor::GenerateSpecialVisitor(Cc(), 5));
}

}  // namespace
}  // namespace fm
