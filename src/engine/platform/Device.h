// Facts about the device and the installed application, its network state, and its URL opener.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"

namespace fm {

NAMED_ENUM(RuntimePlatform, Android, IOS, Desktop);
NAMED_ENUM(Reachability, NotReachable, CarrierNetwork, LocalNetwork);

struct DeviceInfo {
  RuntimePlatform platform = RuntimePlatform::Desktop;
  std::string model;
  std::string operatingSystem;
  // Stable for one installation.
  std::string uniqueId;
  std::string countryCode;
  // Dots per inch; 0 when unknown.
  float dpi = 0;

  std::string productName = "Fallowmere";
  std::string applicationId = "com.quorvane.fallowmere";
  std::string version;
  // The folder that the game may write to.
  std::string dataPath;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceInfo& Info() const = 0;
  virtual Reachability GetReachability() = 0;
  // Call Engine::OpenUrl instead: it lets only safe kinds of URL through to here.
  virtual bool Launch(const std::string& url) = 0;
};

// The scheme in lower case; empty for a text that has none, or that holds blanks or control characters.
std::string UrlScheme(std::string_view url);

}  // namespace fm
