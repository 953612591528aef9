// Rows of the backend's answers, named as it sends them.
#pragma once

#include "engine/json/Record.h"

namespace fm {

// The member names are also the JSON keys, so renaming one stops it from being read. Keys that an
// answer leaves out keep the defaults here.
struct DailyEventItem {
  int eventId = 0;
  int world = 0;
  int targetId = 0;
  double val = 0;
  std::string bannerImage;
  std::string thumbnailImage;
  std::string resultImage;
  std::string typedName;
  std::int64_t timestamp = 0;
  RECORD_FIELDS(eventId, world, targetId, val, bannerImage, thumbnailImage, resultImage, typedName, timestamp)
};

// The time of the last update is kept as text, unlike the numeric timestamp of DailyEventItem.
struct LeaderboardItem {
  std::string facebook_id;
  int world = 0;
  std::string country;
  double score = 0;
  std::string display_name;
  std::string last_update;
  int ranking = 0;
  RECORD_FIELDS(facebook_id, world, country, score, display_name, last_update, ranking)
};

struct CloudSaveItem {
  int cloudsave_id = 0;
  std::string document_id;
  std::string version_id;
  std::string data;
  std::string last_update;
  // A new member must be added to this list too, or reading JSON passes it over.
  RECORD_FIELDS(cloudsave_id, document_id, version_id, data, last_update)
};

}  // namespace fm
