// Puts the local stand-ins in the place of the outside world. It takes two calls, one on either side of the engine's
// start:
//
//   AddSandboxTo(platform, urls);
//   Engine engine(platform, options);
//   InstallSandboxServices();
//   InstallServices(urls.backendUrl);
#pragma once

#include <string>

namespace fm {

struct Platform;

// From the settings file. What has a URL is real.
struct RemoteUrls {
  std::string backendUrl;
  std::string storageUrl;
};

// Fills the platform's interop, and its HTTP client and storage unless they have a URL to talk to.
void AddSandboxTo(Platform& platform, const RemoteUrls& urls = {});

// Fills the running engine's OutsideServices.
void InstallSandboxServices();

}  // namespace fm
