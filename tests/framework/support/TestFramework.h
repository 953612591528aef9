// The framework, booted through the consent gate on a TestEngine.
#pragma once

#include "engine/platform/JavaInterop.h"
#include "engine/scene/Node.h"
#include "framework/GameEntry.h"
#include "support/TestEngine.h"

namespace fm {

// Starts as the real entry object does, with the second boot stage, and remembers what it is told.
class FakeGameEntry final : public GameEntry {
 public:
  void Init() override;
  void OnInternetAvailabilityChanged(const std::string& available) override { availability.push_back(available); }

  int initCount = 0;
  std::vector<std::string> availability;
};

// An activity that only records its calls. Pass it as Platform::interop.
class FakeActivity final : public JavaInterop,
                           public JavaClass,
                           public JavaObject,
                           public std::enable_shared_from_this<FakeActivity> {
 public:
  struct JavaCall {
    std::string method;
    std::vector<JavaValue> args;
    bool operator==(const JavaCall&) const = default;
  };

  std::shared_ptr<JavaClass> FindClass(std::string_view name) override;
  std::shared_ptr<JavaObject> GetStatic(std::string_view field) override;
  JavaValue Call(std::string_view method, const std::vector<JavaValue>& args) override;

  std::vector<JavaCall> calls;
  // What each method answers.
  std::map<std::string, JavaValue, std::less<>> results;
};

class TestFramework : public TestEngine {
 public:
  // `beforeBoot` runs in every run with the engine up: the place for boot hooks, settings and stored records.
  explicit TestFramework(std::function<void(Platform&)> customise = {}, Action beforeBoot = {});

  // TestEngine's restart, and another boot with a fresh entry object.
  void Restart();

  FakeGameEntry entry;
  // A top-level node named "Main", and a component on it to run routines on.
  Handle<Component> host;
  // The main canvas.
  Handle<Node> canvas;
  // What was sent to "Main", as "receiver text".
  std::vector<std::string> messages;

 private:
  void Boot();

  Action beforeBoot_;
};

}  // namespace fm
