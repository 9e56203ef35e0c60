#pragma once

#include "engine/rules/Estate.h"
#include "engine/rules/Rule.h"
#include "foundation/core/ChatRate.h"
#include "protocol/messages/PlayerAction.h"
#include "protocol/messages/Turn.h"

namespace Varlo::Server {

/// What a player may do unasked, apart from its properties: chat, leave jail, take a train and raise its shield.
class PlayerActions : Rule {
public:
    using Rule::Rule;

    /// The other open stations of a player who stands on one of its own.
    Properties travelDestinations(int playerID) const;
    bool canTravel(int playerID) const;
    /// Waives one rent before the current player's next roll or the end of its turn.
    void activateImmunity(int timeout);

    void onChat(int senderID, const ChatRoomRequestCmd& request);
    void onEscapeJail(int senderID, const JailEscapeRequestCmd& request);
    void onTravel(int senderID, const TravelRequestCmd& request);
    void onImmunity(int senderID, const ImmuneRequestCmd&);

private:
    Code checkImmunity(int senderID) const;

    ChatRate m_chatRate;
};

} // namespace Varlo::Server
