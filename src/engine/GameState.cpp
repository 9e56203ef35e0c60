/*
 * Turns the text of a saved game into a GameState and back, and refuses a text that could not be
 * played on. Reading first decodes the JSON, then finds the board by the saved map name, then runs
 * the checks of the Validator one after another over the game and that board. The first check that
 * fails throws UnreadableSave, and a JSON error is rethrown as the same type, so a caller has one
 * exception to expect for both. The checks only read the game: nothing is repaired or filled in
 * here.
 */
#include "engine/GameState.h"

#include "engine/Board.h"
#include "engine/Lists.h"
#include "engine/SinglePlayerServer.h"
#include "platform/core/Utf8.h"
#include "protocol/WrapSerializer.h"

namespace Varlo::Server {

namespace {

// The text in `what` completes the sentence of the message, so it is a bare noun such as "dice".
// Throwing here ends the whole validation, and later checks may rely on what earlier ones have
// established.
void require(bool holds, std::string_view what) {
    if (!holds)
        throw UnreadableSave("the saved game has wrong " + std::string(what));
}

bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

// Below 0 is allowed because debt is a legal state; isCount is for values that can't go under 0.
bool isAmount(int value) {
    return within(value, -MONEY_LIMIT, MONEY_LIMIT);
}

bool isCount(int value) {
    return within(value, 0, MONEY_LIMIT);
}

bool isStrategyCard(const std::string& id) {
    return std::ranges::find(STRATEGY_CARDS, id, &StrategyServerCard::id) != STRATEGY_CARDS.end();
}

// A deck may be partly drawn and in any order, so it is compared by its cards and not by position.
// An empty one is refused.
template <class BaseDeck>
bool isDeckOf(const std::vector<std::string>& deck, const BaseDeck& base) {
    return !deck.empty() && deck.size() <= base.size() &&
           std::ranges::all_of(deck, [&](const std::string& card) { return contains(base, card); });
}

/// The printed values of a row are the table's, or absent.
bool matchesTable(const ServerProperty& row, const ServerProperty& printed) {
    // T() is 0 or an empty text or list, which is also what a key missing from the text leaves in
    // the row. A houseCost of 0 therefore passes whatever the table holds, while any other value
    // must equal the printed one. The id gets no such leeway.
    const auto agrees = [&]<class T>(T ServerProperty::*member) {
        return row.*member == printed.*member || row.*member == T();
    };
    return row.id == printed.id && agrees(&ServerProperty::type) && agrees(&ServerProperty::colorID) &&
           agrees(&ServerProperty::rents) && agrees(&ServerProperty::mortage) && agrees(&ServerProperty::houseCost) &&
           agrees(&ServerProperty::hotelCost);
}

int teamOf(const ServerPlayer& player) {
    return player.customData.teamID;
}

/// No teams, or those that neighbours form.
bool isTeamLayout(const std::vector<ServerPlayer>& players) {
    // The expected teams are worked out on a separate roster, so the saved ids are compared and
    // never changed. The rule for who plays with whom stays in Roster::formTeams and is not
    // repeated here.
    Roster formed;
    formed.seat(players);
    for (ServerPlayer& player : formed)
        player.customData.teamID = 0;
    const auto hasTeamsOf = [&](const Roster& roster) {
        return std::ranges::equal(players, roster, {}, teamOf, teamOf);
    };
    // This comparison needs the ids that were just set to 0, so it has to come before formTeams
    // assigns teams.
    if (hasTeamsOf(formed))
        return true;
    formed.formTeams(0);
    return hasTeamsOf(formed);
}

// Checks one game against its board. It keeps references only, so both must outlive it; validate
// creates one for the length of a single call.
class Validator {
public:
    Validator(const GameState& game, const Board& board) : m_game(game), m_board(board) {}

    void checkRoster(GameState::Seating seating) const {
        std::vector<int> ids;
        for (const ServerPlayer& player : m_game.players) {
            ids.push_back(player.id);
            checkPlayer(player.customData);
            // The flag must be the opposite of being in `places`: a player marked bankrupt who is
            // still listed there gives true != true and is refused. Together with the next line
            // and the check of gameOverOrder in checkTurn, this makes that list hold exactly the
            // bankrupt players.
            require(player.customData.bancrpted != isInPlay(player.id), "bankruptcies");
            require(!player.customData.bancrpted || contains(m_game.gameOverOrder, player.id), "bankruptcies");
            require(Platform::Utf8::length(player.nickname) <= LONGEST_NICKNAME, "nickname");
        }
        require(within(static_cast<int>(ids.size()), MIN_PLAYERS, MAX_PLAYERS), "number of players");
        // Ids must be unique because player() returns the first match, and 0 is kept for nobody.
        require(allDifferent(ids) && !contains(ids, 0), "player ids");
        require(isTeamLayout(m_game.players), "teams");
        require(m_game.selfID == 0 || isSeated(m_game.selfID), "selfID");
        require(within(m_game.numRobots, 0, MAX_PLAYERS), "numRobots");
        // Nobody else could answer for a person of a solo game.
        const auto isOwnerOrRobot = [](int id) { return id == SinglePlayerServer::PLAYER_ID || isRobot(id); };
        // A pass-and-play save is exempt even under Solo seating, since several people share the
        // device there.
        if (seating == GameState::Seating::Solo && !m_game.isPassToPlayer)
            require(std::ranges::all_of(ids, isOwnerOrRobot), "players");
    }

    void checkTurn() const {
        require(m_game.places.size() >= MIN_PLAYERS && allDifferent(m_game.places), "places");
        require(std::ranges::all_of(m_game.places, [&](int id) { return isSeated(id); }), "places");
        require(isInPlay(m_game.currentPlayerID), "currentPlayerID");
        require(allDifferent(m_game.gameOverOrder), "gameOverOrder");
        for (const int id : m_game.gameOverOrder)
            require(isSeated(id) && !isInPlay(id), "gameOverOrder");
        // 0 is accepted as well as the faces 1 to 6, as it is the default of a die that the text
        // lacks.
        for (const int die : {m_game.dice1Value, m_game.dice2Value, m_game.dice3Value})
            require(within(die, 0, 6), "dice");
        require(isDeckOf(m_game.chanceCards, BASE_CHANCE_CARDS), "chanceCards");
        require(isDeckOf(m_game.communityCards, BASE_COMMUNITY_CARDS), "communityCards");
    }

    void checkMoney() const {
        // The list is indexed by team id from 1, so a full one has an unused entry 0 and is one
        // longer than the number of teams.
        require(m_game.teamsMoney.empty() || m_game.teamsMoney.size() == MAX_TEAMS + 1, "teamsMoney");
        require(std::ranges::all_of(m_game.teamsMoney, isAmount), "teamsMoney");
        require(isAmount(m_game.startMoney) && isCount(m_game.freeParkingMoney), "amounts");
        // One for each place but the start, on any board.
        require(m_game.bids.size() < static_cast<std::size_t>(Rings::OUTER_CELLS + Rings::INNER_CELLS), "bids");
        for (const auto& [key, bid] : m_game.bids)
            require(isAmount(bid), "bids");
    }

    void checkProperties() const {
        require(m_game.properties.size() == propertyTable().size(), "number of properties");
        // Rows are matched to the table by index, so the order of the table is part of the stored
        // format: moving a row would make existing saves fail here.
        for (std::size_t i = 0; i < m_game.properties.size(); ++i) {
            const ServerProperty& row = m_game.properties[i];
            require(matchesTable(row, propertyTable()[i]), "property rows");
            // With a hotel the upper limit drops to 0, so a hotel together with 1 house is
            // refused. This keeps level() and setLevel() in agreement about what a row means.
            require(within(row.numHouses, 0, row.hasHotel ? 0 : MAX_HOUSES), "houses");
            require(row.level() == 0 || (propertyTable()[i].isLand() && !row.isMortaged), "houses");
            // The table is the same for all boards, so a row can name a place that this board
            // lacks. Such a row must stay with the bank, without buildings or a mortgage.
            if (row.ownerID == BANK)
                require(row.level() == 0 && !row.isMortaged, "bank properties");
            else
                require(isInPlay(row.ownerID) && m_board.getPropertyIndexByName(row.id) >= 0, "owners");
        }
    }

    void checkMarks() const {
        for (const int cell : {m_game.trapLandID, m_game.bedLandID})
            require(cell == NO_CELL || m_board.contains(cell), "marks");
        // These two use 0 for no mark, unlike the trap and the bed above, and a marked cell must
        // hold a property.
        for (const int cell : {m_game.lightingLandID, m_game.olympicsLandID})
            require(cell == 0 || propertyAt(cell), "marks");
    }

    void checkAuction() const {
        // The bidders of an auction that is over stay behind in a save.
        require(std::ranges::all_of(m_game.bidOrder, [&](int id) { return isSeated(id); }), "bidOrder");
        require(m_game.highestBidderID == 0 || isSeated(m_game.highestBidderID), "highestBidderID");
        // 0 means that no auction runs, and then the leftovers need only name seated players, who
        // may have gone bankrupt since. The stricter rules below apply to a running auction.
        if (m_game.currentBidderID == 0)
            return;
        const ServerProperty* lot = propertyAt(m_game.biddingForLandID);
        require(lot && lot->ownerID == BANK, "biddingForLandID");
        require(m_game.bidOrder.size() >= 2 && allDifferent(m_game.bidOrder), "bidOrder");
        require(std::ranges::all_of(m_game.bidOrder, [&](int id) { return isInPlay(id); }), "bidOrder");
        // Since the bidders are all in play and no id is 0, a running auction must also name a
        // highest bidder.
        require(contains(m_game.bidOrder, m_game.currentBidderID) && contains(m_game.bidOrder, m_game.highestBidderID),
                "bidders");
    }

    void checkOffer() const {
        if (const auto& waiting = m_game.robotFinishTurnPending)
            require(isRobot(waiting->id) && isSeated(waiting->id), "robotFinishTurnPending");
        if (const auto& offer = m_game.currentPlayerOffer) {
            require(isSeated(offer->fromPlayer) && isSeated(offer->toPlayer), "offer");
            // Neither sum may be negative, which would turn the direction of the payment round.
            require(isCount(offer->pay) && isCount(offer->receive), "offer");
            for (const auto* cells : {&offer->get, &offer->give})
                require(std::ranges::all_of(*cells, [&](int cell) { return propertyAt(cell); }), "offer");
        }
    }

private:
    bool isSeated(int id) const { return m_game.player(id) != nullptr; }
    bool isInPlay(int id) const { return contains(m_game.places, id); }

    // Goes from the cell to its name in the layout and from the name to the saved row: cell 5 of
    // the regular board is "train1", so the row with that id is returned. Null means a cell off
    // the board or one without a property. The bounds test must come before the layout is indexed.
    const ServerProperty* propertyAt(int cell) const {
        if (!m_board.contains(cell))
            return nullptr;
        const auto row = std::ranges::find(m_game.properties, m_board.layout()[cell], &ServerProperty::id);
        return row == m_game.properties.end() ? nullptr : &*row;
    }

    void checkPlayer(const PlrData& data) const {
        require(m_board.contains(data.placeIndex), "placeIndex");
        require(isAmount(data.money) && isAmount(data._money), "money");
        require(data.teamID == 0 || (m_game.isTeams && within(data.teamID, 1, MAX_TEAMS)), "teamID");
        // Comparing with the first player means that either everyone has a team or nobody has: if
        // the first is in team 1, a later player with 0 is refused. front() exists because this
        // runs inside the loop over the players.
        require((data.teamID == 0) == (m_game.players.front().customData.teamID == 0), "teams");
        require(within(data.robotLevel, EASY_ROBOT, HARD_ROBOT), "robotLevel");
        require(within(data.jailNumTurnsSkip, 0, JAIL_TURNS) && within(data.numTurnsSkip, 0, 2), "turns to skip");
        require(data.strategyCards.size() <= NUM_STRATEGY_CARDS, "strategyCards");
        require(std::ranges::all_of(data.strategyCards, isStrategyCard), "strategyCards");
        for (const int count :
             {data.jailEntrances, data.numSequencedDoubles, data.numDoublesRolledStats, data.numJailVisitsStats,
              data.rentsPaidStats, data.rentsReceivedStats, data.netWorthStats})
            require(isCount(count), "statistics");
    }

    const GameState& m_game;
    const Board& m_board;
};

} // namespace

GameState GameState::read(std::string_view text, Seating seating) {
    try {
        const auto game = WrapSerializer::DeserializeObject<GameState>(text);
        game.validate(seating);
        return game;
    } catch (const JsonError& error) {
        throw UnreadableSave(error.what());
    }
}

std::string GameState::write() const {
    return WrapSerializer::Serialize(*this);
}

void GameState::validate(Seating seating) const {
    // The name comes from the text and may be unknown, so the pointer is tested before the
    // Validator takes a reference to the board.
    const Board* board = Board::find(mapName);
    require(board != nullptr, "mapName");
    const Validator validator(*this, *board);
    validator.checkRoster(seating);
    validator.checkTurn();
    validator.checkMoney();
    validator.checkProperties();
    validator.checkMarks();
    validator.checkAuction();
    validator.checkOffer();
}

// The pointer leads into `players`, so it is good only while that list is unchanged and this
// GameState exists.
const ServerPlayer* GameState::player(int id) const {
    const auto found = std::ranges::find(players, id, &ServerPlayer::id);
    return found == players.end() ? nullptr : &*found;
}

} // namespace Varlo::Server
