#pragma once

#include "engine/Board.h"
#include "foundation/ModelLocator.h"
#include "protocol/Messages.h"
#include "protocol/model/CardVO.h"

#include <algorithm>

/// What this device knows of the game on its board. Commands write it; the board and the panels read it.
struct TableState {
    using Player = Varlo::Model::PlayerVO;
    using Card = Varlo::Model::CardVO;
    using Cards = std::vector<std::shared_ptr<Card>>;

    /// On the board that the client model names; an unknown one is "regular".
    TableState();

    ModelLocator& model = ModelLocator::getInstance();
    const Varlo::Server::Board& board;

    bool playersInfoReceived = false;
    bool gameStarted = false;
    bool gameOver = false;
    /// The switches and targets, as the game's start gave them.
    FireSocket::Packets::StartCmd rules;
    int numPlayersInTeam = 1;
    /// The seats show the game's money, so a statement that differs from it is a gain or a loss. Not so when the
    /// start of a game that goes on gives none: its board stays behind the loading screen until its money comes.
    bool isMoneyShown = false;
    std::vector<std::shared_ptr<Player>> players;
    Cards propertyCards;

    /// 0 for nobody.
    int currentPlayerID = 0;
    /// 0 until the current player has rolled.
    int lastDice1Value = 0;
    int lastDice2Value = 0;
    /// What the own player may do.
    FireSocket::Packets::PlayOptionsCmd options;
    /// The own player has been asked to finish the turn, and may do so without going bankrupt.
    bool canFinish = false;
    bool finishSuccess = false;

    bool isOnline() const { return model.mode == ModelLocator::MULTIPLAYER; }
    /// Others are waiting, so decisions have time limits.
    bool isNetworked() const { return isOnline() || model.mode == ModelLocator::WIFI; }
    bool isPassAndPlay() const { return model.mode == ModelLocator::PASS_TO_PLAYER; }
    static bool isWatch();

    /// Whoever holds this device.
    Player& me() const { return *model.player; }
    bool isMe(int playerID) const { return playerID != 0 && playerID == me().playerID; }
    bool isMyTurn() const { return isMe(currentPlayerID); }
    bool isInDebt() const { return canFinish && !finishSuccess; }

    /// Null, and traced, for an unknown id.
    std::shared_ptr<Player> getPlayerByID(int id) const;
    bool inTeam(const Player& player) const { return rules.isTeams && player.teamID > 0; }
    /// The player's own, or a team-mate's.
    bool isOnSideOf(const Player& player, const Card& card) const;
    Cards getPlayerProperties(const Player& player) const;

    /// The card of a place, or of the outer station that an inner one stands for. Null when there is none.
    std::shared_ptr<Card> cardAt(int place) const;
    /// False, and traced, for a place that the board lacks.
    bool checkPlace(int place) const;
    /// The places of "land12"-style keys.
    static std::vector<int> placesOf(const std::vector<std::string>& keys);

    /// Names the board's look.
    std::string boardID() const;
    /// The chosen set of city names; empty for "world".
    static std::string getNameType();
    static std::string placeName(const std::string& name);
    static std::string dollars(int amount);
    Ui::Color groupColor(const std::string& colorID) const;
    static Ui::Color seatColor(const Player& player);
    /// The team's in a team game, else the seat's.
    Ui::Color colorOf(const Player& player) const;
    static std::string pawnPicture(const Player& player);
    static std::string teamPicture(const Player& player);
};
