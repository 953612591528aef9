// Sharing through the platform's share sheet, and what a support request says about the player.
#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/native/NativeTypes.h"

namespace fm {

class GameHost;

class ShareHandler {
 public:
  void Init(GameHost& inMain);

  void ShareTo(ShareType type, const std::string& title, const std::string& message, const std::string& imagePath);
  void ShareLink(const std::string& title, const std::string& url);
  bool IsProcessingShare() const { return processingShare; }
  // The native layer's answers: the digit of a ShareType, or a MediaShareResult as JSON.
  void OnShareSuccess(const std::string& answer);
  void OnShareFailed(const std::string& answer);

  void UpdateHelpshiftMetaData();
  void SendSupportMail();

  bool processingShare = false;
  // Refreshing it never removes a key.
  TextMap customMetaDataMap;

 private:
  GameHost* main = nullptr;
};

}  // namespace fm
