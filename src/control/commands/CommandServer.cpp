/*
 * Asks the server for its time and hands it to the caller's callback, with the connection canvas
 * up while it waits. A failure never reaches the caller: it puts up a notice whose retry sends the
 * same request with the same callback.
 */
#include "control/commands/CommandServer.h"

#include "control/CommandController.h"
#include "control/ConnectionScreen.h"
#include "control/Main.h"
#include "framework/KEP.h"
#include "services/hub/GameSupport.h"
#include "services/hub/OnlineHandler.h"

namespace fm::CommandServer {

namespace {

void Ask(Main& main, const OnServerTime& callback) {
  main.gameSupport->onlineHandler->ServerGetTime([&main, callback](bool success, std::int64_t serverTime) {
    KEP::Trace("ConnectGetServerTime retrieved.. {0}", success);
    // Comes before the checks on the canvas, so the caller gets the time even when there is no
    // connection screen.
    if (success) callback(true, serverTime);

    ConnectionScreen* connection = main.Connection();
    if (!connection) return;
    if (success) return connection->CloseNoInternetPopUp();
    connection->ShowNoInternetPopUp([&main, callback] {
      KEP::Trace("ConnectGetServerTime retry.. ");
      // Closing the notice has uncovered the game.
      main.Connection()->ShowConnecting();
      Ask(main, callback);
    });
  });
}

}  // namespace

void ConnectGetServerTime(CommandController& cc, OnServerTime callback) {
  KEP::Trace("ConnectGetServerTime starting..");
  if (ConnectionScreen* connection = cc.main.Connection()) connection->ShowConnecting();
  Ask(cc.main, callback);
}

}  // namespace fm::CommandServer
