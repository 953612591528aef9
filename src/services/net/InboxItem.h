// A message of the backend's inbox, and the gift that comes with it.
#pragma once

#include "engine/json/Record.h"

namespace fm {

struct InboxGift {
  // `type` is exactly "GEM", "MONEY" or "TIMEWARP"; any other changes nothing.
  void ParseData(int amount, std::string_view type);
  void AddGiftFrom(const InboxGift& gift);

  bool hasGift = false;
  int gem = 0;
  int money = 0;
  int timewarp = 0;
};

struct InboxItem {
  // Puts a reward such as "250,GEM" into `gift`. One that cannot be read is passed over.
  void ParseGift(std::string_view reward);
  // Seconds since 1970, or none for a text that is no date.
  std::optional<std::int64_t> ValidFrom() const;
  std::optional<std::int64_t> ValidTo() const;

  int info_id = 0;
  int pinned = 0;
  int status = 0;
  std::string title, message;
  std::string reward_1, reward_2, reward_3;
  bool use_webview = false;
  bool is_claimed = false;
  bool is_read = false;
  bool is_checked = false;
  std::string url_scheme, link_url, video_url, image, survey_url;
  std::string target_device, target_fb, os, valid_from, valid_to, device_id;
  RECORD_FIELDS(info_id, pinned, status, title, message, reward_1, reward_2, reward_3, use_webview, is_claimed, is_read,
                is_checked, url_scheme, link_url, video_url, image, survey_url, target_device, target_fb, os,
                valid_from, valid_to, device_id)

  std::optional<InboxGift> gift;
};

}  // namespace fm
