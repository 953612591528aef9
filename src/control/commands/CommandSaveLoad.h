// The player record in the preferences, and its reconciliation with the server's clock after every load.
#pragma once

namespace fm {

class CommandController;

namespace CommandSaveLoad {

inline constexpr const char* PLAYER_PREF_KEY = "playerData";
// Where a stored text that cannot be read is set aside. Further ones get ".2", ".3", ... after it.
inline constexpr const char* kUnreadableKey = "playerData.unreadable";

// Flushes, unless a SaveBatch is open.
void SaveLocal(CommandController& cc);
// Reads the record at once. The time away is paid, and saving is allowed, when the server has answered.
void LoadLocal(CommandController& cc, bool onResume);
void DeleteLocal(CommandController& cc);

}  // namespace CommandSaveLoad

}  // namespace fm
