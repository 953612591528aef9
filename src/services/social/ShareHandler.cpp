/*
 * Passes share requests to the native side and writes the player's support mail. ShareTo and
 * ShareLink raise processingShare, and OnShareSuccess or OnShareFailed lowers it once the answer
 * is logged. The mail is built from customMetaDataMap, which UpdateHelpshiftMetaData refreshes
 * just before. Init must run before any sharing or mailing, as both go through main.
 */
#include "services/social/ShareHandler.h"

#include "engine/Engine.h"
#include "engine/text/Strings.h"
#include "framework/KEP.h"
#include "framework/config/AppConfig.h"
#include "framework/consent/GDPRManager.h"
#include "framework/native/NativeWrapper.h"
#include "services/GameHost.h"
#include "services/analytics/SwrveHandler.h"
#include "services/hub/GameSupport.h"
#include "services/social/FBHandler.h"

namespace fm {

namespace {

// The defaults stand in for an answer that cannot be read as JSON: no success, and no app named.
struct MediaShareResult {
  bool status = false;
  // The app that was shared to.
  std::string mediaShare;
  RECORD_FIELDS(status, mediaShare)
};

void LogShareAnswer(bool success, const std::string& answer) {
  // Answers come in two forms. One of at most one character is taken as the number of a ShareType,
  // and logs "null" if it is no number; a longer one is read as JSON.
  if (answer.size() <= 1) {
    const std::optional<int> number = Strings::ParseInt(answer);
    KEP::Log(KEPLogType::GameShare, success ? "Success Share on {0}" : "Failed Share on {0}",
             number ? EnumName(static_cast<ShareType>(*number)) : "null");
    return;
  }
  const MediaShareResult result = FromJson<MediaShareResult>(answer).value_or(MediaShareResult());
  KEP::Log(KEPLogType::GameShare,
           success ? "Success Share result {0} {1}, shareTarget {2}" : "Failed Share result {0} {1} shareTarget {2}",
           result.status, result.mediaShare, result.status == success ? result.mediaShare : "null");
}

}  // namespace

void ShareHandler::Init(GameHost& inMain) {
  KEP::Log(KEPLogType::GameDebug, "Initializing sharehandler");
  main = &inMain;
}

void ShareHandler::ShareTo(ShareType type, const std::string& title, const std::string& message,
                           const std::string& imagePath) {
  main->gameSupport->nativeWrapper->ShareTo(type, title, message, imagePath);
  processingShare = true;
}

void ShareHandler::ShareLink(const std::string& title, const std::string& url) {
  main->gameSupport->nativeWrapper->ShareLink(title, url);
  processingShare = true;
}

void ShareHandler::OnShareSuccess(const std::string& answer) {
  LogShareAnswer(true, answer);
  processingShare = false;
}

void ShareHandler::OnShareFailed(const std::string& answer) {
  LogShareAnswer(false, answer);
  processingShare = false;
}

void ShareHandler::UpdateHelpshiftMetaData() {
  const DeviceInfo& info = Engine::Get().Info();
  customMetaDataMap["Product"] = info.productName;
  customMetaDataMap["Platform"] = "Android";
  customMetaDataMap["Version"] = info.version;
  customMetaDataMap["SwrveID"] = main->gameSupport->swrveHandler->GetSwrveUserID();

  const GDPRData& consent = KEP::GDPR()->data;
  if (!consent.supportEnabled) customMetaDataMap["enableFullPrivacy"] = "yes";

  const FBHandler& social = *main->gameSupport->fbHandler;
  // The Facebook entries need both a login and the consent to analytics; lacking either, the
  // method ends before writing them.
  if (!social.IsLoggedIn() || !consent.analyticsEnabled) return;
  customMetaDataMap["FacebookID"] = social.profile.userID;
  customMetaDataMap["FacebookName"] = social.GetUserFullName();
  customMetaDataMap["FacebookMail"] = social.profile.email;
}

void ShareHandler::SendSupportMail() {
  UpdateHelpshiftMetaData();
  // Reads back what the call above has just stored, so that call must come first. Product "Foo" in
  // version 1.2 gives "Foo - Android 1.2".
  const std::string subject = Format("{0} - {1} {2}", customMetaDataMap["Product"], customMetaDataMap["Platform"],
                                     customMetaDataMap["Version"]);
  // The player writes above the line of equals signs. This text ends in a line break and each
  // entry begins with one, which leaves a blank line before the first entry.
  std::string body = std::string(37, '=') + "\nPlease write above this line\n";
  for (const auto& [key, value] : customMetaDataMap) body += Format("\n{0} = {1}", key, value);
  main->gameSupport->nativeWrapper->SendSupportMail(subject, body, AppConfig::Instance().GetEmailRecipient());
}

}  // namespace fm
