#pragma once

#include <string>

/// The second connection to the game server, over which the board scene watches a room. Main thread.
namespace WatchConnection {

/// Ends the one in ModelLocator::watchConnection and connects a new one in the background.
void open(bool forTelevision = false);
/// Closes it at once, without a reconnection.
void end();
bool isConnecting();
bool isConnected();
/// Opens the board scene as a watcher. An empty board id is "regular".
void watch(int roomID, const std::string& boardID);

} // namespace WatchConnection
