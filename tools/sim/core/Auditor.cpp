/*
 * Checks that each change of money in a game has a known cause. hear() gathers payments and
 * excuses from the commands of one step, then audit() holds them and the recorded state before the
 * step against the game as it is now. audit() ends by recording the new state and clearing the
 * step, so open() has to run before the first audit, and the commands of a step have to be heard
 * before its audit. A spinning wheel and a changed house price last longer than a step and are
 * kept apart from it.
 */
#include "sim/core/Auditor.h"

#include "engine/rules/Game.h"

#include <cmath>

namespace Sim {

// The bank has no purse, so its side is left out. A negative amount turns the direction round: a
// trade where the offerer pays 50 and gets 120 is a transfer of -70, which books +70 for the
// offerer and -70 for the other.
void Auditor::transfer(int fromID, int toID, int amount) {
    if (fromID != BANK)
        m_step.payments.emplace_back(fromID, -amount);
    if (toID != BANK)
        m_step.payments.emplace_back(toID, amount);
}

void Auditor::hear(std::string_view name, const MessagePtr& message) {
    if (name == Commands::UPDATE_MONEY_RESPONSE) {
        m_step.announced = std::static_pointer_cast<const UpdateMoneyCmd>(message);
    } else if (name == Commands::PAY_RENT_RESPONSE) {
        const auto& rent = *message->as<PayRentCmd>();
        transfer(rent.loserID, rent.winnerID, rent.rent);
    } else if (name == Commands::PLAYER_OWNED_LAND_RESPONSE) {
        const auto& sale = *message->as<PlayerOwnedLandCmd>();
        transfer(sale.playerID, BANK, sale.price);
    } else if (name == Commands::TRADE_OVER_RESPONSE) {
        const auto& trade = *message->as<TradeOverCmd>();
        transfer(trade.offererID, trade.offeredID, trade.offererPay - trade.offeredPay);
    } else if (name == Commands::CHANCE_RESPONSE) {
        hearCard(message->as<PlayerChanceCardCmd>()->cardID);
    } else if (name == Commands::CHEST_RESPONSE) {
        hearCard(message->as<PlayerChestCardCmd>()->cardID);
    } else if (name == Commands::STRATEGY_CARD_PLAYED) {
        hearCard(message->as<StrategyCardPlayedCmd>()->cardID);
    } else if (name == Commands::PLAYER_WHEELED) {
        // Kept outside m_step, because the spin may take effect in a later step and the step is
        // cleared after each audit.
        m_isWheelSpinning = true;
    } else if (name == Commands::PLAYER_SHOOTED) {
        m_step.isLuck = true;
    } else if (name == Commands::TORNADO) {
        m_step.propertiesChangeForFree = true;
    } else if (name == Commands::PLAYER_BANKRUPCY_RESPONSE) {
        // The current player's purse and the buildings are excused, but touchesOthers is not set
        // here: what the others gain still needs a payment.
        m_step.isLuck = m_step.propertiesChangeForFree = true;
    } else if (name == Commands::GAME_OVER_RESPONSE) {
        ++m_numGameOvers;
        m_ranking = message->as<GameOverCmd>()->gameOverOrder;
    }
}

void Auditor::hearCard(const std::string& cardID) {
    static constexpr std::string_view SHARED[] = {"chance_payeach50", "commchest_bdby10", "purple_steal",
                                                  "purple_100_per_house"};
    m_step.isLuck = true;
    m_step.touchesOthers = contains(SHARED, cardID);
    // The new price holds for later steps too, until another such card or open() changes it.
    if (cardID.starts_with("green_house_upgrade"))
        m_housePricePercent = cardID.ends_with("minus50") ? 50 : 150;
}

void Auditor::open(const Game& game) {
    m_housePricePercent = 100;
    m_isWheelSpinning = false;
    turnPage(game);
}

std::string Auditor::audit(const Game& game) {
    // The spin excuses a step only if the game was already under way when that step began. The
    // flag then stays up for as long as the phase remains UnderWay.
    if (m_isWheelSpinning && m_books.wasMoving) {
        m_step.isLuck = m_step.touchesOthers = m_step.propertiesChangeForFree = true;
        m_isWheelSpinning = game.prompt.is(Phase::UnderWay);
    }
    std::string problem = auditMoney(game) + auditOwners(game) + auditJail(game) + auditEnd(game);
    // Has to follow the checks, which still need the books of the step before.
    turnPage(game);
    return problem;
}

void Auditor::bookBuildings(const Game& game) {
    for (std::size_t i = 0; i < m_books.holdings.size(); ++i) {
        const Property& now = game.estate.all()[i];
        const Holding& before = m_books.holdings[i];
        // Selling gives back half the house cost, whatever a card did to the price. With a house
        // cost of 50 at 150 percent, two new houses cost 2 * 75 = 150. One house sold makes built
        // -1 and the amount -25, so the owner is booked +25.
        if (const int built = now.level() - before.level; built != 0)
            transfer(now.ownerID, BANK, built * (now.houseCost * (built > 0 ? m_housePricePercent : 50) / 100));
        if (now.isMortaged && !before.isMortaged)
            transfer(BANK, now.ownerID, now.mortage);
        // Lifting a mortgage costs a tenth more. In the default rounding mode a half goes to the
        // even number: 75 gives 82.5 and is booked as 82.
        if (!now.isMortaged && before.isMortaged)
            transfer(now.ownerID, BANK, static_cast<int>(std::nearbyint(now.mortage * 11 / 10.0)));
    }
}

// The start bonus, the taxes, the parking money and the jail fee have no command of their own.
bool Auditor::isOwnChangeExplained(const Game& game, int change) const {
    if (m_step.isLuck || change == 0)
        return true;
    if (m_books.wasInJail && change == -JAIL_FEE && !game.roster.getPlrData(m_books.currentID).inJail())
        return true;
    const std::string& place = game.estate.board().layout()[m_books.cell];
    const int tax = place == "tax1" ? 200 : place == "tax2" ? 100 : 0;
    // What the pot lost since the books were opened, so a player who empties it has that much
    // explained.
    const int parking = place == "parking" ? m_books.parkingMoney - game.landing.freeParkingMoney() : 0;
    const auto isBonus = [](int amount) { return amount == 0 || amount == 100 || amount == 200; };
    // Tax and start bonus can fall in one step: on "tax1" a change of -100 is -200 and a bonus of
    // 100. The second test accepts a bonus alone, without the tax or the pot.
    return m_books.wasMoving && (isBonus(change + tax - parking) || isBonus(change));
}

std::string Auditor::auditMoney(const Game& game) {
    if (!m_step.propertiesChangeForFree)
        bookBuildings(game);
    int seat = 0;
    for (const ServerPlayer& player : game.roster) {
        const int money = player.customData.money;
        const int before = m_books.purses.at(player.id);
        // With no announcement in the step the old sum counts as shown, so money that moves
        // unannounced is a problem. The announced players are read in roster order.
        const int shown = m_step.announced ? m_step.announced->players[seat++].wholeMoney() : before;
        if (shown != money)
            return joined("player ", player.id, " has ", money, " but is shown ", shown);

        // Takes off what is already booked, for the player or a teammate. What remains must be
        // zero, unless a rule or a card excuses it.
        int change = money - before;
        for (const auto& [playerID, amount] : m_step.payments)
            change -= game.roster.isSameTeam(playerID, player.id) ? amount : 0;
        const bool isCurrent = game.roster.isSameTeam(player.id, m_books.currentID);
        if (isCurrent ? !isOwnChangeExplained(game, change) : change != 0 && !m_step.touchesOthers)
            return joined("no rule explains ", change, " in the purse of player ", player.id);
    }
    return "";
}

std::string Auditor::auditOwners(const Game& game) const {
    for (const Property& property : game.estate.all()) {
        const bool isSound = property.ownerID == BANK ? property.level() == 0 && !property.isMortaged
                                                      : game.turn.isInPlay(property.ownerID);
        if (!isSound || property.numHouses < 0 || property.numHouses > MAX_HOUSES)
            return joined(property.id, " of owner ", property.ownerID, " is at level ", property.level());
    }
    return "";
}

// Checks one direction only: a player may stand on the jail cell without being in jail.
std::string Auditor::auditJail(const Game& game) const {
    for (const ServerPlayer& player : game.roster)
        if (player.customData.inJail() && player.customData.placeIndex != JAIL_CELL)
            return joined("player ", player.id, " is in jail on place ", player.customData.placeIndex);
    return "";
}

std::string Auditor::auditEnd(const Game& game) const {
    // The command and the phase have to come in the same step, and the command only once in the
    // life of this auditor.
    if (m_numGameOvers != (game.prompt.is(Phase::Over) ? 1 : 0))
        return joined(m_numGameOvers, " game_over commands in phase ", static_cast<int>(game.prompt.phase()));
    if (m_numGameOvers == 1 && (std::ssize(m_ranking) != game.roster.size() || !allDifferent(m_ranking)))
        return "the final table does not list each player once";
    return "";
}

void Auditor::turnPage(const Game& game) {
    for (const ServerPlayer& player : game.roster)
        m_books.purses[player.id] = player.customData.money;
    m_books.holdings.clear();
    for (const Property& property : game.estate.all())
        m_books.holdings.push_back({property.level(), property.isMortaged});
    m_books.parkingMoney = game.landing.freeParkingMoney();
    // The next step is judged by whose turn it was at its start, even if the turn passes on within
    // it.
    m_books.currentID = game.turn.currentPlayerID();
    const PlrData& current = game.roster.getPlrData(m_books.currentID);
    m_books.cell = current.placeIndex;
    m_books.wasInJail = current.inJail();
    m_books.wasMoving = game.prompt.is(Phase::UnderWay);
    m_step = {};
}

} // namespace Sim
