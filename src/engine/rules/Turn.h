#pragma once

#include "engine/rules/Rule.h"
#include "protocol/messages/Turn.h"

namespace Varlo::Server {

/// Whose turn it is, how it ends, and who plays next.
class Turn : Rule {
public:
    using Rule::Rule;

    int currentPlayerID() const { return m_currentPlayerID; }
    /// The players still in the game. The turn walks the list backwards.
    const std::vector<int>& places() const { return m_places; }
    bool isInPlay(int playerID) const;
    int getNextPlayer() const;

    void seat(std::vector<int> places, int currentPlayerID);
    void remove(int playerID);

    /// Gives the current player a roll.
    void sendCurrentPlayer(int delay, bool sendStrategyCardsToo);
    /// A shield lasts until a turn is announced.
    void switchOffImmunities() const;
    /// The current player has used its roll, on the dice or on a strategy card.
    void spendRoll();
    /// Follows every landing, card and special action, once `delay` has let its animations play: the player moves on,
    /// rolls again or may end the turn.
    void sendFinishTurnCmd(int delay);
    /// A player who has sold or mortgaged its way out of debt gets the roll that its double had earned.
    void debtPaid(int playerID);

    void onCompleteRound(int senderID, const CompleteRoundRequestCmd& request);
    /// Not `completed` is giving up.
    void handleComplete(bool completed);
    /// Passes the turn. The next player's options follow its announcement by `optionsLag`.
    void proceedNext(int timeout, int nextPlayerID, int optionsLag = 0);

private:
    Code checkComplete(int senderID, bool success) const;
    bool mustPlayAgain() const;
    void askToFinish(int delay);
    void closeTurn();
    void setNextPlayer(int playerID);

    std::vector<int> m_places;
    int m_currentPlayerID = 0;
};

} // namespace Varlo::Server
