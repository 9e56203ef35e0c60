/*
 * Turns the running game into a GameState and back, and brings players up to date with it.
 * snapshot gathers the settings and then lets the parts save themselves; restoreGame checks a
 * state, loads it, briefs the players and only then resumes the turn, so that any question it asks
 * meets boards that already show the game. No phase is saved, so resumeTurn derives one from
 * flags, one of which snapshot adjusts for it. restoreWiFiGame loads nothing; it repeats the live
 * game's state to one player.
 */
#include "engine/rules/SavedGame.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

std::string printPlayers(const Roster& roster) {
    std::string text;
    for (const ServerPlayer& player : roster)
        text += joined("[", player.nickname, "|", player.id, "|", player.customData.money, "]");
    return text;
}

std::string printPlaces(const std::vector<int>& places) {
    std::string text;
    for (const int id : places)
        text += joined(id, ",");
    return "[" + text + "]";
}

std::string print(const ServerPlayer& player) {
    return joined("[", player.id, "|", player.nickname, "|", player.customData.money, "]");
}

} // namespace

GameState SavedGame::snapshot() const {
    const RoomRules& rules = game.rules;
    GameState state{.selfID = game.selfID,
                    .places = game.turn.places(),
                    .currentPlayerID = currentID(),
                    .currentTurnSecs = m_currentTurnSecs,
                    .startMoney = game.options.startMoney,
                    .isPassToPlayer = game.options.isPassToPlayer,
                    .receiveRentInJail = rules.receiveRentInJail,
                    .profitFreeParking = rules.profitFreeParking,
                    .fastMode = rules.fastMode,
                    .speedDice = rules.speedDice,
                    .auctionMode = rules.auctionMode,
                    .strategyCards = rules.strategyCards,
                    .capitalWin = rules.capitalWin,
                    .rentalWin = rules.rentalWin,
                    .numRobots = static_cast<int>(std::ranges::count_if(game.roster, isRobot, &ServerPlayer::id)),
                    .isTeams = rules.isTeams};
    // The fold saves from left to right. strategyCards comes last because its save edits the
    // current player's entry in state.players, which has to be there by then.
    const auto saveAll = [&](const auto&... parts) { (parts.save(state), ...); };
    saveAll(game.roster, game.estate, game.cards, game.dice, game.landing, game.auction, game.trade, game.marks,
            game.ending, game.robots, game.strategyCards);
    // A turn that is about to end by itself is past its purchase, and must not be offered it again. So is one whose
    // pawn is yet to move on, which the finish step of the resumed turn sends on.
    if (m_leftIn.value_or(game.prompt.phase()) == Phase::AutoFinish || game.dice.isMovingOn())
        std::ranges::find(state.players, currentID(), &ServerPlayer::id)->customData.canFinish = true;
    return state;
}

std::string SavedGame::save() const {
    // Both an unseated and a decided game give an empty text, but only the first is logged as an
    // error.
    if (game.turn.places().empty()) {
        trace("[ERROR] Unable to save game. No places");
        return "";
    }
    return game.ending.isDecided() ? "" : snapshot().write();
}

void SavedGame::leave() {
    // Every board has shown it, so it must hold in the saved game too.
    game.prompt.takeEffectNow();
    // Only the first leave records the phase. The prompt is closed below, so a second call would
    // overwrite it with what a closed prompt reports, and snapshot could no longer tell that the
    // turn was finishing.
    if (!m_leftIn)
        m_leftIn = game.prompt.phase();
    game.prompt.close();
    trace("[INFO]LEAVE SOLO GAME");
}

// The settings come from the save with two exceptions: preboughtLands keeps its current value, as
// snapshot does not write it, and isTeams is read off the roster, which must therefore be restored
// first.
void SavedGame::loadRules(const GameState& state) {
    // A pass-and-play save opened over Bluetooth goes on as a Bluetooth game.
    game.options.isPassToPlayer = state.isPassToPlayer && !game.options.isBluetooth;
    game.options.startMoney = state.startMoney;
    game.rules = {.receiveRentInJail = state.receiveRentInJail,
                  .profitFreeParking = state.profitFreeParking,
                  .preboughtLands = game.rules.preboughtLands,
                  .fastMode = state.fastMode,
                  .speedDice = state.speedDice,
                  .auctionMode = state.auctionMode,
                  .strategyCards = state.strategyCards,
                  .capitalWin = state.capitalWin,
                  .rentalWin = state.rentalWin,
                  .isTeams = game.roster.hasTeams()};
}

// A resumed solo game is set up without its levels, and whatever reads them must find the saved robots'.
void SavedGame::loadRobotLevels() const {
    // Reads the options as loadRules has left them, so it must run after it.
    if (game.options.isPassToPlayer || game.options.isBluetooth)
        return;
    std::vector<int> levels;
    for (const ServerPlayer& player : game.roster)
        if (isRobot(player.id))
            levels.push_back(player.customData.robotLevel);
    SinglePlayerServer::robotLevels = std::move(levels);
}

// The roster comes first, because the rules, the robot levels and the owner are all read off it.
void SavedGame::load(const GameState& state) {
    game.roster.restore(state);
    loadRules(state);
    loadRobotLevels();
    // A save that lacks the usual solo player is owned by the first in the roster.
    const int ownerID = state.player(SinglePlayerServer::PLAYER_ID) ? SinglePlayerServer::PLAYER_ID : game.roster[0].id;
    // Only pass-and-play takes over the saved selfID, and a saved 0 falls back to the owner.
    game.selfID = state.isPassToPlayer && state.selfID != 0 ? state.selfID : ownerID;
    game.turn.seat(state.places, state.currentPlayerID);
    m_currentTurnSecs = state.currentTurnSecs;
    // An auction means that the roll is spent and the turn not yet over, whatever the flags say.
    if (state.currentBidderID != 0)
        game.turn.spendRoll();
    // strategyCards is absent: its save has already put a wheel card back into the saved hand, so
    // it has nothing of its own to restore.
    const auto restoreAll = [&](auto&... parts) { (parts.restore(state), ...); };
    restoreAll(game.estate, game.cards, game.dice, game.landing, game.auction, game.trade, game.marks, game.ending,
               game.robots);
}

void SavedGame::restoreGame(const GameState& state) {
    state.validate(GameState::seatingOf(game.options.isBluetooth));
    load(state);
    log("[INFO] restoreGame() PLRS: ", printPlayers(game.roster), " selfID: ", game.selfID,
        " self: ", print(*game.roster.find(game.selfID)), " places: ", printPlaces(game.turn.places()),
        "startMoney:", state.startMoney);
    sendToDevices(Commands::PLAYERS_INFO_RESPONSE, share(game.broadcasts.playersInfo()));
    if (game.options.isBluetooth)
        briefWiFiPlayers();
    else
        briefLocalClient();
    logResumption("[INFO]====RESTORING player from land:");
    // Copied because resumeTurn can hand the device to a bidder; the marks still go to the player
    // who was local before that.
    const int localID = game.selfID;
    resumeTurn();
    for (const ServerPlayer& player : game.roster)
        if (!isRobot(player.id) && (game.options.isBluetooth || player.id == localID))
            sendMarks(player.id);
}

// The turn is announced as at its start, though the roll and the finish stay as they were.
void SavedGame::briefWiFiPlayers() const {
    sendToAll(Commands::START_RESPONSE, resumedStart());
    game.broadcasts.sendStandings();
    game.broadcasts.sendPlayOptions(currentID());
    game.turn.switchOffImmunities();
    sendToAll(Commands::CURRENT_PLR_TURN_RESPONSE, game.broadcasts.currentPlayer(awaitsRoll()));
    game.answerTimer.startTurn(0);
    if (awaitsRoll())
        game.strategyCards.sendStrategyCards(currentID(), 100);
}

void SavedGame::briefLocalClient() const {
    if (game.options.isPassToPlayer) {
        // A robot cannot take the device, so during its turn the person with PLAYER_ID gets it.
        const int starter = isRobot(currentID()) ? SinglePlayerServer::PLAYER_ID : currentID();
        log("[INFO] restoreGame starter: ", starter);
        handDeviceTo(starter);
    }
    sendToLocalClient(Commands::START_RESPONSE, share(resumedStart()));
    sendToLocalClient(Commands::UPDATE_MONEY_RESPONSE, share(game.broadcasts.money()));
    sendToLocalClient(Commands::UPDATE_PROPERTIES_RESPONSE, share(game.broadcasts.getPropertiesCommandData()));
    if (game.options.isPassToPlayer) {
        // The two lists run in step: entry n of hasImmunities belongs to entry n of playerIDs.
        ImmunityRestoreCmd immunities;
        for (const ServerPlayer& player : game.roster) {
            immunities.playerIDs.push_back(player.id);
            immunities.hasImmunities.push_back(player.customData.hasImmunity);
        }
        sendToLocalClient(Commands::RESTORE_IMMUNITIES, share(std::move(immunities)));
    }
    game.broadcasts.sendPlayOptions(game.selfID);
    sendToAll(Commands::CURRENT_PLR_TURN_RESPONSE, game.broadcasts.currentPlayer(awaitsRoll()));
    if (awaitsRoll())
        game.strategyCards.sendStrategyCards(currentID(), FOLLOW_UP_LAG);
}

// A choice of die takes the roll's place.
bool SavedGame::awaitsRoll() const {
    return !current().rolled && !game.dice.awaitsChoice();
}

// A save holds no phase, so it is read off the flags. A move that was under way is over, without its landing.
void SavedGame::resumeTurn() {
    // The first case that fits wins. A choice of die goes before the roll, since rolled may still
    // be false in it. For a pawn on an unsold land, rolled true and canFinish false offers the
    // purchase again; with canFinish true, as snapshot sets it for a turn that was finishing, the
    // same pawn passes on to the later cases and is not offered the land twice.
    const PlrData& player = current();
    const Property* here = game.estate.at(player.placeIndex);
    if (const int bidderID = game.auction.currentBidderID(); bidderID != 0) {
        // The bidder need not be the current player, so the device given out in briefLocalClient
        // may have to change hands.
        if (game.options.isPassToPlayer && !isRobot(bidderID)) {
            handDeviceTo(bidderID);
            game.broadcasts.sendPlayOptions(bidderID);
        }
        game.prompt.ask(Phase::Auction, 0);
    } else if (game.dice.awaitsChoice()) {
        game.dice.offerChoice();
    } else if (!player.rolled) {
        game.prompt.enter(Phase::Roll);
    } else if (!player.canFinish && here && here->ownerID == BANK) {
        game.auction.sendBuyAuctionCmd(here->cell, 0);
    } else if (const std::optional<Phase> play = playAwaitedAt(player.placeIndex); play && !player.canFinish) {
        // An offer is answered first, and the answer asks again.
        game.trade.offer() ? game.prompt.enter(*play) : game.prompt.ask(*play, 0);
    } else if (game.robots.isTurnParked()) {
        game.prompt.enter(Phase::Finish);
    } else if (game.trade.offer()) {
        game.prompt.enter(Phase::RestoredOffer);
    } else {
        game.turn.sendFinishTurnCmd(0);
    }
    // Presented last, once the phase that the turn returns to has been set.
    if (game.trade.offer())
        game.trade.presentOffer();
}

// Only a spin or a shot ends a turn that stopped there.
std::optional<Phase> SavedGame::playAwaitedAt(int cell) const {
    const std::string_view name = game.estate.board().getPropertyNameByIndex(cell);
    if (name == "wheel")
        return Phase::Wheel;
    if (name == "roulette")
        return Phase::Roulette;
    return std::nullopt;
}

void SavedGame::restoreWiFiGame(int playerID) {
    // A call for a robot, an unknown player or a stopped game does nothing.
    if (!game.prompt.isRunning() || !game.roster.find(playerID) || isRobot(playerID))
        return;
    const Broadcasts& broadcasts = game.broadcasts;
    sendTo(playerID, Commands::PLAYERS_INFO_RESPONSE, broadcasts.playersInfo());
    sendTo(playerID, Commands::START_RESPONSE, resumedStart());
    sendTo(playerID, Commands::UPDATE_MONEY_RESPONSE, broadcasts.money());
    sendTo(playerID, Commands::UPDATE_PROPERTIES_RESPONSE, broadcasts.getPropertiesCommandData());
    sendTo(playerID, Commands::PLAY_OPTIONS_RESPONSE, broadcasts.getPlayOptions(currentID()));
    // The live phase is at hand here, so the roll is not inferred from the flags as awaitsRoll
    // does.
    sendTo(playerID, Commands::CURRENT_PLR_TURN_RESPONSE, broadcasts.currentPlayer(game.prompt.is(Phase::Roll)));
    logResumption("[INFO]====RESTORING WIFI player from land:");

    // From here on, questions are repeated only if this player is the one to answer them. Anybody
    // else gets just the state above and the marks.
    if (game.prompt.awaits(playerID, Phase::Roll))
        game.strategyCards.sendStrategyCards(playerID, 0);
    if (game.prompt.awaits(playerID, Phase::DieChoice))
        sendTo(playerID, Commands::PLAYER_ROLLED_RESPONSE, game.dice.rollWithoutMove());
    if (game.prompt.awaitedID() == playerID)
        game.prompt.repeat();
    // Only the return of the player it is addressed to brings the offer up again.
    if (game.trade.offer() && game.trade.offer()->toPlayer == playerID)
        game.trade.presentOffer();
    sendMarks(playerID);
}

void SavedGame::logResumption(std::string_view title) const {
    const Property* here = game.estate.at(current().placeIndex);
    log(title, here ? here->id : "", " currentBidderID: ", game.auction.currentBidderID());
}

StartCmd SavedGame::resumedStart() const {
    StartCmd start = game.broadcasts.settings();
    start.speedMoveAfter = SPEED_MOVE_AFTER_X;
    for (const ServerPlayer& player : game.roster)
        start.pawns.push_back({player.id, player.customData.placeIndex});
    return start;
}

// Each mark has a message of its own, and one that is not on the board is left out. The trap and
// the bed share TRAP_BED, told apart by its flag.
void SavedGame::sendMarks(int playerID) const {
    const Marks& marks = game.marks;
    sendTo(playerID, Commands::RESTORE_PLAYER_RESPONSE,
           RestorePlayerCmd(0, data(playerID).hasImmunity, game.moves.getIsSomebodyInJail()));
    // NO_CELL means that there is no trap or bed, whereas for the lighting and the olympics below
    // it is 0, so the tests are not interchangeable.
    if (marks.trapLandID() != NO_CELL)
        sendTo(playerID, Commands::TRAP_BED, TrapBedCmd(marks.trapLandID(), true));
    if (marks.bedLandID() != NO_CELL)
        sendTo(playerID, Commands::TRAP_BED, TrapBedCmd(marks.bedLandID(), false));
    if (marks.lightingLandID() != 0)
        sendTo(playerID, Commands::LIGHTING, LightingCmd(marks.lightingLandID()));
    if (marks.olympicsLandID() != 0)
        sendTo(playerID, Commands::OLYMPICS, OlympicsCmd(marks.olympicsLandID()));
}

} // namespace Varlo::Server
