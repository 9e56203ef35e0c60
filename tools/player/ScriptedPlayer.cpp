/*
 * Turns the commands sent to one device into requests. A command first passes through receive,
 * which hands answers and choices to their own handlers and lets the others update what is known
 * of money, land and rules before they may set a task. Where something is to be done, thinkAfter
 * puts a single thought on the clock; when it fires, act asks decide for a move, sets the next
 * thought and sends the move. The private methods take no lock themselves, except act: they count
 * on receive, takeSeat or act holding the mutex.
 */
#include "player/ScriptedPlayer.h"

#include "foundation/core/Utils.h"

namespace Sim {

namespace {

constexpr int MAX_TRIES = 60;
constexpr int LONGEST_THOUGHT = 1500;

// The number starts at the fifth character: a key such as "cell15" would give 15. A key shorter
// than four characters makes substr throw.
int cellOf(const std::string& placeKey) {
    return Utils::parseInt(std::string_view(placeKey).substr(4));
}

} // namespace

ScriptedPlayer::ScriptedPlayer(int seat, Platform::Clock& clock, Platform::Random& random, Send send)
    : m_clock(clock), m_random(random), m_send(std::move(send)), m_seat(seat) {}

ScriptedPlayer::~ScriptedPlayer() {
    // The pending task holds this object's address, so it must not outlive it.
    m_clock.cancel(m_thought);
}

void ScriptedPlayer::receive(std::string_view name, const MessagePtr& message) {
    const std::lock_guard lock(m_mutex);
    if (name.ends_with("_response"))
        return noteAnswer(name, *message);
    if (name.ends_with("_select") || name == Commands::TORNADO_PLEASE)
        return noteChoice(*message);
    learn(message);
    notePrompt(name, *message);
}

void ScriptedPlayer::takeSeat(int seat) {
    const std::lock_guard lock(m_mutex);
    m_seat = seat;
    thinkAfter(0);
}

// Money and properties are kept as shared pointers that own the message and point to the command
// inside it, so the lists are not copied. The end of a trade can only lift the debt, once the
// money is no longer negative; it never creates one.
void ScriptedPlayer::learn(const MessagePtr& message) {
    if (const auto* options = message->as<PlayOptionsCmd>())
        m_options = *options;
    else if (const auto* money = message->as<UpdateMoneyCmd>())
        m_money = {message, money};
    else if (const auto* properties = message->as<UpdatePropertiesCmd>())
        m_properties = {message, properties};
    else if (const auto* roll = message->as<PlayerRolledCmd>())
        m_rolledDouble = roll->dice1Value == roll->dice2Value;
    else if (const auto* hand = message->as<StrategyPlayOptions>())
        m_hand = hand->cards;
    else if (const auto* start = message->as<StartCmd>())
        m_rules = *start;
    else if (message->as<TradeOverCmd>())
        m_mustPayDebt = m_mustPayDebt && this->money(m_currentID) < 0;
}

void ScriptedPlayer::notePrompt(std::string_view name, const Message& message) {
    if (name == Commands::CURRENT_PLR_TURN_RESPONSE) {
        m_turn = *message.as<CurrentPlayerCmd>();
        m_currentID = m_turn.currentPlayerID;
        m_rolledDouble = m_mustPayDebt = m_offerOut = false;
        m_hand.clear();
        assign(m_turn.enableRoll ? Task::Roll : Task::None, m_currentID, message);
    } else if (name == Commands::FINISH_TURN_PLEASE) {
        m_mustPayDebt = !message.as<FinishTurnCmd>()->canEnd;
        assign(Task::Finish, m_currentID, message);
    } else if (name == Commands::BUY_AUCTION_RESPONSE) {
        m_landOnSale = message.as<BuyAuctionCmd>()->landID;
        m_highestBid = 0;
        assign(Task::Buy, m_currentID, message);
    } else if (name == Commands::PLAYER_BID_RESPONSE) {
        const PlayerBidCmd& bid = *message.as<PlayerBidCmd>();
        m_landOnSale = bid.landID;
        // A negative bid names no price, so the last one stands: 40 followed by -1 stays 40.
        m_highestBid = bid.bid >= 0 ? bid.bid : m_highestBid;
        assign(Task::Bid, bid.currentBidderID, message);
    } else if (name == Commands::CHOOSE_DICE_PLEASE) {
        assign(Task::ChooseDie, m_currentID, message);
    } else if (name == Commands::WHEEL_PLEASE) {
        assign(Task::Spin, m_currentID, message);
    } else if (name == Commands::SHOOT_PLEASE) {
        assign(Task::Shoot, m_currentID, message);
    } else if (name == Commands::OFFER) {
        m_offeredSeat = message.as<OfferCmd>()->toPlayer;
        thinkAfter(0);
    }
}

// The request is made now but waits in m_choice; decide sends it only while this seat is the
// current player.
void ScriptedPlayer::noteChoice(const Message& message) {
    if (const auto* tornado = message.as<TornadoPlease>())
        m_choice = HitRequestCmd(pick(tornado->lands));
    else if (const auto* olympics = message.as<OlympicSelectCmd>(); olympics && !olympics->lands.empty())
        m_choice = OlympicsRequestCmd(pick(olympics->lands));
    else if (const auto* lighting = message.as<LightingSelectCmd>(); lighting && !lighting->lands.empty())
        m_choice = LightingRequestCmd(pick(lighting->lands));
    else if (const auto* trapBed = message.as<TrapBedSelectCmd>())
        m_choice = TrapBedRequestCmd(pick(trapBed->lands), trapBed->isTrap);
    thinkAfter(message.timeout);
}

void ScriptedPlayer::noteAnswer(std::string_view name, const Message& message) {
    // As on the board: selling or mortgaging one's way out of debt brings back the roll that a double had earned.
    const bool raisedCash = name == Commands::SELL_RESPONSE || name == Commands::MORTAGE_RESPONSE;
    if (raisedCash && m_task == Task::Finish && m_mustPayDebt && money(m_currentID) >= 0) {
        m_mustPayDebt = false;
        // The exchange uses the double up, so that it brings back one roll and no more.
        if (std::exchange(m_rolledDouble, false))
            assign(Task::Roll, m_currentID, message);
    }
    // The offer has been answered or refused: the turn goes on.
    if (name == Commands::OFFER_RESPONSE || (name == Commands::OFFER_TRADE_RESPONSE && message.errorCode != 0)) {
        m_offerOut = false;
        thinkAfter(0);
    }
    // A guest who came back in mid-auction may not know the price.
    constexpr int BID_TOO_LOW = 7;
    if (name == Commands::BID_LAND_RESPONSE && message.errorCode == BID_TOO_LOW && m_task == Task::None) {
        // With the price set to all the seat's money, any bid it works out is too high: 500 gives
        // at least 501, so bidOrFold gives up the land.
        m_highestBid = money(m_taskSeat);
        assign(Task::Bid, m_taskSeat, message);
    }
}

void ScriptedPlayer::assign(Task task, int seat, const Message& prompt) {
    // Where a timer acts for those who do not answer, it sometimes lets it. At the wheel and the roulette the timer can
    // only cut the turn short, which the rules count as a fault.
    const bool hasCleanTimeOut = task != Task::Spin && task != Task::Shoot;
    const bool looksAway = m_rules.timeToThink > 0 && chance(2) && hasCleanTimeOut;
    m_task = looksAway ? Task::None : task;
    m_taskSeat = seat;
    m_triesLeft = MAX_TRIES;
    // For another seat the task is only stored; takeSeat starts the thought when the device is
    // handed over.
    if (seat == m_seat)
        thinkAfter(prompt.timeout);
}

// One thought is pending at a time, and m_readyAt only moves forward. A timeout of 3000 at time
// 10000 sets it to 13000; a call with no delay at 11000 leaves it there, and the new thought falls
// between 13001 and 14500.
void ScriptedPlayer::thinkAfter(int delay) {
    m_readyAt = std::max(m_readyAt, m_clock.now() + Platform::Milliseconds(delay));
    m_clock.cancel(m_thought);
    const Platform::Milliseconds thought(m_random.between(1, LONGEST_THOUGHT));
    m_thought = m_clock.schedule(m_readyAt - m_clock.now() + thought, [this] { act(); });
}

void ScriptedPlayer::act() {
    std::unique_lock lock(m_mutex);
    const int seat = m_seat;
    const std::optional<Move> move = decide();
    if (!move)
        return;
    // The next thought is set before the move goes out, so that a refused move or one on the side
    // is followed by another try. The chain ends when decide finds nothing to do.
    thinkAfter(0);
    // If sending leads back into receive, one thread would lock the mutex twice; hence the
    // release, and the seat copied beforehand.
    lock.unlock();
    m_send(seat, *move);
}

int ScriptedPlayer::money(int playerID) const {
    const auto row = std::ranges::find(m_money->players, playerID, &PlayerMoneyCmd::playerID);
    return row == m_money->players.end() ? m_rules.startMoney : row->wholeMoney();
}

std::optional<Move> ScriptedPlayer::decide() {
    // An offer comes first, as it may need an answer outside the seat's own turn and whatever its
    // task.
    if (m_offeredSeat == m_seat) {
        m_offeredSeat = 0;
        return TradeAnswerRequestCmd(chance(50));
    }
    // As on the board, whose trade panel waits for the answer.
    if (m_offerOut)
        return std::nullopt;
    if (m_choice && m_seat == m_currentID)
        return std::exchange(m_choice, std::nullopt);
    if (m_task == Task::None || m_taskSeat != m_seat)
        return std::nullopt;

    // Each pass with a task costs a try, whether or not a side move comes of it. After 60 the task
    // itself is done without further asides.
    if (m_triesLeft-- > 0) {
        const bool isBroke = m_task == Task::Finish && money(m_seat) < 0;
        if (auto aside = isBroke ? raiseCash() : m_seat == m_currentID ? manageProperties() : std::nullopt)
            return aside;
        if (auto aside = m_task == Task::Roll ? beforeRoll() : std::nullopt)
            return aside;
    }
    return doTask();
}

std::optional<Move> ScriptedPlayer::doTask() {
    static const std::array CYLINDERS{"100000", "010010", "101010", "111100", "111110"};
    // The task is cleared before it is carried out, so that one prompt gets one answer.
    switch (std::exchange(m_task, Task::None)) {
    case Task::Roll: return RollDicesRequestCmd();
    case Task::ChooseDie: return ChooseDiceRequestCmd(m_random.between(1, 3));
    case Task::Buy: return buyOrAuction();
    case Task::Bid: return bidOrFold();
    case Task::Spin: return WheelRequest(m_random.between(1, 100));
    case Task::Shoot: return ShootRequest(chance(15), pick(CYLINDERS));
    case Task::Finish: return CompleteRoundRequestCmd(money(m_seat) >= 0);
    case Task::None: break;
    }
    return std::nullopt;
}

std::optional<Move> ScriptedPlayer::beforeRoll() {
    // The first look clears the jail flag, so a way out is considered once a turn; a miss goes on
    // to the other choices and the roll.
    if (std::exchange(m_turn.inJail, false) && chance(60))
        return JailEscapeRequestCmd(m_turn.hasJailCard ? "card" : "pay");
    if (chance(5))
        return ImmuneRequestCmd();
    if (m_hand.empty() || !chance(10))
        return std::nullopt;
    const StrategyCardCmd card = pick(m_hand);
    if (!card.canUse)
        return std::nullopt;
    // A card takes the place of the roll until a new prompt comes, whereas the requests above
    // leave the roll to follow.
    m_task = Task::None;
    return PlayStrategyCardRequestCmd(card.id, card.options.empty() ? 0 : pick(card.options));
}

std::optional<Move> ScriptedPlayer::manageProperties() {
    if (m_options.canBuild && money(m_seat) > 400 && chance(70))
        return BuildRequestCmd(cellOf(pick(m_options.buildOnLands)));
    if (m_options.canUnmortage && money(m_seat) > 600 && chance(40))
        return MortageRequestCmd(cellOf(pick(m_options.unmortageAvailableLands)), false);
    if (m_options.canTravel && chance(30))
        return TravelRequestCmd(cellOf(pick(m_options.travelAvailableLands)));
    return chance(4) ? makeOffer() : chance(1) ? raiseCash() : std::nullopt;
}

std::optional<Move> ScriptedPlayer::raiseCash() {
    if (m_task == Task::Finish && m_mustPayDebt && m_hand.size() == 1 && m_hand[0].id == "blue_avoidbankruptcy")
        return PlayStrategyCardRequestCmd(std::exchange(m_hand, {})[0].id, 0);
    if (m_options.canMortage)
        return MortageRequestCmd(cellOf(pick(m_options.mortageAvailableLands)), true);
    if (m_options.canSell)
        return SellRequestCmd(cellOf(pick(m_options.sellOnLands)));
    return std::nullopt;
}

std::optional<Move> ScriptedPlayer::makeOffer() {
    const auto& owners = m_properties->players;
    const PlayerPropertiesCmd& other = pick(owners);
    if (other.playerID == m_seat || other.properties.empty())
        return std::nullopt;
    const auto& own = std::ranges::find(owners, m_seat, &PlayerPropertiesCmd::playerID)->properties;
    std::vector<int> give;
    if (!own.empty() && chance(50))
        give.push_back(cellOf(pick(own).id));
    // The clamp keeps the upper end from 0 to 700: money of -50 gives 0 and 2000 gives 700.
    const int pay = m_random.between(0, std::clamp(money(m_seat), 0, 700));
    m_offerOut = true;
    return TradeOfferRequestCmd(other.playerID, pay, 0, give, {cellOf(pick(other.properties).id)});
}

Move ScriptedPlayer::buyOrAuction() {
    const auto& unsold = m_properties->bankProperties;
    const auto lot = std::ranges::find_if(unsold, [this](const auto& row) { return cellOf(row.id) == m_landOnSale; });
    const bool isForSale = lot != unsold.end() && lot->colorID != "grey" && !m_rules.auctionMode;
    if (isForSale && 2 * lot->mortage <= money(m_seat) && chance(80))
        return BuyLandRequestCmd();
    return bidOrFold();
}

Move ScriptedPlayer::bidOrFold() {
    // After 40 the bid is 41 to 120; one above the seat's money is never sent.
    const int bid = m_highestBid + m_random.between(1, 80);
    if (bid <= money(m_seat) && chance(60))
        return BidLandRequestCmd(bid, m_landOnSale);
    return GiveLandRequestCmd(m_landOnSale);
}

} // namespace Sim
