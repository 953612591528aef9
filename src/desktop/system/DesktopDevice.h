// This computer as a device.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/Device.h"

namespace fm {

class DesktopDevice final : public Device {
 public:
  struct Options {
    std::string dataPath;
    std::string version;
    // For the unique id, when the data folder has none yet.
    std::uint64_t seed = 0;
    // For a backend on this machine, which needs no network.
    bool alwaysReachable = false;
    // The program that is given a URL as its one argument. With none, URLs are accepted and nothing opens.
    std::string urlOpener;
  };

  explicit DesktopDevice(Options options);

  const DeviceInfo& Info() const override { return info_; }
  Reachability GetReachability() override;
  bool Launch(const std::string& url) override;

 private:
  Options options_;
  DeviceInfo info_;
  Reachability reachability_ = Reachability::NotReachable;
  std::int64_t checkedAt_ = -1;
  // The process ids of openers that have not been waited for.
  std::vector<int> openers_;
};

}  // namespace fm
