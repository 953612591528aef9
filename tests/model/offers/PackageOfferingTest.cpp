/*
 * Checks which package the shop offers and when. PackageOffering holds a phase; an accepted or
 * declined offer moves it along a fixed sequence, and CheckAnyPackageOffering offers the package
 * of the current phase once its requirements are met. The package rows belong to the world and the
 * phase to the player, so a test changes both directly and reads the result from the game's list
 * of offered packages.
 */
#include "model/offers/PackageOffering.h"

#include <algorithm>

#include "model/offers/PackageData.h"
#include "model/support/WorldTest.h"

namespace fm {
namespace {

class PackageOfferingTest : public WorldTest {
 protected:
  // The phase must have a package, because the search result is dereferenced without a check. The
  // reference points into the world's own table, so a test can change a requirement through it.
  PackageData& Package(int phase) {
    return *std::ranges::find(world.packageDataArray, OfferingPhase{phase}, &PackageData::OfferingID);
  }
  // The id of the package that is offered, or "".
  std::string Offer() {
    // Cleared first, so that an offer from an earlier call is not taken for a new one.
    game.offeredPackages.clear();
    offering.CheckAnyPackageOffering(game);
    return game.offeredPackages.empty() ? "" : game.offeredPackages.back();
  }

  PackageOffering& offering = player.packageOffering;
};

TEST(PackageData, RewardsAndTheirTexts) {
  // Only whole hundreds of the bonus count: 250 gives 749 * (1 + 2) = 2247, while 50 adds nothing.
  // A negative bonus does not lower the reward.
  for (const auto& [bonus, total] : {std::pair{-100.0f, 749}, {50.0f, 749}, {100.0f, 1498}, {250.0f, 2247}}) {
    EXPECT_EQ((OfferRewardData{OfferRewardType::RewardGem, 749, bonus}.GetTotalRewardValue()), total);
  }

  const std::vector<PackageConfig> table = PackageConfig::GetDefault();
  const PackageData bundle(table[13]);
  // One reward of this bundle has no text, but its separator stays, hence the two commas in a row.
  EXPECT_EQ(bundle.GetAllRewardString(),
            "749 crystals, , Increase Flying Item Reward by 10%, Increase Spin Wheel Reward by 10%");
  EXPECT_EQ(bundle.GetTotalCrystalReward(), 749);
  EXPECT_TRUE(bundle.ContainOneTimeOnlyReward());
  EXPECT_FALSE(PackageData(table[12]).ContainOneTimeOnlyReward());
}

// The next phase can depend on earlier answers: declining at phase 1 leads to 10 after an accepted
// first offer (yn), but to 3 after a declined one (nn). Long runs of refusals end at 7 or 14 and
// stay there.
TEST_F(PackageOfferingTest, AnswersLeadThroughTheSequence) {
  // A string of answers from the start, y or n, and the phase that they lead to.
  const std::pair<std::string_view, int> cases[] = {
      {"y", 1},   {"n", 1},     {"ny", 10},      {"yn", 10},       {"nn", 3},
      {"nnn", 4}, {"nnny", 11}, {"nnnnnnnn", 7}, {"yynnnnnn", 14}, {"yyy", 15},
  };
  for (const auto& [answers, phase] : cases) {
    // Each case starts again from phase 0.
    offering.SetNextOfferingPhase(OfferingPhase::PackageOfferFirstTimeBooster);
    for (const char answer : answers) {
      const PackageData& package = Package(static_cast<int>(offering.currentOfferingPhase));
      // Marks the offer as seen, so that the check below proves that either answer clears the
      // mark.
      offering.isCurrentOfferShown = true;
      answer == 'y' ? offering.OfferAccepted(package) : offering.OfferDeclined(package);
      EXPECT_FALSE(offering.isCurrentOfferShown);
    }
    EXPECT_EQ(offering.currentOfferingPhase, OfferingPhase{phase}) << answers;
  }
}

TEST_F(PackageOfferingTest, OnlyThePhasesOfOffersShowOne) {
  // The first offer appears although this requirement is not met. The phases -1 and 99 have no
  // package and must simply offer nothing.
  Package(0).requirementPrestige = 1;
  const std::pair<int, const char*> cases[] = {
      {-1, ""}, {0, "offer_firstime_booster"}, {2, ""}, {7, "offer_package_booster_5"}, {15, ""}, {99, ""}};
  for (const auto& [phase, id] : cases) {
    offering.SetNextOfferingPhase(OfferingPhase{phase});
    EXPECT_EQ(Offer(), id) << phase;
  }
}

TEST_F(PackageOfferingTest, AnUnansweredOfferGivesWayOnceTheNextIsEarned) {
  Package(3).requirementPrestige = 1;
  Package(4).requirementPrestige = 2;
  offering.SetNextOfferingPhase(OfferingPhase::BoosterOffer1);
  EXPECT_EQ(Offer(), "");

  world.totalWorldRebirth = 2;
  // The requirement of the next offer is met as well, but this one has not been shown yet, so it
  // keeps its turn.
  EXPECT_EQ(Offer(), "offer_package_booster_1");
  offering.isCurrentOfferShown = true;
  world.totalWorldRebirth = 1;
  // Once shown, the offer stays while the next one, which needs 2, is not earned.
  EXPECT_EQ(Offer(), "offer_package_booster_1");
  world.totalWorldRebirth = 2;
  EXPECT_EQ(Offer(), "offer_package_booster_2");
  // The check itself moves the phase on, without an answer from the player.
  EXPECT_EQ(offering.currentOfferingPhase, OfferingPhase::BoosterOffer2);
}

TEST_F(PackageOfferingTest, EachRequirementIsALeastValue) {
  // In seconds; 200000 / 86400 is 2.3, which counts as 2 active days below.
  game.playTime = 200000;
  world.totalWorldRebirth = 3;
  // The lifetime count leaves out the current era, so the two add up to the 5 in the table below.
  world.sumMilestoneReachedLifetime = 4;
  world.sumMilestoneReached = 1;
  game.Business(1).levelNumber = 9;
  player.currentCrystal = 60;
  player.buyBoosterOrderCount = 7;
  player.buyIAPOrderCount = 8;

  const std::pair<const char*, int> reached[] = {
      {"requirementPlaytimeInGame", 200000}, {"requirementDayActive", 2},        {"requirementPrestige", 3},
      {"requirementLifetimeMilestone", 5},   {"requirementTotalBusiness", 1},    {"requirementCurrentCrystal", 60},
      {"requirementTotalBuyBooster", 7},     {"requirementTotalPurchaseIAP", 8},
  };
  for (const auto& [requirement, value] : reached) {
    // The exact value passes and one more fails, which pins the comparison to "at least".
    for (const int required : {value, value + 1}) {
      Json json = Json::Object();
      json.Set("offeringID", 3);
      json.Set(requirement, required);
      // Built from JSON with a single requirement, so the other ones keep their defaults and
      // cannot decide the result.
      const PackageData package(FromJson<PackageConfig>(json.ToText()).value());
      EXPECT_EQ(PackageOffering::CheckPackageOfferValidToShow(game, package), required == value) << requirement;
    }
  }
}

}  // namespace
}  // namespace fm
