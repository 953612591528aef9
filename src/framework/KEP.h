// The framework's service locator and its log.
#pragma once

#include "engine/core/Base.h"
#include "engine/core/OrderedMap.h"
#include "engine/text/Format.h"

namespace fm {

// Declarations are enough for the getters, which only return pointers. Code that calls a manager's
// methods has to include that manager's own header.
class AdsManager;
class AssetBundleManager;
class AudioManager;
class FacebookManager;
class GDPRManager;
class IAPManager;
class InboxManager;
class InputManager;
class KEPDebugPanel;
class LeaderboardManager;
class NotificationManager;
class OnlineManager;
class PrefabManager;
class SaveDataManager;
class SwrveManager;
class TrackingManager;
class VideoManager;
class WebRequestManager;

NAMED_ENUM(KEPLogType, MgrAds, MgrIAP, MgrFB, MgrTracking, MgrDownload, MgrOnline, GameAds, GameSwrve, GameIAP,
           GameNotif, GameTracking, GameFB, GameDebug, GameShare, GameOnline, GameCritical, GameAsset, GameTrace,
           GameStack, GameBug1, GameBug2);

namespace KEP {

// Owned by AppManager, and none until its Init has run.
AudioManager* Audio();
VideoManager* Video();
PrefabManager* Prefab();
SaveDataManager* Save();
InputManager* Input();
AssetBundleManager* Asset();
InboxManager* Inbox();
LeaderboardManager* Leaderboard();

// Made on first use. The layer that owns a manager defines its getter.
GDPRManager* GDPR();
KEPDebugPanel* Debug();
NotificationManager* Notif();
IAPManager* IAP();
SwrveManager* Swrve();
TrackingManager* Tracking();
AdsManager* Ads();
FacebookManager* Facebook();
OnlineManager* Online();
WebRequestManager* Web();

namespace detail {
// Receives finished text; Log is the template that leads here, and calls it only in debug builds.
void Write(KEPLogType type, std::string_view text);
}

// The release build writes nothing and formats nothing. Without arguments the text is taken as it is, braces and all.
template <class... Args>
void Log([[maybe_unused]] KEPLogType type, [[maybe_unused]] std::string_view format,
         [[maybe_unused]] const Args&... args) {
  // The choice is made at compile time, so the unused branches are discarded. The caller's
  // arguments are still evaluated in release, so costly expressions should not be passed.
  if constexpr (kDebugBuild && sizeof...(Args) == 0) {
    detail::Write(type, format);
  } else if constexpr (kDebugBuild) {
    detail::Write(type, Format(format, args...));
  }
}

template <class... Args>
void Trace(std::string_view format, const Args&... args) {
  // An empty pack stays empty, so a message without arguments still reaches Log's unformatted
  // branch.
  Log(KEPLogType::GameTrace, format, args...);
}

template <class... Args>
void Bug1(std::string_view format, const Args&... args) {
  Log(KEPLogType::GameBug1, format, args...);
}

template <class... Args>
void Bug2(std::string_view format, const Args&... args) {
  Log(KEPLogType::GameBug2, format, args...);
}

template <class... Args>
void Critical(std::string_view format, const Args&... args) {
  Log(KEPLogType::GameCritical, format, args...);
}

inline void RefStacktrace(std::string_view table, std::string_view fun, std::string_view content) {
  // The content is passed as an argument, not joined into the format, so its braces are not read
  // as placeholders.
  Log(KEPLogType::GameStack, "{0}.{1}: {2}", table, fun, content);
}

inline void RefCritical(std::string_view table, std::string_view fun, std::string_view content) {
  Critical("{0}.{1}: {2}", table, fun, content);
}

template <class... Args>
void LogDictionary(KEPLogType type, const TextMap& dict, std::string_view format, const Args&... args) {
  // Writes the heading first, then one indented line for each entry; an empty map leaves just the
  // heading.
  Log(type, format, args...);
  for (const auto& [key, value] : dict) Log(type, "  {0}: {1}", key, value);
}

template <class List>
void TraceList(const List& list) {
  // Numbers the lines from 0. The elements must be of a type that Format accepts, and the list is
  // only read.
  int index = 0;
  for (const auto& element : list) Trace("{0}: {1}", index++, element);
}

template <class Dictionary>
void TraceDict(const Dictionary& dict) {
  // Works with any container whose elements unpack into two parts, and writes them in its
  // iteration order.
  for (const auto& [key, value] : dict) Trace("{0}: {1}", key, value);
}

}  // namespace KEP

}  // namespace fm
