// The framework and the service hub, booted on the sandbox under a FakeGameHost.
#pragma once

#include "sandbox/Sandbox.h"
#include "services/hub/GameSupport.h"
#include "services/support/FakeGameHost.h"
#include "support/TestEngine.h"

namespace fm {

class SandboxActivity;

struct TestServicesOptions {
  // With a backend URL, requests wait in TestEngine::http, unless `customise` puts a real client there.
  RemoteUrls urls;
  // Runs after the sandbox has filled the platform.
  std::function<void(Platform&)> customise;
  // Runs in every run, once the stand-ins are installed: the place for scripted services, settings and stored records.
  std::function<void(TestEngine&)> beforeBoot;
};

class TestServices : public TestEngine {
 public:
  // Ends with the hub's Init. No frame has run yet, so gameplay has not started.
  explicit TestServices(TestServicesOptions options = {});

  // Runs until gameplay has started and the stand-ins have answered the start-up's calls.
  void StartGameplay();
  // TestEngine's restart, and another boot.
  void Restart();

  GameSupport& Hub() const { return *host->gameSupport; }
  SandboxActivity& Activity() const;

  Handle<FakeGameHost> host;

 private:
  void Boot();

  TestServicesOptions options_;
};

}  // namespace fm
