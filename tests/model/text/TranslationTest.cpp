/*
 * Checks the packaged English texts against the keys of TranslationData, and the labels,
 * descriptions and analytics names made from enum values. English() reads the text asset through
 * the engine's resources, and LoadEnglish() writes it over the shared TranslationData::X(). A test
 * that does not load it sees the built-in texts, which look like keys, for example INBOX in place
 * of Inbox.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/resources/Resources.h"
#include "engine/text/Strings.h"
#include "model/config/BusinessConfig.h"
#include "model/text/EnumTranslator.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

using namespace EnumTranslator;

class TranslationTest : public testing::Test {
 protected:
  std::string English() { return engine->GetResources().Load<TextAsset>("copy/copyEN")->text; }
  // ASSERT_TRUE needs a function that returns void. On failure it leaves this helper, and the
  // calling test runs on.
  void LoadEnglish() { ASSERT_TRUE(TextUtility::ResetObjFromJson(English(), TranslationData::X())); }

  TestEngine engine;
};

TEST_F(TranslationTest, ALanguageOverwritesOnlyWhatItNamesAndEndsWithTheRun) {
  // The built-in text need not equal the member's name: the member starts with Ib, its text with
  // I.
  EXPECT_EQ(TranslationData::X().IbAPName_CrystalPack_6A_NormalAndAlternate,
            "IAPName_CrystalPack_6A_NormalAndAlternate");
  LoadEnglish();
  // A second load lies on top of the first: INBOX keeps its English text, and the unknown key is
  // skipped without an error.
  TextUtility::ResetObjFromJson(R"({"OPEN": "Ouvrir", "NoSuchKey": "?"})", TranslationData::X());
  EXPECT_EQ(TranslationData::X().OPEN, "Ouvrir");
  EXPECT_EQ(TranslationData::X().INBOX, "Inbox");

  // A restart brings back the built-in texts, so a language does not carry over into the next run.
  engine.Restart();
  EXPECT_EQ(TranslationData::X().INBOX, "INBOX");
}

TEST_F(TranslationTest, EnglishHasEveryKeyAndNoOther) {
  // Writing the object out as JSON gives the list of its keys. A field added without an English
  // text fails the first loop, and a leftover English key the second. EXPECT lets one run report
  // them together.
  const Json keys = Json::Parse(ToJson(TranslationData::X())).value();
  const Json english = Json::Parse(English()).value();
  for (const std::string& key : keys.Keys()) EXPECT_TRUE(english.Find(key)) << key << " has no text";
  for (const std::string& key : english.Keys()) EXPECT_TRUE(keys.Find(key)) << key << " is no key";
  for (const std::string& key : english.Keys()) EXPECT_FALSE(english[key].AsText().empty()) << key;
}

TEST_F(TranslationTest, EnglishListsReachTheirLastUse) {
  LoadEnglish();
  CurrencyTuple largest;
  // The largest double is about 179.769e306, in group 102, so this reaches the highest word that
  // the list can be asked for.
  TextUtility::CurrencyNilionFormatter(std::numeric_limits<double>::max(), largest);
  EXPECT_EQ(largest.ToString(), "179.769 Uncentillion");
  const std::vector<std::string>& words = TextUtility::illionsCache();
  // The set drops duplicates, so equal sizes mean that no two groups share a word.
  EXPECT_EQ(std::set(words.begin(), words.end()).size(), words.size());

  EXPECT_EQ(TextUtility::BusinessNamesByNameIdx(11), "Elephant Springs");
  // One piece for each number below Tutorials_Max, counting from 0. A new tutorial point needs a
  // new piece in the text.
  EXPECT_EQ(std::ssize(Strings::Split(TranslationData::X().Tutorial_Button, '|')),
            static_cast<int>(TutorialPoint::Tutorials_Max));
}

TEST_F(TranslationTest, EveryBuffHasADescriptionWithItsPower) {
  using enum BuffType;
  // Whether a fraction survives depends on the type: a power of 1.5 gives x1.5 for the speed of
  // all zones, but 4.5 gives x4 for profit and speed together, and 10.9 gives -10%. Some types
  // take the power as a percentage, others multiply it by 100, as with 2 and +200%.
  const struct {
    BuffType type;
    double power;
    const char* text;
  } cases[] = {
      {IncreaseMoneyFromFlyingItem, 1.5, "Flying gift money rises to +150%"},
      {IncreaseProfitAllBusiness, 2000, "All zones' profit x2,000"},
      {IncreaseSpeedAllBusiness, 1.5, "All zones' speed x1.5"},
      {ReduceUpgradeCostAllBusiness, 10.9, "All upgrade costs -10%"},
      {IncreaseOfflineEarning, 2, "Money while away rises to +200%"},
      // 0.29 times 100 is just below 29.
      {IncreaseFamePointOnPrestige, 0.29, "Fame from renovating +28%"},
      {ReduceCooldownAllVip, 5, "Caretakers' rest time -5%"},
      {ReduceSpinwheelCooldown, 2, "Claw timer pace (normally -100%) -200%"},
      {IncreaseProfitOneBusiness, 3, "Profit x3"},
      {IncreaseSpeedOneBusiness, 2.5, "Speed x2.5"},
      {ReduceUpgradeCostOneBusiness, 40, "Upgrade cost -40%"},
      {IncreaseSpeedAndProfitAllBusiness, 4.5, "Profit and speed x4"},
      {IncreaseRareVip, 5, "Rare caretaker luck +5%"},
      {IncreaseEpicVip, 5, "Epic caretaker luck +5%"},
      // These two act on each other's rarity.
      {IncreaseRareFameItem, 20, "Epic memento odds +20%"},
      {IncreaseEpicFameItem, 20, "Rare memento odds +20%"},
  };
  LoadEnglish();
  BusinessMilestoneConfig buff;
  // A milestone whose type was not set has no description, and asking for one throws.
  EXPECT_THROW(X(buff), std::out_of_range);
  for (const auto& c : cases) {
    buff.buffType = c.type;
    buff.buffPower = c.power;
    EXPECT_EQ(X(buff), c.text);
  }
  // The one type left out is the default that throws above. A new BuffType fails here until it
  // gets a row.
  EXPECT_EQ(std::size(cases), EnumValues<BuffType>().size() - 1);
}

TEST_F(TranslationTest, LabelsAndAnalyticsNames) {
  // No language is loaded, so the labels appear as their keys. A prize, video or booster without a
  // tracking name gives an empty text, while CrystalSource 14 gives its number.
  const std::pair<std::string, const char*> cases[] = {
      {X(RarityRank::Rare), "Caretaker_Rarity_Rare"},
      {X(RarityRank::Legendary), "Legendary"},
      {X(MultiplierType::TwentyFive), "x25"},
      {X(CurrencyFormat::CFNilionABC), "NilionABC"},
      {X(BottomPanelButtonOrder{4}), "Main_MenuIcon_Multiplier"},
      {XDescription(ClawMachineRewardType{3}), "ClawMachine_Reward_Coupon_Desc"},
      {XTrackingPurpose(ClawMachineRewardType{7}), ""},
      {XTrackingPurpose(VideoAdsSource{0}), ""},
      {XTrackingPurpose(VideoAdsSource{11}), "extend_frenzy_mode"},
      {XTrackingPurpose(BoosterType{17}, 3), "permanent_profit_multiplier_3"},
      {XTrackingPurpose(BoosterType{20}, 1.3), "permanent_speed_multiplier_1.3"},
      {XTrackingPurpose(BoosterType{21}, 1), ""},
      {XTrackingPurpose(CrystalSource{13}), "hard_rest"},
      {XTrackingPurpose(CrystalSource{14}), "14"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  EXPECT_THROW(X(BottomPanelButtonOrder::BPBNothing), std::out_of_range);

  std::vector<int> events;
  // The numbers follow the order of EnumValues, so a type inserted in the middle needs its number
  // at the same place below. 46 is shared by several types, which means a type cannot be told from
  // its number.
  for (const BoosterType type : EnumValues<BoosterType>()) events.push_back(static_cast<int>(ToTrackingTypeEnum(type)));
  EXPECT_EQ(events,
            (std::vector{46, 26, 27, 28, 29, 46, 46, 30, 31, 32, 33, 34, 46, 43, 35, 46, 36, 37, 38, 46, 39, 46}));
}

}  // namespace
}  // namespace fm
