/*
 * Sets up a new game in one pass, from seating to the first player's options. Seats are settled
 * first, because colours, play order, the dealt lands and the first player are all read from the
 * roster afterwards. The turn must be seated before anything asks for the current player. The
 * devices are told last, once the state is complete, apart from the list of players, which goes
 * out before the shuffle.
 */
#include "engine/rules/Opening.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

constexpr const char* COLORS[MAX_PLAYERS] = {"blue", "pink", "green", "yellow", "orange", "grey", "white", "black"};
/// By number of players.
constexpr int NUM_RAND_LANDS_FOR_PLAYERS[MAX_PLAYERS + 1] = {0, 0, 8, 6, 5, 4, 3, 3, 2};

bool firstRobotIsEasy() {
    // Looks at the first robot alone; with no robots the answer is false.
    return !SinglePlayerServer::robotLevels.empty() && SinglePlayerServer::robotLevels.front() == EASY_ROBOT;
}

} // namespace

Opening::Opening(Game& game) : Rule(game), m_isEasy(!game.options.isPassToPlayer && firstRobotIsEasy()) {}

void Opening::startGame() {
    // Too few players leave the game as it was, with no more than a trace.
    if (game.roster.size() < MIN_PLAYERS)
        return trace("Server::start players are null");
    sendToDevices(Commands::PLAYERS_INFO_RESPONSE, share(game.broadcasts.playersInfo()));

    shuffleSeats();
    if (game.rules.preboughtLands)
        prebuyLands();
    if (game.rules.strategyCards)
        game.strategyCards.deal();
    game.turn.seat(playOrder(), drawFirstPlayer());
    handDeviceTo(currentID());
    if (!game.options.tutorialMode)
        game.cards.shuffle();

    StartCmd start = game.broadcasts.settings();
    start.startMoney = game.options.startMoney;
    sendToAll(Commands::START_RESPONSE, std::move(start));
    for (const ServerPlayer& player : game.roster)
        game.strategyCards.sendStrategyCards(player.id, 0);
    game.broadcasts.sendPlayersProperties(0);
    game.turn.sendCurrentPlayer(isRobot(currentID()) ? ROBOT_OPENING_DELAY : 0, true);
    game.broadcasts.sendPlayOptions(currentID());
}

void Opening::shuffleSeats() {
    Roster::Players players(game.roster.begin(), game.roster.end());
    // Teams keep their seats because membership follows from seat order, and so does a game of two
    // against an easy robot.
    if (!game.rules.isTeams && !(m_isEasy && players.size() == 2))
        Utils::Shuffle(game.random, players);
    // Colours go by the seat after the shuffle, so seat 0 is blue whoever sits there.
    for (std::size_t seat = 0; seat < players.size(); ++seat)
        players[seat].customData.colorID = COLORS[seat];
    game.roster.seat(std::move(players));
}

// Teams take turns: the first member of each, then the second.
std::vector<int> Opening::playOrder() const {
    const int stride = game.rules.isTeams ? game.roster.teamSize() : 1;
    std::vector<int> order;
    // Each id is put in front, so the order comes out reversed. Four players in teams of two are
    // visited as seats 0, 2, 1, 3 and play as 3, 1, 2, 0.
    for (int member = 0; member < stride; ++member)
        for (int seat = member; seat < game.roster.size(); seat += stride)
            order.insert(order.begin(), game.roster[seat].id);
    return order;
}

void Opening::prebuyLands() {
    std::vector<int> candidates =
        cellsOf(game.estate.where([](const Property& lot) { return !lot.isGrey() && lot.id != "internet"; }));
    Utils::Shuffle(game.random, candidates);
    for (const ServerPlayer& player : game.roster) {
        // Takes lands off the end of the shuffled list, which must be long enough: 4 players take
        // 5 each, 20 in all, and 7 players need the most with 21.
        for (int dealt = 0; dealt < NUM_RAND_LANDS_FOR_PLAYERS[game.roster.size()]; ++dealt) {
            game.estate.at(candidates.back())->ownerID = player.id;
            candidates.pop_back();
        }
    }
}

int Opening::drawFirstPlayer() const {
    if (game.options.tutorialMode && game.roster.find(game.options.firstPlayerID))
        return game.options.firstPlayerID;
    if (m_isEasy && game.roster.size() == 2)
        return game.roster[0].id;
    int seat = game.random.Next(game.roster.size());
    // In a team game an even seat becomes an odd one: 4 gives 3, 2 gives 1, and 0 is lifted to 1.
    if (game.rules.isTeams && seat % 2 == 0)
        seat = std::max(seat - 1, 1);
    return game.roster[seat].id;
}

} // namespace Varlo::Server
