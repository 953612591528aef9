// A push notification as the game gets it.
#pragma once

#include "engine/core/Enum.h"
#include "engine/json/Record.h"

namespace fm {

// None is a plain message.
NAMED_ENUM(PushNotifType, None, Gift, URL, GiftURL, Ignored);

// What the push service puts under the payload's key "_sw".
struct PushMediaData {
  std::string title;
  std::string body;
  std::string subtitle;
  RECORD_FIELDS(title, body, subtitle)
};

struct PushNotifData {
  PushNotifData() = default;
  PushNotifData(std::string inGiftID, std::string inURL, std::string inGift, std::string inTitle,
                std::string inSubtitle, std::string inMessage, PushNotifType inType)
      : giftID(std::move(inGiftID)),
        url(std::move(inURL)),
        gift(std::move(inGift)),
        title(std::move(inTitle)),
        subtitle(std::move(inSubtitle)),
        message(std::move(inMessage)),
        type(inType) {}

  std::string giftID;
  std::string url;
  std::string gift;
  std::string title;
  std::string subtitle;
  std::string message;
  std::optional<PushMediaData> mediaData;
  PushNotifType type = PushNotifType::None;
  RECORD_FIELDS(giftID, url, gift, title, subtitle, message, mediaData, type)
};

}  // namespace fm
