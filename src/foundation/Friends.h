#pragma once

#include <cstdint>
#include <string>

/// A friend on the friends-game screen.
struct GameFriend {
    // The values of `online`.
    static constexpr int OFFLINE = 0;
    static constexpr int PLAYING = 1;
    static constexpr int FREE = 2;

    std::int64_t id = 0;
    std::string name;
    std::string avatarURL;
    int online = OFFLINE;
    bool selected = false;
    bool watchSelected = false;
    /// The room of a friend who is playing, and its board.
    int roomID = 0;
    std::string roomGameTypeID;
};

/// A row of the friends list.
struct FriendPlayerItemData {
    int id = 0;
    std::string name;
    std::string avatarURL;
    bool isFriendRequest = false;
    bool isBlocked = false;
};
