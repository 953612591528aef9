#include "desktop/system/DesktopDevice.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

#include "desktop/Owned.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/Strings.h"

namespace fm {
namespace {

// Anything else in its place, too large, a pipe or a device, is taken for a damaged id and replaced.
std::string UniqueId(const std::string& file, std::uint64_t seed) {
  // 32 digits and a line break, with room for a text editor's blanks.
  constexpr std::uint64_t kMaxFileBytes = 4096;
  std::string id(Strings::Trim(Files::Read(file, kMaxFileBytes).value_or("")));
  if (id.size() == 32 && id.find_first_not_of("0123456789abcdef") == id.npos) return id;
  // The engine draws from the same seed, and its first id must not be this one.
  id = RandomSource(~seed).Guid();
  if (!Files::Write(file, id + "\n")) WriteLog(LogLevel::Warning, file + " cannot be written");
  return id;
}

// "GB" from a locale such as "en_GB.UTF-8".
std::string CountryCode() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    const std::string_view locale = value ? value : "";
    const std::size_t mark = locale.find('_');
    if (mark != locale.npos && mark + 2 < locale.size()) return Strings::ToUpper(locale.substr(mark + 1, 2));
  }
  return "US";
}

bool LeadsOut(const ifaddrs& interface) {
  if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK) || !(interface.ifa_flags & IFF_RUNNING)) return false;
  if (interface.ifa_addr->sa_family != AF_INET6) return interface.ifa_addr->sa_family == AF_INET;
  return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
}

Reachability CheckInterfaces() {
  ifaddrs* first = nullptr;
  // Where the list is withheld, let the requests themselves find out.
  if (getifaddrs(&first) != 0) return Reachability::LocalNetwork;
  const Owned<ifaddrs, freeifaddrs> owner(first);
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (LeadsOut(*interface)) return Reachability::LocalNetwork;
  }
  return Reachability::NotReachable;
}

}  // namespace

DesktopDevice::DesktopDevice(Options options) : options_(std::move(options)) {
  utsname system{};
  uname(&system);
  info_.model = std::string("PC ") + system.machine;
  info_.operatingSystem = std::string(system.sysname) + " " + system.release;
  info_.uniqueId = UniqueId(options_.dataPath + "/device-id", options_.seed);
  info_.countryCode = CountryCode();
  info_.version = options_.version;
  info_.dataPath = options_.dataPath;
}

Reachability DesktopDevice::GetReachability() {
  if (options_.alwaysReachable) return Reachability::LocalNetwork;
  // Callers may ask every frame; the kernel is asked once a second.
  if (const std::int64_t second = std::time(nullptr); second != checkedAt_) {
    checkedAt_ = second;
    reachability_ = CheckInterfaces();
  }
  return reachability_;
}

bool DesktopDevice::Launch(const std::string& url) {
  if (options_.urlOpener.empty()) return true;
  std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
  std::string argument = url;
  char* const arguments[] = {options_.urlOpener.data(), argument.data(), nullptr};
  pid_t opener = 0;
  if (posix_spawnp(&opener, arguments[0], nullptr, nullptr, arguments, environ) != 0) return false;
  openers_.push_back(opener);
  return true;
}

}  // namespace fm
