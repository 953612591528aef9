// The outside service that collects crashes and errors.
#pragma once

#include <string>
#include <string_view>

namespace fm {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  virtual void Start() = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // Called on whichever thread logged the error.
  virtual void RecordError(std::string_view name, std::string_view message, std::string_view stackTrace) = 0;
  virtual void TestException() = 0;
  virtual void TestCrash() = 0;
};

}  // namespace fm
