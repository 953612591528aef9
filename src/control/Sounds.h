// The names under which start-up registers the music and the effects with the audio manager.
#pragma once

namespace fm::Sounds {

inline constexpr const char* kMusic = "Music1";
inline constexpr const char* kGetCoin = "sfx_0_GetCoin";
inline constexpr const char* kUpgradeBusiness = "sfx_0_UpgradeBusiness";

}  // namespace fm::Sounds
