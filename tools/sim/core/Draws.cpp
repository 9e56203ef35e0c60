/*
 * Draws the setup of a game, and requests and senders meant to disturb one. Every choice comes
 * from the generator passed in, so the same seed gives the same game. Adding, removing or
 * reordering a draw therefore changes what all later draws of a seed give. The hostile draws also
 * read the current game state, to hit on players, places and cards that are in play.
 */
#include "sim/core/Draws.h"

#include "engine/Lists.h"

#include <climits>

namespace Sim {

namespace {

RoomRules drawRules(Platform::Random& random) {
    const auto oneIn = [&](int count) { return random.Next(count) == 0; };
    // Braces evaluate their members in the order written, which keeps the draws in a fixed order.
    // The lowest capital goal, 500 * 6 = 3000, lies above the highest start money drawn below, 500
    // * 5 = 2500.
    return {.receiveRentInJail = oneIn(2),
            .profitFreeParking = oneIn(2),
            .preboughtLands = oneIn(3),
            .fastMode = oneIn(3),
            .speedDice = oneIn(2),
            .auctionMode = oneIn(4),
            .strategyCards = oneIn(2),
            .capitalWin = oneIn(4) ? 500 * random.between(6, 16) : 0,
            .rentalWin = oneIn(4) ? 500 * random.between(1, 10) : 0,
            .isTeams = oneIn(2)};
}

class Mischief {
public:
    Mischief(Platform::Random& random, const GameState& game) : m_random(random), m_game(game) {}

    Move move() {
        switch (m_random.Next(24)) {
        case 0: return RollDicesRequestCmd();
        case 1: return ChooseDiceRequestCmd(m_random.between(-2, 5));
        // Giving up is legal, and would end most games early.
        case 2: return CompleteRoundRequestCmd(m_random.Next(50) != 0);
        // A quote, a brace and a line break, which would end a JSON string early if they were not
        // escaped.
        case 3: return ChatRoomRequestCmd("\"}\n");
        case 4: return BuyLandRequestCmd();
        case 5: return BuildRequestCmd(cell());
        case 6: return SellRequestCmd(cell());
        case 7: return MortageRequestCmd(cell(), flag());
        case 8: return JailEscapeRequestCmd(pickOne(m_random, std::array{"pay", "card", "free", ""}));
        case 9: return TravelRequestCmd(cell());
        case 10: return BidLandRequestCmd{amount(), cell()};
        case 11: return GiveLandRequestCmd(cell());
        case 12: return TradeOfferRequestCmd{playerID(), amount(), amount(), cells(), cells()};
        case 13: return TradeAnswerRequestCmd(flag());
        case 14: return WheelRequest(amount());
        case 15:
            return ShootRequest{flag(), pickOne(m_random, std::array{"", "000000", "111111", "1111111", "10000x"})};
        case 16: return HitRequestCmd(cell());
        case 17: return OlympicsRequestCmd(cell());
        case 18: return LightingRequestCmd(cell());
        case 19: return TrapBedRequestCmd{cell(), flag()};
        case 20: return ImmuneRequestCmd();
        case 21: return PlayStrategyCardRequestCmd{cardID(), flag() ? cell() : playerID()};
        // This case and the next draw a whole move but keep just its name, and pair it with no
        // data or with data of another type. The call can land here again, but 22 of the 24 cases
        // end it.
        case 22: return {move().name, nullptr};
        default: return {move().name, share(JokeRequestCmd())};
        }
    }

private:
    bool flag() { return m_random.Next(2) == 0; }
    int extreme() { return pickOne(m_random, std::array{INT_MIN, -1, 0, INT_MAX}); }
    // Half of the amounts are 0, one in eight is extreme and the rest are ordinary.
    int amount() { return flag() ? 0 : m_random.Next(4) == 0 ? extreme() : m_random.between(-50, 400); }
    int playerID() { return m_random.Next(8) == 0 ? extreme() : pickOne(m_random, m_game.players).id; }

    int cell() {
        switch (m_random.Next(8)) {
        case 0: return extreme();
        // Aims at the land under auction, which a random cell would seldom hit.
        case 1: return m_game.biddingForLandID;
        case 2: return m_game.player(m_game.currentPlayerID)->customData.placeIndex;
        default: return m_random.between(0, 66);
        }
    }

    std::vector<int> cells() {
        std::vector<int> list(flag() ? 0 : m_random.between(1, 2));
        std::ranges::generate(list, [this] { return cell(); });
        return list;
    }

    std::string cardID() {
        const auto& hand = m_game.player(m_game.currentPlayerID)->customData.strategyCards;
        // The hand has to be tested first, as there is nothing to pick from an empty one.
        if (!hand.empty() && flag())
            return pickOne(m_random, hand);
        return flag() ? "no_such_card" : std::string(pickOne(m_random, STRATEGY_CARDS).id);
    }

    Platform::Random& m_random;
    const GameState& m_game;
};

} // namespace

Setup plainSetup() {
    // As many robots as players, so no seat is left for a person.
    return {.options = {.isPassToPlayer = true, .numPlayers = 4, .numRobots = 4, .startMoney = 1500}};
}

Setup drawSetup(Platform::Random& random) {
    enum Mode { SOLO, PASS_AND_PLAY, WIFI };
    const int mode = random.between(SOLO, WIFI);
    Setup setup;
    GameOptions& options = setup.options;
    options.isPassToPlayer = mode == PASS_AND_PLAY;
    options.isBluetooth = mode == WIFI;
    options.numPlayers = random.between(MIN_PLAYERS, MAX_PLAYERS);
    // Next() stays below the number of players, so at least one person is at the table in each
    // mode.
    options.numRobots = mode == SOLO ? options.numPlayers - 1 : random.Next(options.numPlayers);
    options.startMoney = 500 * random.between(1, 5);
    options.gameType = Board::maps()[random.Next(static_cast<int>(Board::maps().size()))].name();
    options.rules = drawRules(random);
    for (int robot = 0; robot < options.numRobots; ++robot)
        setup.robotLevels.push_back(random.between(EASY_ROBOT, HARD_ROBOT));
    // The host gets PLAYER_ID itself and the guests get offsets 1, 4, 9 and so on, so the ids have
    // gaps and do not follow the seats.
    for (int person = 0; mode == WIFI && person < options.numPlayers - options.numRobots; ++person)
        setup.devices.push_back({.playerID = SinglePlayerServer::PLAYER_ID + person * person, .name = "Guest"});
    return setup;
}

Move drawHostileMove(Platform::Random& random, const GameState& game) {
    return Mischief(random, game).move();
}

int drawHostileSender(Platform::Random& random, const GameState& game) {
    // The current player can also come up in the second draw: among four players it is chosen 5
    // times in 8.
    const int id = random.Next(2) == 0 ? game.currentPlayerID : pickOne(random, game.players).id;
    return isRobot(id) ? pickOne(random, std::array{0, 1, 777, -777, INT_MIN}) : id;
}

} // namespace Sim
