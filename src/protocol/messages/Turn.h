/*
 * Defines the messages of a running game, from the roster and the start settings through turns,
 * chat and timers to the end of a round. The two requests at the top carry their wire name in a
 * static member; the structs in Incoming declare none. PlayerInfo, PawnCmd, TeamCmd and
 * PlayerColorCmd have no Message base, because they serve as list elements inside PlayersInfoCmd
 * and StartCmd. Every struct with fields repeats all of them in WIRE_FIELDS, so a new field has to
 * be added there as well. A List can be null, while a plain std::vector can only be empty.
 */
#pragma once

#include "protocol/Message.h"
#include "protocol/messages/Extras.h"

namespace FireSocket::Packets {

// Carries the text alone; the id of the sender is a field of ChatRoomCmd.
struct ChatRoomRequestCmd : OutPacketMessage {
    static constexpr char name[] = "room_message";

    // Has to be declared, because the constructor below suppresses the implicit one.
    ChatRoomRequestCmd() = default;
    explicit ChatRoomRequestCmd(std::string message) : message(std::move(message)) {}

    Text message;

    WIRE_FIELDS(message)
};

struct CompleteRoundRequestCmd : OutPacketMessage {
    static constexpr char name[] = "complete_round";

    // A request built this way gives up, since success starts out false; pass true to complete the
    // round.
    CompleteRoundRequestCmd() = default;
    explicit CompleteRoundRequestCmd(bool success) : success(success) {}

    /// False gives up: the player goes bankrupt.
    bool success = false;

    WIRE_FIELDS(success)
};

// Being inline, it lets code name these structs directly in Packets, while Incoming:: still works
// as a qualifier.
inline namespace Incoming {

// Holds the descriptive data of a player. Commands such as UserJoinedCmd and UserLeftCmd give only
// a number, so nickname, avatar and language have to be kept from here.
struct PlayerInfo {
    int id = 0;
    Text nickname;
    Text externalID;
    Text gender;
    bool vip = false;
    Text client;
    Text avatar;
    Varlo::Server::Extras extras;
    int rank = 0;
    Text language;

    WIRE_FIELDS(id, nickname, externalID, gender, vip, client, avatar, extras, rank, language)
};

/// The roster: the first command of a game.
struct PlayersInfoCmd : Message {
    PlayersInfoCmd() = default;
    PlayersInfoCmd(std::vector<PlayerInfo> playersInfo, std::string gameType)
        : playersInfo(std::move(playersInfo)), gameType(std::move(gameType)) {}

    List<PlayerInfo> playersInfo;
    Text gameType;

    WIRE_FIELDS(playersInfo, gameType)
};

// Names its player by id, so an entry can be understood without its position in the list.
struct PawnCmd {
    int playerID = 0;
    int pawnIndex = 0;

    WIRE_FIELDS(playerID, pawnIndex)
};

struct TeamCmd {
    int playerID = 0;
    int teamID = 0;

    WIRE_FIELDS(playerID, teamID)
};

struct PlayerColorCmd {
    int playerID = 0;
    Text colorID;

    WIRE_FIELDS(playerID, colorID)
};

/// The settings of a game, sent at its start and again when it is restored.
struct StartCmd : Message {
    /// Seconds for each decision, 0 for no limit.
    int timeToThink = 0;
    /// Player ids in seating order.
    List<int> places;
    int startMoney = 0;
    /// Empty at a fresh start.
    std::vector<PawnCmd> pawns;
    /// Null in a game without teams.
    List<TeamCmd> teams;
    List<PlayerColorCmd> playerColors;
    /// A pawn that moves further than this does not pause between places.
    int speedMoveAfter = 0;
    // The rule switches from here to strategyCards are all off by default, so a rule applies only
    // when it is set explicitly.
    bool jailRent = false;
    bool preboughtLands = false;
    bool isFastGame = false;
    bool speedDice = false;
    bool auctionMode = false;
    bool strategyCards = false;
    // The set-up form works out its capitalWin as start money plus a gain, such as 2000 + 1000 =
    // 3000, and uses 0 for no target.
    int capitalWin = 0;
    int rentalWin = 0;
    // Goes together with teams, which is null in a game without teams.
    bool isTeams = false;

    WIRE_FIELDS(timeToThink, places, startMoney, pawns, teams, playerColors, speedMoveAfter, jailRent, preboughtLands,
                isFastGame, speedDice, auctionMode, strategyCards, capitalWin, rentalWin, isTeams)
};

struct RestorePlayerCmd : Message {
    RestorePlayerCmd() = default;
    // The two flags are adjacent bools, so swapping them at a call still compiles.
    RestorePlayerCmd(double time, bool hasImmunity, bool somebodyInJail)
        : time(time), hasImmunity(hasImmunity), somebodyInJail(somebodyInJail) {}

    double time = 0;
    bool hasImmunity = false;
    bool somebodyInJail = false;

    WIRE_FIELDS(time, hasImmunity, somebodyInJail)
};

struct UserJoinedCmd : Message {
    UserJoinedCmd() = default;
    explicit UserJoinedCmd(int playerID) : playerID(playerID) {}

    int playerID = 0;

    WIRE_FIELDS(playerID)
};

// Unlike UserJoinedCmd it also carries a reason, which is moved into the message rather than
// copied.
struct UserLeftCmd : Message {
    UserLeftCmd() = default;
    UserLeftCmd(int playerID, std::string reason) : playerID(playerID), reason(std::move(reason)) {}

    int playerID = 0;
    Text reason;

    WIRE_FIELDS(playerID, reason)
};

struct ChatRoomCmd : Message {
    ChatRoomCmd() = default;
    ChatRoomCmd(int sender, std::string message) : sender(sender), message(std::move(message)) {}

    int sender = 0;
    Text message;

    WIRE_FIELDS(sender, message)
};

/// One piece of a split message. No client joins them.
struct ChunkCmd : Message {
    int uniqueID = 0;
    int totalParts = 0;
    int currentPart = 0;
    Text chunk;

    WIRE_FIELDS(uniqueID, totalParts, currentPart, chunk)
};

// Counts in milliseconds, whereas StartCmd::timeToThink counts in seconds: a limit of 30 there
// corresponds to 30000 here.
struct UpdateTimer : Message {
    UpdateTimer() = default;
    explicit UpdateTimer(int time) : time(time) {}

    /// Milliseconds until the rules act for the awaited player.
    int time = 0;

    WIRE_FIELDS(time)
};

struct CurrentPlayerCmd : Message {
    CurrentPlayerCmd() = default;
    // Takes three bools in a row after the id. The compiler cannot notice a wrong order, so keep
    // to enableRoll, inJail, hasJailCard.
    CurrentPlayerCmd(int currentPlayerID, bool enableRoll, bool inJail, bool hasJailCard)
        : currentPlayerID(currentPlayerID), enableRoll(enableRoll), inJail(inJail), hasJailCard(hasJailCard) {}

    int currentPlayerID = 0;
    bool enableRoll = false;
    bool inJail = false;
    bool hasJailCard = false;

    WIRE_FIELDS(currentPlayerID, enableRoll, inJail, hasJailCard)
};

/// What the receiver may do with its properties now. The lists hold place keys ("land5").
struct PlayOptionsCmd : Message {
    PlayOptionsCmd() = default;
    // Six lists of the same kind of flags and keys meet here, and four of the vectors share one
    // type, so arguments in the wrong order compile silently. Flags and lists are stored as given:
    // nothing derives canBuild from buildOnLands, and the caller has to keep the two consistent.
    PlayOptionsCmd(bool canSell, bool canBuild, bool canMortage, bool canUnmortage,
                   std::vector<std::string> buildOnLands, std::vector<std::string> sellOnLands,
                   std::vector<std::string> mortageAvailableLands, std::vector<std::string> unmortageAvailableLands,
                   bool canTravel, std::vector<std::string> travelAvailableLands)
        : canSell(canSell), canBuild(canBuild), canMortage(canMortage), canUnmortage(canUnmortage),
          buildOnLands(std::move(buildOnLands)), sellOnLands(std::move(sellOnLands)),
          mortageAvailableLands(std::move(mortageAvailableLands)),
          unmortageAvailableLands(std::move(unmortageAvailableLands)), canTravel(canTravel),
          travelAvailableLands(std::move(travelAvailableLands)) {}

    bool canSell = false;
    bool canBuild = false;
    bool canMortage = false;
    bool canUnmortage = false;
    // CardVO::getLandID turns such a key into its place number, 5 for "land5".
    List<std::string> buildOnLands;
    List<std::string> sellOnLands;
    List<std::string> mortageAvailableLands;
    List<std::string> unmortageAvailableLands;
    bool canTravel = false;
    List<std::string> travelAvailableLands;

    WIRE_FIELDS(canSell, canBuild, canMortage, canUnmortage, buildOnLands, sellOnLands, mortageAvailableLands,
                unmortageAvailableLands, canTravel, travelAvailableLands)
};

struct FinishTurnCmd : Message {
    FinishTurnCmd() = default;
    explicit FinishTurnCmd(bool canEnd) : canEnd(canEnd) {}

    /// False while the player has debts to settle.
    bool canEnd = false;

    WIRE_FIELDS(canEnd)
};

// Has no fields, so its arrival is the whole message.
struct CompleteRoundResponseCmd : Message {};

struct PlayerProcessedCmd : Message {
    bool willStart = false;

    WIRE_FIELDS(willStart)
};

} // namespace Incoming
} // namespace FireSocket::Packets
