/*
 * Passes each KEP message to the engine log, GameCritical ones as errors.
 */
#include "engine/core/Log.h"
#include "framework/KEP.h"

namespace fm {

void KEP::detail::Write(KEPLogType type, std::string_view text) {
  WriteLog(type == KEPLogType::GameCritical ? LogLevel::Error : LogLevel::Info, Format("[{0}] {1}", type, text));
}

}  // namespace fm
