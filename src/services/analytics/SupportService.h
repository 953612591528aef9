// The outside service behind the FAQ and support conversation screens.
#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/json/Json.h"

namespace fm {

class SupportService {
 public:
  // Members of a configuration object. An issue field is an array of its type ("sl" for a single line, "ml" for
  // several, "b" for a boolean) and its value.
  static constexpr const char* kIssueFieldsKey = "customIssueFields";
  static constexpr const char* kMetadataKey = "customMetadata";

  virtual ~SupportService() = default;

  virtual void Start() = 0;
  virtual void Login(const std::string& userId, const std::string& name, const std::string& email) = 0;
  virtual void UpdateMetadata(const Json& config) = 0;
  virtual void ShowFaqs(const Json& config) = 0;
  virtual void ShowConversation(const Json& config) = 0;
};

}  // namespace fm
