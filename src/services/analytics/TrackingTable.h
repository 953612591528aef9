// Every analytics event, with its name and its payload.
#pragma once

#include <array>
#include <optional>

#include "engine/core/OrderedMap.h"
#include "model/Enums.h"

namespace fm {

struct TrackingItem {
  std::string eventName;
  // Never cleared: what one send wrote goes with the next one too.
  TextMap payload;
};

class TrackingTable {
 public:
  TrackingTable();

  // None for a type that is no event.
  TrackingItem* Find(TrackingType type);

 private:
  void InitTrackingItem(TrackingType type, std::string eventName);

  std::array<std::optional<TrackingItem>, static_cast<std::size_t>(TrackingType::TrackingTypeCount)> items_;
};

}  // namespace fm
