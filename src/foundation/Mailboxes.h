#pragma once

#include "foundation/core/Guarded.h"
#include "protocol/messages/Tournament.h"

#include <atomic>
#include <functional>

// How lower layers and other threads leave word for a screen. Each screen inherits its mailbox, and its frame step
// reads and clears the pending values. Plain members belong to the main thread.

struct MenuMailbox {
    /// The room of an invitation link, which the lobby joins; 0 when there is none.
    static inline int loginToRoomID = 0;
};

struct LobbyMailbox {
    /// "init", "reconnect", "logged" or "start".
    static inline Guarded<std::string> pendingState;
    static inline std::atomic<bool> pendingOverride = false;
    static inline std::atomic<bool> pendingCoinsUpdate = false;
    static inline std::atomic<bool> UPDATE_TOUR_TABLES = false;

    /// The progress of the search for a quick game.
    static inline std::atomic<bool> seekingRoom = false;
    static inline std::atomic<int> elapsedSecs = 0;
    static void cancelSeekTimer() {
        elapsedSecs = 0;
        seekingRoom = false;
    }
};

struct BoardMailbox {
    static inline std::atomic<bool> seatOutPending = false;
    static inline std::atomic<bool> pendingOverride = false;
    /// The error code of a failed request to watch.
    static inline std::atomic<int> pendingWatchResult = 0;
};

struct TournamentsMailbox {
    static inline std::vector<FireSocket::Packets::TourOnlinePlr> tourOnlinePlrs;
    static inline bool receivedTournamentOnlinePlayers = false;
    /// Shows the final ranking, with every `place` set.
    static inline std::function<void(std::vector<FireSocket::Packets::TourPlayerCmd>)> showRanking;
};

struct FriendsMailbox {
    static inline std::string SELECTED_WATCH_ROOM_GAMETYPE = "regular";
    static inline int SELECTED_WATCH_PLAYER_ROOM = 0;
};
