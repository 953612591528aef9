/*
 * Boots the framework on a test engine and supplies the fakes it talks to. Boot builds the nodes,
 * runs the test's hook and hands the entry to AppManager, and the entry's Init then starts the
 * second boot stage. Restart repeats all this on a new engine run.
 */
#include "framework/support/TestFramework.h"

#include "engine/ui/Canvas.h"
#include "framework/AppManager.h"

namespace fm {

namespace {

class MessageRecorder final : public Component {
 public:
  explicit MessageRecorder(std::vector<std::string>& messages) : messages_(messages) {}

  void OnMessage(std::string_view receiver, const std::string& text) override {
    messages_.push_back(std::string(receiver) + " " + text);
  }

 private:
  std::vector<std::string>& messages_;
};

}  // namespace

void FakeGameEntry::Init() {
  ++initCount;
  AppManager::Instance().Bootup();
}

std::shared_ptr<JavaClass> FakeActivity::FindClass(std::string_view name) {
  // The activity serves as class and context object at once, so all calls land in one list. It
  // must be owned by a shared_ptr.
  return name == "com.quorvane.fallowmere.KEPAndroidActivity" ? shared_from_this() : nullptr;
}

std::shared_ptr<JavaObject> FakeActivity::GetStatic(std::string_view field) {
  return field == "context" ? shared_from_this() : nullptr;
}

JavaValue FakeActivity::Call(std::string_view method, const std::vector<JavaValue>& args) {
  calls.push_back({std::string(method), args});
  const auto result = results.find(method);
  return result == results.end() ? JavaValue() : result->second;
}

TestFramework::TestFramework(std::function<void(Platform&)> customise, Action beforeBoot)
    : TestEngine(std::move(customise)), beforeBoot_(std::move(beforeBoot)) {
  Boot();
}

void TestFramework::Restart() {
  TestEngine::Restart();
  // Resets the counters before Boot can call Init; messages are kept.
  entry = {};
  Boot();
}

void TestFramework::Boot() {
  host = Node::Create("Main").AddComponent<MessageRecorder>(messages);
  canvas = Canvas::Create("Main Canvas", 0).GetNode();
  // Runs before AppManager starts, so settings and hooks are in place when it reads them.
  if (beforeBoot_) beforeBoot_();
  AppManager::Instance().Init(entry, canvas);
}

}  // namespace fm
