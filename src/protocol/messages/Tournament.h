#pragma once

#include "protocol/Message.h"

namespace FireSocket::Packets {

struct GetTournamenOnlinePlayers : OutPacketMessage {
    static constexpr char name[] = "get_tour_online_plrs";

    GetTournamenOnlinePlayers() = default;
    explicit GetTournamenOnlinePlayers(int tourID) : tourID(tourID) {}

    int tourID = 0;

    WIRE_FIELDS(tourID)
};

/// The client's note of a tournament game that is about to start. Never sent.
struct TourInfo {
    /// Milliseconds until the game is opened.
    int delay = 0;
    /// What the count-down shows.
    int startSecs = 0;
    int roomID = 0;
};

inline namespace Incoming {

struct TourOnlinePlr {
    int playerID = 0;
    Text username;

    WIRE_FIELDS(playerID, username)
};

struct TournamentOnlinePlayersCmd : Message {
    TournamentOnlinePlayersCmd() = default;
    explicit TournamentOnlinePlayersCmd(std::vector<TourOnlinePlr> onlinePlayers)
        : onlinePlayers(std::move(onlinePlayers)) {}

    List<TourOnlinePlr> onlinePlayers;

    WIRE_FIELDS(onlinePlayers)
};

struct TournamentStartingCmd : Message {
    TournamentStartingCmd() = default;
    TournamentStartingCmd(int startsSecs, int maxLifeMins) : startsSecs(startsSecs), maxLifeMins(maxLifeMins) {}

    int startsSecs = 0;
    int maxLifeMins = 0;

    WIRE_FIELDS(startsSecs, maxLifeMins)
};

/// Too few players are online.
struct TournamentNotStartingCmd : Message {};

/// No room of the next stage had a seat for the user.
struct TournamentHangingCmd : Message {};

struct TournamentWaitingCmd : Message {};

struct TournamentLostCmd : Message {};

/// A player of the final ranking, with the prizes won.
struct TourPlayerCmd {
    int playerID = 0;
    int vip_days = 0;
    int elo_reward = 0;
    int credits = 0;
    Text username;
    Text avatar;
    /// The client works it out.
    int place = 0;

    WIRE_FIELDS(playerID, vip_days, elo_reward, credits, username, avatar, place)
};

struct TournamentFinishedCmd : Message {
    TournamentFinishedCmd() = default;
    TournamentFinishedCmd(std::vector<TourPlayerCmd> allPlayers, std::vector<int> winners)
        : allPlayers(std::move(allPlayers)), winners(std::move(winners)) {}

    List<TourPlayerCmd> allPlayers;
    List<int> winners;

    WIRE_FIELDS(allPlayers, winners)
};

} // namespace Incoming
} // namespace FireSocket::Packets
