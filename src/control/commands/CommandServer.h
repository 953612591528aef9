// Fetching the server's time, behind the connection canvas.
#pragma once

#include <cstdint>
#include <functional>

namespace fm {

class CommandController;

namespace CommandServer {

using OnServerTime = std::function<void(bool success, std::int64_t serverTime)>;

// `callback` only hears of success: a failure shows the no-internet notice, whose retry asks again.
void ConnectGetServerTime(CommandController& cc, OnServerTime callback);

}  // namespace CommandServer

}  // namespace fm
