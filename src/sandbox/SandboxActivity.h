// A stand-in for the Android activity: give it to the engine as Platform::interop. What a phone would show appears in a
// SandboxDialog, nothing leaves the machine, and answers reach the node "Main" in a later frame.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/platform/JavaInterop.h"

namespace fm {

class SandboxActivity final : public JavaInterop,
                              public JavaClass,
                              public JavaObject,
                              public std::enable_shared_from_this<SandboxActivity> {
 public:
  struct Notification {
    std::string title;
    std::string message;
    // Seconds from when it was scheduled.
    double delay = 0;
    int color = 0;
  };

  std::shared_ptr<JavaClass> FindClass(std::string_view name) override;
  std::shared_ptr<JavaObject> GetStatic(std::string_view field) override;
  // An unknown method, or arguments of the wrong types, throw.
  JavaValue Call(std::string_view method, const std::vector<JavaValue>& args) override;

  // By id. They are only recorded, and never fire.
  std::map<int, Notification> notifications;
  // The best of each leaderboard.
  std::map<std::string, std::int64_t> scores;
  std::set<std::string> achievements;

 private:
  // None for a method that has no result.
  std::optional<JavaValue> Query(std::string_view method) const;
  void Perform(std::string_view method, const std::vector<JavaValue>& args);

  void Init();
  void ScheduleNotifications(const std::vector<JavaValue>& args);
  void SignIn();
  void WriteCloudSave(const std::string& saveName, const std::string& data) const;
  void LoadCloudSave(const std::string& saveName) const;
  void PostToLeaderboard(const std::string& leaderboardId, std::int64_t score);
  void ShowLeaderboard() const;

  bool signedIn_ = false;
};

}  // namespace fm
