/*
 * Walks the consent panel by tapping its buttons and compares the sub-panel that shows with the
 * record that has reached the preferences. Open marks the player as being in an affected area and
 * shows the panel, Tap presses a button and outlasts the slide it may start, and Shown names the
 * active sub-panels. Stored reads the saved result.
 */
#include <gtest/gtest.h>

#include "framework/KEP.h"
#include "framework/config/AppConfig.h"
#include "framework/consent/GDPRManager.h"
#include "framework/consent/GDPRPrefab.h"
#include "framework/support/TestFramework.h"

namespace fm {
namespace {

constexpr const char* kPolicy = "https://example.test/privacy";

class ConsentPanel : public testing::Test {
 protected:
  void Open(GDPRPopupShowSource source) {
    KEP::GDPR()->data.affectedArea = true;
    panel.Show(source);
    game.Frames();
  }
  // Taps a button of the sub-panel that shows, and lets a slide end.
  void Tap(std::string_view name) {
    // Needs exactly one active sub-panel, since Shown() supplies the name to look up. In mid-slide
    // it would return two names run together.
    game.Tap(*panel.PanelsRoot->Find(Shown())->Find(name));
    game.Wait(0.4f);
  }
  std::string Shown() const {
    std::string names;
    for (Node* node : {panel.PanelIntroduction, panel.PanelDetail, panel.PanelDataSetting, panel.PanelDataLimited,
                       panel.PanelWarningButton}) {
      if (node->ActiveInHierarchy()) names += node->Name();
    }
    return names;
  }
  // Parses the flushed text instead of the manager's live data, so a consent must have been saved
  // before this is called.
  GDPRData Stored() const { return *FromJson<GDPRData>(game.prefs->flushed["GDPRKey"]); }

  TestFramework game{{}, [] { AppConfig::Instance().UseSettings({.privacyPolicyLink = kPolicy}); }};
  GDPRPrefab& panel = *KEP::GDPR()->gdprPrefab;
};

TEST_F(ConsentPanel, OutsideAnAffectedAreaOnlyOpensThePolicy) {
  // Calls Show directly because Open would set affectedArea, and the policy link would then not be
  // launched straight away.
  panel.Show(GDPRPopupShowSource::ButtonSetting);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(game.device->launched, std::vector<std::string>{kPolicy});
}

TEST_F(ConsentPanel, LeadsFromTheIntroductionToLimitedData) {
  KEP::GDPR()->data.firstTimePlaying = true;
  KEP::GDPR()->OnCheckGDPRFinished(true, true);
  game.Frames();
  ASSERT_EQ(Shown(), "PanelIntroduction");
  Tap("detailButton");
  ASSERT_EQ(Shown(), "PanelDetail");
  Tap("policyButtons");
  EXPECT_EQ(game.device->launched, std::vector<std::string>{kPolicy});
  Tap("detailSettingButton");
  Tap("OthersOn");
  Tap("confirmButton");
  ASSERT_EQ(Shown(), "PanelDataLimited");
  // Confirming has stored nothing yet: analytics still reads as enabled here and turns false only
  // once acceptButtons is tapped on the limited panel.
  EXPECT_TRUE(Stored().analyticsEnabled);

  Tap("limitedBackButton");
  Tap("confirmButton");
  Tap("acceptButtons");
  EXPECT_EQ(Shown(), "");
  const GDPRData stored = Stored();
  EXPECT_FALSE(stored.analyticsEnabled || stored.supportEnabled || stored.advertisingEnabled);
  EXPECT_TRUE(stored.facebookEnabled && stored.affectedArea && !stored.firstTimePlaying);
  EXPECT_EQ(game.entry.initCount, 1);
}

TEST_F(ConsentPanel, ClosesAtOnceWhenEverythingIsAllowedAgain) {
  // The social consent alone starts off. Tapping SocialOff switches it on, so confirming finds
  // nothing limited and skips PanelDataLimited.
  KEP::GDPR()->SaveGDPR(true, true, true, false);
  Open(GDPRPopupShowSource::ButtonWarning);
  Tap("warningSettingButton");
  Tap("SocialOff");
  Tap("confirmButton");
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(Stored().facebookEnabled);
}

TEST_F(ConsentPanel, RunsOneSlideAtATimeAndReopensAtRest) {
  Open(GDPRPopupShowSource::Initialize);
  panel.ANIM_PlayAnimPanelIntroToPanelDetail();
  // Requested while the first slide runs, and ignored: PanelDataSetting never joins the two moving
  // panels, which stay 750 apart.
  panel.ANIM_PlayAnimPanelDetailToPanelDataSetting();
  game.Wait(0.1f);
  EXPECT_EQ(Shown(), "PanelIntroductionPanelDetail");
  EXPECT_LT(panel.PanelIntroduction->AnchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(panel.PanelDetail->AnchoredPosition().x - panel.PanelIntroduction->AnchoredPosition().x, 750);

  // Reopening in mid-slide drops the slide. After 0.4 seconds, long enough for it to have ended,
  // the introduction still rests at x = 0.
  Open(GDPRPopupShowSource::Initialize);
  game.Wait(0.4f);
  EXPECT_EQ(Shown(), "PanelIntroduction");
  EXPECT_EQ(panel.PanelIntroduction->AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace fm
