/*
 * Answers the engine's messages in a robot's name. A table in reactionTo pairs a command name with
 * a handler and, for some, a test of whether the message concerns this robot; Robots asks it when
 * a message arrives and runs the handler later from a timer. Handlers therefore read the game as
 * it stands when they run, and answer through send. Cards, the end of a turn and the judging of
 * offers are passed on to RobotCards, RobotSteward and RobotTrader.
 */
#include "engine/robots/Robot.h"

#include "engine/robots/RobotCards.h"
#include "engine/robots/RobotSteward.h"
#include "engine/robots/RobotTrader.h"
#include "foundation/core/Texts.h"

namespace Varlo::Server {

namespace {

constexpr int RENT_WORTH_A_SHIELD = 100;
/// With more it has too much to lose at the roulette.
constexpr int DESPERATE_BELOW = 500;

// Declared without a body, since it is used inside decltype alone: it deduces the command type
// from a handler's signature.
template <class Command>
Command commandOf(void (Robot::*)(const Command&));

// Turns a member function into the plain function pointer that the table holds. The cast is
// unchecked, so a handler must take the type that really travels under its row's name, or Message
// itself.
template <auto handler>
void react(Robot& robot, const Message& command) {
    (robot.*handler)(static_cast<const decltype(commandOf(handler))&>(command));
}

} // namespace

Robot::Reaction Robot::reactionTo(int id, std::string_view name, const Message& command) {
    using Concerns = bool (*)(int id, const Message& command);
    struct Row {
        std::string_view name;
        Reaction reaction;
        Concerns concerns = nullptr;
    };
    static constexpr Row REACTIONS[] = {
        {Commands::CURRENT_PLR_TURN_RESPONSE, react<&Robot::onTurn>,
         [](int id, const Message& turn) { return turn.as<CurrentPlayerCmd>()->currentPlayerID == id; }},
        {Commands::PLAYER_BID_RESPONSE, react<&Robot::onBid>,
         [](int id, const Message& bid) { return bid.as<PlayerBidCmd>()->currentBidderID == id; }},
        {Commands::OFFER, react<&Robot::onOffer>,
         [](int id, const Message& offer) { return offer.as<OfferCmd>()->toPlayer == id; }},
        {Commands::BID_LAND_RESPONSE, react<&Robot::onBidRefused>,
         [](int, const Message& response) { return response.errorCode != ACCEPTED; }},
        {Commands::BUILD_RESPONSE, react<&Robot::onBuilt>,
         [](int, const Message& response) { return response.errorCode == ACCEPTED; }},
        {Commands::FINISH_TURN_PLEASE, react<&Robot::onFinish>},
        {Commands::BUY_AUCTION_RESPONSE, react<&Robot::onForSale>},
        {Commands::TORNADO_PLEASE, react<&Robot::onTornado>},
        {Commands::OLYMPICS_SELECT, react<&Robot::onOlympics>},
        {Commands::LIGHTING_SELECT, react<&Robot::onLighting>},
        {Commands::TRAP_BED_SELECT, react<&Robot::onTrapBed>},
        {Commands::WHEEL_PLEASE, react<&Robot::onWheel>},
        {Commands::SHOOT_PLEASE, react<&Robot::onRoulette>},
        {Commands::CHOOSE_DICE_PLEASE, react<&Robot::onChooseDice>},
    };
    const Row* row = std::ranges::find(REACTIONS, name, &Row::name);
    // The end test comes first, as an unknown name leaves no row to read; a row without a test
    // concerns whichever robot receives it.
    const bool reacts = row != std::end(REACTIONS) && (!row->concerns || row->concerns(id, command));
    return reacts ? row->reaction : nullptr;
}

void Robot::onTurn(const CurrentPlayerCmd& command) {
    trace("Robot ", id, " received current_player_turn. enableRoll:", command.enableRoll, " plrID==id ",
          command.currentPlayerID == id, " plrID: ", command.currentPlayerID);
    if (!command.enableRoll)
        return;
    // The jail card and the shield are requested before the roll or strategy card that moves the
    // robot, while they can still help.
    if (command.inJail && command.hasJailCard)
        send(JailEscapeRequestCmd("card"));
    const auto isCostly = [this](const Property& property) {
        return isOpponents(property) && rentAt(property.cell) >= RENT_WORTH_A_SHIELD;
    };
    if (self.hasImmunity && liesAhead(isCostly))
        send(ImmuneRequestCmd());
    if (const auto card = RobotCards(game, id).getAIStrategyCard())
        send(*card);
    else
        send(RollDicesRequestCmd());
}

void Robot::onFinish(const FinishTurnCmd&) {
    trace("Robot receives finish_round_please. Robot ", id);
    RobotSteward(game, id).finishTurn();
}

void Robot::onForSale(const BuyAuctionCmd& command) {
    const Property& lot = *game.estate.at(command.landID);
    // A price equal to its money is not below it: with 200 it bids 1 for a lot of 200 instead of
    // buying it.
    if (lot.price() < self.money && !lot.isGrey() && !game.rules.auctionMode)
        send(BuyLandRequestCmd());
    else if (self.money < 1)
        send(GiveLandRequestCmd(lot.cell));
    else
        send(BidLandRequestCmd(1, lot.cell));
}

int Robot::chooseBid(const Property& lot, int highestBid) const {
    const Properties props = owned();
    const bool isCritical = isLandCritical(lot, props);
    const bool isBargain = self.robotLevel == HARD_ROBOT && highestBid < lot.mortage;
    const bool considers = isCritical || isBargain || game.random.between(0, 2) < 2;
    const int worth =
        lot.isGrey() ? game.random.between(250, 400) : lot.mortage * (getNumNeighbourhoods(props) == 0 ? 3 : 2);
    // A lot of mortage 100 is worth 300 to a robot without a group, and 600 if it completes one;
    // with 500 in hand the cap is 500. Over a highest bid of 120 it draws from 121 to 500, and the
    // test below keeps that range from being empty.
    const int cap = std::min(isCritical ? 2 * worth : worth, self.money);
    return considers && highestBid < cap ? game.random.between(highestBid + 1, cap) : 0;
}

void Robot::onBid(const PlayerBidCmd&) {
    log("ROBOT: receives bid");
    // The auction may have moved on while the robot was thinking, so a late reaction must not bid.
    if (!game.prompt.awaits(id, Phase::Auction))
        return;
    const int cell = game.auction.landOnSale();
    const int bid = chooseBid(*game.estate.at(cell), game.auction.highestBid());
    log("ROBOT RECEIVED:player_bid: will bid: ", bid > 0, " price:", bid);
    if (bid > 0)
        send(BidLandRequestCmd(bid, cell));
    else
        send(GiveLandRequestCmd(cell));
}

// Whatever was wrong with its bid, the auction must not wait for it.
void Robot::onBidRefused(const Message& response) {
    log("bid_land_response:", response.errorCode);
    // Cell 0 stands for no lot on sale; then there is nothing to give up.
    if (const int cell = game.auction.landOnSale(); cell != 0) {
        log("##PREVENTING FREEZE. INVESTIGATE!!!");
        send(GiveLandRequestCmd(cell));
    }
}

void Robot::onOffer(const OfferCmd&) {
    // Judges the offer that is open now, not the one in the message, which may have been replaced
    // during the delay.
    if (const auto& offer = game.trade.offer(); offer && offer->toPlayer == id)
        send(TradeAnswerRequestCmd(RobotTrader(game, id).likes(*offer)));
}

void Robot::onTornado(const TornadoPlease& command) {
    const auto targets = keepIf<int>(command.lands, [this](int cell) { return isOpponents(*game.estate.at(cell)); });
    // Takes the highest cell number, not the highest rent; without an opponent's land it sends
    // nothing.
    if (!targets.empty())
        send(HitRequestCmd(std::ranges::max(targets)));
}

std::optional<int> Robot::dearestOfOpponents(const std::vector<int>& cells) const {
    return dearest(cells, [this](const Property& land) { return isOpponents(land); });
}

void Robot::onOlympics(const OlympicSelectCmd& command) {
    if (const auto cell = dearestOfOpponents(command.lands))
        send(OlympicsRequestCmd(*cell));
}

void Robot::onLighting(const LightingSelectCmd& command) {
    if (const auto cell = dearestOfOpponents(command.lands))
        send(LightingRequestCmd(*cell));
}

void Robot::onTrapBed(const TrapBedSelectCmd& command) {
    if (command.lands.empty())
        return trace("Robot is unable to trap/bed");
    send(TrapBedRequestCmd(pickOne(game.random, command.lands), command.isTrap));
}

void Robot::onWheel(const Message&) {
    send(WheelRequest(game.random.between(1, 100)));
}

void Robot::onRoulette(const Message&) {
    // The draw comes first, so a random number is used up even when the robot has 500 or more.
    const bool isShoot = timesInTen(4) && self.money < DESPERATE_BELOW;
    send(ShootRequest(isShoot, pickOne(game.random, std::array{"100000", "110000", "111000"})));
}

// It has the two taxes the wrong way round.
int Robot::costOfLanding(int steps) const {
    const int cell = ahead(self.placeIndex, steps);
    if (const Property* property = game.estate.at(cell))
        return isOpponents(*property) ? rentAt(cell) : 0;
    const std::string_view place = game.estate.board().getPropertyNameByIndex(cell);
    return place == "tax2" ? 200 : place == "tax1" ? 100 : 0;
}

void Robot::onChooseDice(const Message&) {
    const DicePair& dice = game.dice.last();
    const auto cost = [&](int diceIndex) { return costOfLanding(dice.stepsOf(diceIndex)); };
    // Equal costs go to the first in the list: with 50 for choice 3 and 0 for 2 and 1 it takes 2.
    // Robots of other levels take 3 without looking.
    send(ChooseDiceRequestCmd(self.robotLevel == HARD_ROBOT ? std::ranges::min({3, 2, 1}, {}, cost) : 3));
}

void Robot::onBuilt(const Message&) {
    send(ChatRoomRequestCmd("***" + Texts::get("just build house") + "***"));
}

} // namespace Varlo::Server
