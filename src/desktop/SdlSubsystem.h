// Keeps one of SDL's facilities started for as long as it lives.
#pragma once

#include <cstdint>

namespace fm {

class SdlSubsystem {
 public:
  // SDL_INIT_VIDEO or SDL_INIT_AUDIO.
  explicit SdlSubsystem(std::uint32_t flag);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool Started() const { return started_; }

 private:
  std::uint32_t flag_;
  bool started_;
};

}  // namespace fm
