/*
 * Tests login, sharing, invitations and support mail against a scripted social network, whose
 * requests stay open until the test answers them by name. The handlers are reached through the
 * hub, the lower layer through `KEP::Facebook()`. Most results are built from `Success`,
 * `kCancelled` and `kError`, and a login needs a fixed order: start the network, ask, then answer
 * both the login and the profile request it leads to.
 */
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/text/Strings.h"
#include "framework/KEP.h"
#include "framework/consent/GDPRManager.h"
#include "framework/native/NativeWrapper.h"
#include "sandbox/SandboxDialog.h"
#include "services/social/FBHandler.h"
#include "services/social/FacebookManager.h"
#include "services/social/ShareHandler.h"
#include "services/support/ScriptedGame.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

// The text must be valid JSON, since the parsed result is dereferenced unchecked.
SocialResult Success(const std::string& json = "{}") {
  return {.rawText = json, .fields = *Json::Parse(json)};
}

const SocialResult kCancelled{.rawText = "{}", .cancelled = true};
const SocialResult kError{.rawText = "{}", .error = "refused"};

class SocialTest : public testing::Test {
 protected:
  FBHandler& Handler() { return *game.Hub().fbHandler; }
  // The id is set before the login is answered, so that what follows, such as the picture request,
  // can be built from it.
  void LogIn(const std::string& userId) {
    network.FinishStart();
    Handler().Login();
    network.userId = userId;
    network.Answer("login", Success());
    network.Answer("/me?fields=first_name,last_name,email",
                   Success(R"({"first_name":"Ada","last_name":"Moss","email":"ada@example.com"})"));
  }

  ScriptedGame game;
  // Stays good across `Restart`, because the scripted network is shared by all runs and not made
  // anew.
  ScriptedSocial& network = *game.social;
};

TEST(Social, WithoutConsentTheNetworkIsNeverStarted) {
  // Consent is read during the start, so it has to be stored by the hook that runs before boot.
  // The fixture would come too late.
  ScriptedGame game([](TestEngine& engine) { engine.prefs->SetString("GDPRKey", R"({"facebookEnabled":false})"); });
  FBHandler& handler = *game.Hub().fbHandler;
  EXPECT_FALSE(game.social->onStarted);
  EXPECT_FALSE(handler.IsProcessingFB());
  handler.Login();
  EXPECT_TRUE(game.social->open.empty());
  EXPECT_FALSE(handler.IsLoggedIn());
}

TEST_F(SocialTest, ActionsNeedAStartedNetworkInternetAndALogin) {
  // Asked before the network has started, a login counts as processing, and that ends when the
  // start finishes or the next login is answered.
  Handler().Login();
  EXPECT_TRUE(Handler().IsProcessingFB());
  network.FinishStart();

  game.host->internetAvailable = false;
  Handler().Login();
  Handler().InviteFriends();
  // One pop-up each for the login and the invitation. The missing internet is reported before the
  // missing login, so no alert shows yet.
  EXPECT_EQ(game.host->noInternetPopUps, 2);
  EXPECT_FALSE(game.Hub().nativeWrapper->IsShowingNativeAlert());

  game.host->internetAvailable = true;
  Handler().InviteFriends();
  EXPECT_TRUE(game.Hub().nativeWrapper->IsShowingNativeAlert());
  EXPECT_TRUE(network.open.empty());

  Handler().Login();
  EXPECT_TRUE(Handler().IsProcessingFB());
  network.Answer("login", kCancelled);
  EXPECT_FALSE(Handler().IsProcessingFB());
  // A cancelled login asks for no profile.
  EXPECT_TRUE(network.open.empty());
}

TEST_F(SocialTest, ALoginsAnswerIsNeverLogged) {
  std::string log;
  const LogHook hook([&](LogLevel, std::string_view text) { log += text; });
  network.FinishStart();
  // Copied, not referenced, because the raw text is replaced by one with a token in it. Success,
  // cancellation and error each have to keep it out of the log.
  for (SocialResult answer : {kCancelled, kError, Success()}) {
    answer.rawText = R"({"access_token":"hush"})";
    Handler().Login();
    network.Answer("login", answer);
  }
  EXPECT_FALSE(Strings::Contains(log, "hush"));
}

TEST_F(SocialTest, ThePictureStaysInTheDataFolderWhateverTheId) {
  // Dots and slashes in the id become underscores: "../a/b" turns into "___a_b", and "_.jpg"
  // follows. The request below still uses the id as it is.
  for (const auto& [id, file] : TextMap{{"1234", "1234_.jpg"}, {"../a/b", "___a_b_.jpg"}}) {
    LogIn(id);
    network.Answer(id + "/picture?width=125&height=125", {.rawText = "picture", .picture = "JPEG"});
    EXPECT_EQ(Files::Read(game.dataFolder.Path() + "/" + file, kReadBackBytes), "JPEG");
  }
}

TEST_F(SocialTest, ShareSucceedsWithOrWithoutAPostId) {
  // A missing post id is no failure. The last result is neither cancelled nor an error but wholly
  // empty, and that does count as one.
  const std::pair<SocialResult, bool> cases[] = {
      {Success(), true}, {{.rawText = "{}", .postId = "77"}, true}, {kCancelled, false}, {kError, false}, {{}, false}};
  for (const auto& [result, expected] : cases) {
    std::vector<bool> answers;
    KEP::Facebook()->Share("https://example.com", "", "", "", [&](bool success) { answers.push_back(success); });
    network.Answer("share", result);
    // Comparing the list also shows that the callback ran exactly once.
    EXPECT_EQ(answers, std::vector{expected});
  }
}

TEST_F(SocialTest, InvitesCountOnlyNewFriendsAcrossRestarts) {
  // Row by row: 11 is new; then 11 is known and the doubled 22 counts once; then 22 is known,
  // which is still a success with 0. An answer without "to" is a failure.
  const std::pair<SocialResult, std::string> cases[] = {{Success(R"({"to":"11"})"), "True 1"},
                                                        {Success(R"({"to":"11,22,22"})"), "True 1"},
                                                        {Success(R"({"to":"22"})"), "True 0"},
                                                        {Success(), "False 0"},
                                                        {kCancelled, "False 0"}};
  for (const auto& [result, expected] : cases) {
    std::string answer;
    KEP::Facebook()->InviteAppRequest("", [&](bool success, int count) { answer = Format("{0} {1}", success, count); });
    network.Answer("invite", result);
    EXPECT_EQ(answer, expected);
    // Makes the next row depend on what was stored, not on what was in memory.
    game.Restart();
  }
  EXPECT_EQ(game.prefs->flushed["invitedFriends"], R"({"to":["11","22"]})");
}

TEST_F(SocialTest, AnyAnswerEndsAShare) {
  ShareHandler& share = *game.Hub().shareHandler;
  // Both receivers get every text, so a success message reported as a failure, or text that is not
  // JSON, must also release the share.
  for (const auto receiver : {&ShareHandler::OnShareSuccess, &ShareHandler::OnShareFailed}) {
    for (const char* answer : {"3", "", "x", R"({"status":true,"mediaShare":"mail"})", "not json"}) {
      share.ShareLink("Title", "https://example.com");
      EXPECT_TRUE(share.IsProcessingShare());
      (share.*receiver)(answer);
      EXPECT_FALSE(share.IsProcessingShare()) << answer;
    }
  }
}

TEST_F(SocialTest, SupportMailTellsWhatTheConsentAllows) {
  ShareHandler& share = *game.Hub().shareHandler;
  LogIn("1234");
  // Refused after the login, so the name and address are known and must be held back by the
  // consent alone.
  KEP::GDPR()->data = {.analyticsEnabled = false, .supportEnabled = false};
  share.SendSupportMail();
  ASSERT_TRUE(SandboxDialog::Current());
  const std::string mail = SandboxDialog::Current()->bodyText->GetText();
  EXPECT_TRUE(Strings::Contains(mail, "Fallowmere - Android 1.0.0")) << mail;
  // Matching the end leaves no room for further lines, such as a name, after the privacy line.
  EXPECT_TRUE(
      mail.ends_with("\n=====================================\nPlease write above this line\n\nProduct = Fallowmere\n"
                     "Platform = Android\nVersion = 1.0.0\nSwrveID = null\nenableFullPrivacy = yes"))
      << mail;

  // The default consent allows support, so the same login now shows up in the metadata.
  KEP::GDPR()->data = {};
  share.UpdateHelpshiftMetaData();
  EXPECT_EQ(share.customMetaDataMap["FacebookName"], "Ada Moss");
  EXPECT_EQ(share.customMetaDataMap["FacebookMail"], "ada@example.com");
}

}  // namespace
}  // namespace fm
