#include "protocol/messages/Lobby.h"

namespace FireSocket::Packets {

StartTeamGameRequest::StartTeamGameRequest(int roomID, const Wire::Map<int, int>& teamByPlayer)
    : roomID(roomID), playerIDs(std::vector<int>()), teams(std::vector<int>()) {
    for (const auto& [playerID, team] : teamByPlayer) {
        playerIDs.push_back(playerID);
        teams.push_back(team);
    }
}

} // namespace FireSocket::Packets
