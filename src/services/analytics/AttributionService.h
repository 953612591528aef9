// The outside service that ties an installation to the campaign that brought it.
#pragma once

#include <string>

#include "engine/core/OrderedMap.h"

namespace fm {

struct AttributionSettings {
  std::string developerKey;
  std::string appId;
  bool deviceTrackingDisabled = false;
  bool debug = false;
};

class AttributionService {
 public:
  // Names that the service gives a meaning of its own.
  static constexpr const char* kFirstParameterKey = "param_1";
  static constexpr const char* kSuccessKey = "success";
  static constexpr const char* kTutorialCompletionEvent = "tutorial_completion";

  virtual ~AttributionService() = default;

  virtual void Start(const AttributionSettings& settings) = 0;
  virtual void MeasureUninstalls(const std::string& pushSenderId) = 0;
  virtual void RequestConversionData() = 0;
  virtual void SetCustomerId(const std::string& userId) = 0;
  virtual void SendEvent(const std::string& name, const TextMap& payload) = 0;
  // Empty while the service has none.
  virtual std::string InstallId() const = 0;
};

}  // namespace fm
