// The keys of the game's records in the record store.
#pragma once

namespace fm::Parameter {

inline constexpr const char* USERDATA_KEY = "userData";
inline constexpr const char* TRACKINGDATA_KEY = "trackingData";
inline constexpr const char* GAMECONFIG_KEY = "gameConfig";

}  // namespace fm::Parameter
