#pragma once

#include "support/online/GameServer.h"
#include "support/web/SocialService.h"

namespace Support {

/// Makes the stand-in game server answer for friendships, friends games and tournaments. The books must outlive it.
void serveSocial(GameServer& server, SocialService& books);

/// Plays a tournament at one table, among those of its players who are online, and publishes the ranking.
void holdTournament(GameServer& server, SocialService& books, int tournamentID);

} // namespace Support
