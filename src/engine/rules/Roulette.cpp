/*
 * Settles one shot: a cylinder that cannot be played ends the turn, a lost shot is passed to
 * game.ending, and a survived one pays a prize and moves the turn on.
 */
#include "engine/rules/Roulette.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

constexpr int CHAMBERS = 6;

/// 0 for anything but a cylinder with a bullet and an empty chamber.
int loadedChambers(std::string_view cylinder) {
    const auto bullets = std::ranges::count(cylinder, '1');
    const bool isCylinder = cylinder.size() == CHAMBERS && bullets + std::ranges::count(cylinder, '0') == CHAMBERS;
    return isCylinder && bullets < CHAMBERS ? static_cast<int>(bullets) : 0;
}

} // namespace

void Roulette::onShoot(int senderID, const ShootRequest& request) {
    const Code code = game.prompt.awaits(senderID, Phase::Roulette) ? ACCEPTED : ERRCODE_NOT_YOUR_TURN;
    if (!accepts(senderID, Commands::SHOOT_RESPONSE, code))
        return;
    const int bullets = request.isShoot ? loadedChambers(request.numBullets) : 0;
    // Declining to shoot comes here as well, and no money changes hands.
    if (bullets == 0)
        return game.turn.sendFinishTurnCmd(0);

    // With 2 bullets a draw of 1 or 2 is fatal, and 3 to 6 survives.
    const bool isAlive = bullets < game.random.between(1, CHAMBERS);
    sendToAll(Commands::PLAYER_SHOOTED, PlayerShooted(isAlive, request.numBullets));
    if (!isAlive)
        return game.prompt.takeEffectAfter(SHOT_TIME, [this] { game.ending.handleSuicide(); });
    // There are 1 to 5 bullets here, so the prizes are read at 0 to 4.
    game.roster.addMoney(senderID, ROULETTE_WIN_AMOUNTS[bullets - 1]);
    game.broadcasts.sendPlayersMoney(SHOT_TIME);
    game.turn.proceedNext(SHOT_TIME, game.turn.getNextPlayer());
}

} // namespace Varlo::Server
