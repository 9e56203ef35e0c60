/*
 * Draws chance and community cards and carries out their effects. A draw announces the card to all
 * players, then apply() looks its id up in CARDS and branches on the effect found there. Effects
 * on money and the cards a player keeps are settled here and end with the finish-turn command,
 * while moves and marks are handed over to game.moves and game.marks. The decks are plain lists of
 * ids whose order is the only state kept between draws.
 */
#include "engine/rules/Cards.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

// Each effect has a branch in the switch of apply(). One added without a branch would do nothing
// but finish the turn.
enum Effect {
    CASH,
    PAY_EACH,
    COLLECT_FROM_EACH,
    REPAIRS,
    TO_JAIL,
    TO_START,
    PAST_START,
    TO_LAND,
    TO_FIRST_STATION,
    TO_NEXT_STATION,
    TO_FREE_LAND,
    BACK_THREE,
    JAIL_CARD,
    IMMUNITY,
    TORNADO,
    OLYMPICS,
    LIGHTNING,
    TRAP,
    BED,
};

// The effect decides how amount is read: for CASH it is signed and a negative sum is paid, for
// PAY_EACH and COLLECT_FROM_EACH it is the sum per player, and for REPAIRS the price per house.
// perHotel matters only to REPAIRS, land only to TO_LAND.
struct Card {
    std::string_view id;
    Effect effect;
    int amount = 0;
    int perHotel = 0;
    std::string_view land{};
};

// The ids are kept for peers and saved games. The amounts and lands they name are out of date.
// clang-format off
constexpr Card CARDS[] = {
    {"chance_speedticket15",     CASH, -50},
    {"chance_mortage50",         CASH,  50},
    {"chance_devident50",        CASH,  50},
    {"chance_payeach50",         PAY_EACH, 50},
    {"chance_propertyrep25x100", REPAIRS, 25, 100},
    {"chance_gotojail",          TO_JAIL},
    {"chance_gotostart",         TO_START},
    {"chance_gotored2",          TO_LAND, 0, 0, "red2"},
    {"chance_gotopink3",         TO_LAND, 0, 0, "yellow3"},
    {"chance_gotogreen3",        TO_LAND, 0, 0, "blue1"},
    {"chance_gototrain1",        TO_FIRST_STATION},
    {"chance_gotonextstation",   TO_NEXT_STATION},
    {"chance_gotofirstunowned",  TO_FREE_LAND},
    {"chance_gotoback3",         BACK_THREE},
    {"chance_jailbreak",         JAIL_CARD},
    {"chance_immunity",          IMMUNITY},
    {"chance_tornado",           TORNADO},
    {"chance_olympic",           OLYMPICS},
    {"chance_lightning",         LIGHTNING},
    {"chance_trap",              TRAP},
    {"chance_bed",               BED},

    {"commchest_fee25",          CASH,   75},
    {"commchest_bankerr200",     CASH,  200},
    {"commchest_inherit100",     CASH,  100},
    {"commchest_payment100",     CASH,  100},
    {"commchest_taxreturn20",    CASH,   50},
    {"commchest_lifeins100",     CASH,  100},
    {"commchest_doctorfee50",    CASH,  -50},
    {"commchest_hospital100",    CASH, -100},
    {"commchest_school50",       CASH,  -50},
    {"commchest_stocks50",       CASH,   50},
    {"commchest_beautiful10",    CASH,   80},
    {"commchest_bdby10",         COLLECT_FROM_EACH, 30},
    {"commchest_strrep40x115",   REPAIRS, 40, 115},
    {"commchest_gotojail",       TO_JAIL},
    {"commchest_gotostart200",   PAST_START},
};
// clang-format on

std::string draw(std::vector<std::string>& deck) {
    // The card drawn is the one at the back after the shift, and it stays in the deck. The deck
    // must not be empty, since back() needs an element.
    deck = Utils::shift(std::move(deck));
    return deck.back();
}

} // namespace

// Both decks start in the fixed order of the base lists and stay so until shuffle() or restore()
// is called.
Cards::Cards(Game& game)
    : Rule(game), m_chanceCards(BASE_CHANCE_CARDS.begin(), BASE_CHANCE_CARDS.end()),
      m_communityCards(BASE_COMMUNITY_CARDS.begin(), BASE_COMMUNITY_CARDS.end()) {}

void Cards::shuffle() {
    // Both shuffles draw on the same random source, so swapping them would give other decks for
    // the same sequence of numbers.
    Utils::Shuffle(game.random, m_communityCards);
    Utils::Shuffle(game.random, m_chanceCards);
}

void Cards::drawChance() {
    const std::string cardID = draw(m_chanceCards);
    sendToAll(Commands::CHANCE_RESPONSE, PlayerChanceCardCmd(currentID(), cardID));
    apply(cardID);
}

void Cards::drawCommunity() {
    const std::string cardID = draw(m_communityCards);
    sendToAll(Commands::CHEST_RESPONSE, PlayerChestCardCmd(currentID(), cardID));
    apply(cardID);
}

void Cards::apply(const std::string& cardID) {
    log("[INFO] player chest card:", cardID, " plr:", currentID());
    const Card* card = std::ranges::find(CARDS, cardID, &Card::id);
    // An id without an entry still finishes the turn, which would otherwise be left open.
    if (card == std::end(CARDS))
        return game.turn.sendFinishTurnCmd(SEE_CARD_TIMEOUT);

    switch (card->effect) {
    case CASH: return cardMoneyTransfer(card->amount, SEE_CARD_TIMEOUT);
    // repairs() returns what is owed as a positive sum, so it is negated to become a payment.
    case REPAIRS: return cardMoneyTransfer(-repairs(card->amount, card->perHotel), SEE_CARD_TIMEOUT);
    case PAY_EACH: return payEachPlayer(card->amount);
    case COLLECT_FROM_EACH: return collectFromEachSeat(card->amount);
    case TO_JAIL: return game.moves.cardToJail();
    case TO_START: return game.moves.cardToStart(true);
    case PAST_START: return game.moves.cardToStart(false);
    case TO_LAND: return game.moves.cardToLand(card->land);
    case TO_FIRST_STATION: return game.moves.cardToFirstStation();
    case TO_NEXT_STATION: return game.moves.cardToNextStation();
    case TO_FREE_LAND: return game.moves.cardToFreeLand();
    case BACK_THREE: return game.moves.goBackThree(SEE_CARD_TIMEOUT);
    case TORNADO: return game.marks.offerTornado();
    case OLYMPICS: return game.marks.offerOlympics();
    case LIGHTNING: return game.marks.offerLighting();
    case TRAP: return game.marks.offerTrapBed(true);
    case BED: return game.marks.offerTrapBed(false);
    // The two kept cards break out of the switch to reach the finish-turn command below it; the
    // other branches return.
    case JAIL_CARD: current().hasJailCard = true; break;
    case IMMUNITY:
        current().hasImmunity = true;
        // Cleared explicitly, so that a card drawn while an immunity is active puts the player
        // back to merely holding one.
        current().immunityActive = false;
        break;
    }
    game.turn.sendFinishTurnCmd(SEE_CARD_TIMEOUT);
}

void Cards::cardMoneyTransfer(int amount, int timeout) {
    log("[INFO] cardMoneyTransfer: ", amount, " client: ", currentID());
    game.roster.addMoney(currentID(), amount);
    showMoneyAndFinish(timeout);
}

void Cards::payEachPlayer(int amount) {
    // Walks the places of the turn, whereas collectFromEachSeat() walks the whole roster, so the
    // two can reach different numbers of players.
    for (const int playerID : game.turn.places())
        game.roster.transfer(currentID(), playerID, amount);
    showMoneyAndFinish(SEE_CARD_TIMEOUT);
}

// Bankrupt players bring a present too.
void Cards::collectFromEachSeat(int amount) {
    for (const ServerPlayer& guest : game.roster)
        game.roster.transfer(guest.id, currentID(), amount);
    showMoneyAndFinish(SEE_CARD_TIMEOUT);
}

int Cards::repairs(int perHouse, int perHotel) const {
    int sum = 0;
    // A hotel is charged in place of houses, not on top of them. At 25 and 100, a land with three
    // houses and one with a hotel come to 75 + 100 = 175, and a bare land adds nothing.
    for (const Property* land : game.estate.getPlayerProperties(currentID()))
        sum += land->hasHotel ? perHotel : land->numHouses * perHouse;
    return sum;
}

void Cards::showMoneyAndFinish(int timeout) {
    // Only the display waits. The accounts have already changed by the time this is called.
    game.broadcasts.sendPlayersMoney(MONEY_SHOWN_AFTER);
    game.turn.sendFinishTurnCmd(timeout);
}

void Cards::save(GameState& state) const {
    // The order of the list records how far the deck has been drawn, so a restored game goes on
    // with the same next card.
    state.chanceCards = m_chanceCards;
    state.communityCards = m_communityCards;
}

void Cards::restore(const GameState& state) {
    // Replaces the decks whole. A shuffle() after this would lose the saved order.
    m_chanceCards = state.chanceCards;
    m_communityCards = state.communityCards;
}

} // namespace Varlo::Server
