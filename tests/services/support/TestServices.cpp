/*
 * Boots the services and the app manager on an engine that the base class has already started,
 * once at construction and again after each restart. Boot makes a new host each time, so `host`
 * refers to the current run.
 */
#include "services/support/TestServices.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/AppManager.h"
#include "sandbox/SandboxActivity.h"
#include "services/ServiceSetup.h"

namespace fm {

TestServices::TestServices(TestServicesOptions options)
    : TestEngine([options](Platform& platform) {
        // Captures its own copy of the options, since the base class runs this before `options_`
        // exists and again at every restart.
        AddSandboxTo(platform, options.urls);
        if (options.customise) options.customise(platform);
      }),
      options_(options) {
  Boot();
}

void TestServices::StartGameplay() {
  Wait(0.2f);
  ASSERT_EQ(host->gameplayStarts, 1) << "the online configuration is still awaited";
}

void TestServices::Restart() {
  TestEngine::Restart();
  Boot();
}

SandboxActivity& TestServices::Activity() const {
  // Throws std::bad_cast if `customise` put another kind of interop in place.
  return dynamic_cast<SandboxActivity&>(*Engine::Get().GetPlatform().interop);
}

void TestServices::Boot() {
  InstallSandboxServices();
  InstallServices(options_.urls.backendUrl);
  if (options_.beforeBoot) options_.beforeBoot(*this);

  host = Node::Create("Main").AddComponent<FakeGameHost>();
  host->videoCanvas = Canvas::Create("Video Canvas", 1).GetNode();
  host->videoImage = host->videoCanvas->CreateChild("videoImage").AddComponent<Image>();
  host->videoCanvas->SetActive(false);
  AppManager::Instance().Init(*host, &Canvas::Create("Main Canvas", 0).GetNode());
}

}  // namespace fm
