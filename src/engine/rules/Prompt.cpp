/*
 * Keeps the phase the game is in and turns it into the question sent to the awaited player. ask
 * records when the question becomes visible, so repeat and reopenPanel can tell whether it is
 * still on its way. Steps that run by themselves put the phase on UnderWay, during which send asks
 * nothing.
 */
#include "engine/rules/Prompt.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

int Prompt::awaitedID() const {
    return is(Phase::Auction) ? game.auction.currentBidderID() : currentID();
}

void Prompt::ask(Phase phase, int delay) {
    enter(phase);
    m_shownAt = game.clock.now() + Platform::Milliseconds(delay);
    send(delay);
}

void Prompt::continueAfter(int delay, std::function<void()> step) {
    enter(Phase::UnderWay);
    game.timers.after(delay, std::move(step));
}

void Prompt::takeEffectAfter(int delay, std::function<void()> outcome) {
    enter(Phase::UnderWay);
    // The handle is kept so that takeEffectNow can bring this outcome forward, which continueAfter
    // does not allow for.
    m_outcome = game.timers.after(delay, std::move(outcome));
}

void Prompt::takeEffectNow() {
    game.timers.hurry(m_outcome);
}

void Prompt::close() {
    enter(Phase::Over);
    game.timers.close();
}

void Prompt::repeat() {
    // Sends with the delay that is left: a question asked with 3000 ms and repeated after 1000
    // waits another 2000.
    send(timeUntilShown());
}

void Prompt::reopenPanel() {
    // The end of the turn is a button, and a question still on its way will open its own panel.
    if (!is(Phase::Finish) && (is(Phase::Auction) || timeUntilShown() == 0))
        send(0);
}

int Prompt::timeUntilShown() const {
    // Cut off at zero, so a question already visible is sent at once.
    return static_cast<int>(std::max(m_shownAt - game.clock.now(), Platform::Milliseconds(0)).count());
}

void Prompt::send(int delay) const {
    const int id = awaitedID();
    switch (m_phase) {
    case Phase::DieChoice: return sendTo(id, Commands::CHOOSE_DICE_PLEASE, ChooseDicePleaseCmd(), delay);
    case Phase::Purchase:
        return sendTo(id, Commands::BUY_AUCTION_RESPONSE, BuyAuctionCmd(game.auction.landOnSale()), delay);
    // Carries no delay, which is why reopenPanel does not look at the time for an auction.
    case Phase::Auction: return sendTo(id, Commands::PLAYER_BID_RESPONSE, game.auction.standing());
    case Phase::Wheel: return sendTo(id, Commands::WHEEL_PLEASE, WheelPleaseCmd(), delay);
    case Phase::Roulette: return sendTo(id, Commands::SHOOT_PLEASE, ShootPleaseCmd(), delay);
    case Phase::Finish: return sendTo(id, Commands::FINISH_TURN_PLEASE, FinishTurnCmd(!current().inDebt()), delay);
    default: return;
    }
}

} // namespace Varlo::Server
