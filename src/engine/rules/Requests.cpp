/*
 * Looks a named command up in a fixed table and hands it to the rule that answers it. Each entry
 * is built at compile time from a part of Game and one of that part's handlers, whose parameter
 * gives both the command's name and the class its data must have. handleCommand decides only
 * whether the sender may act at all; turn and phase are left to the handlers.
 */
#include "engine/rules/Requests.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

struct Route {
    std::string_view name;
    void (*handle)(Game& game, int senderID, const Payload* data);
};

// Declared only, for decltype to deduce the request class from a handler's signature; it is never
// called.
template <class Part, class Request>
Request requestOf(void (Part::*)(int, const Request&));

/// A request without fields needs no data; any other is ignored unless its data is of its class.
template <auto part, auto handler>
constexpr Route route() {
    using Request = decltype(requestOf(handler));
    // Nothing is captured, as part and handler are template arguments, so the lambda converts to
    // Route's plain function pointer.
    return {Request::name, [](Game& game, int senderID, [[maybe_unused]] const Payload* data) {
                if constexpr (sizeof(Request) == sizeof(OutPacketMessage))
                    (game.*part.*handler)(senderID, Request());
                else if (const Request* request = data ? data->as<Request>() : nullptr)
                    (game.*part.*handler)(senderID, *request);
            }};
}

constexpr Route ROUTES[] = {
    route<&Game::dice, &Dice::onRoll>(),
    route<&Game::dice, &Dice::onChooseDice>(),
    route<&Game::turn, &Turn::onCompleteRound>(),
    route<&Game::auction, &Auction::onBuy>(),
    route<&Game::auction, &Auction::onBid>(),
    route<&Game::auction, &Auction::onGive>(),
    route<&Game::building, &Building::onBuild>(),
    route<&Game::building, &Building::onSell>(),
    route<&Game::building, &Building::onMortgage>(),
    route<&Game::trade, &Trade::onOffer>(),
    route<&Game::trade, &Trade::onAnswer>(),
    route<&Game::actions, &PlayerActions::onChat>(),
    route<&Game::actions, &PlayerActions::onEscapeJail>(),
    route<&Game::actions, &PlayerActions::onTravel>(),
    route<&Game::actions, &PlayerActions::onImmunity>(),
    route<&Game::marks, &Marks::onHit>(),
    route<&Game::marks, &Marks::onOlympics>(),
    route<&Game::marks, &Marks::onLighting>(),
    route<&Game::marks, &Marks::onTrapBed>(),
    route<&Game::wheel, &Wheel::onSpin>(),
    route<&Game::roulette, &Roulette::onShoot>(),
    route<&Game::strategyCards, &StrategyCards::onPlay>(),
};

} // namespace

void Requests::handleCommand(int clientID, std::string_view name, const Payload* cmdData) {
    // Counted before the checks, so ignored commands count too.
    ++m_numHandled;
    const ServerPlayer* sender = game.roster.find(clientID);
    if (!sender)
        return;
    // A bankrupt player, or anyone while the prompt is not running, can still chat but do nothing
    // else.
    const bool isPlaying = game.prompt.isRunning() && !sender->customData.bancrpted;
    if (!isPlaying && name != ChatRoomRequestCmd::name)
        return;
    // A name without a route is dropped without an answer.
    if (const Route* route = std::ranges::find(ROUTES, name, &Route::name); route != std::end(ROUTES))
        route->handle(game, clientID, cmdData);
}

} // namespace Varlo::Server
