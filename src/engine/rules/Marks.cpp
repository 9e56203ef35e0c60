/*
 * Runs the cards that make the current player pick a cell. An offer sets a flag on that player,
 * sends the cells to choose from and schedules the end of the turn; the request handlers check
 * turn, flag and cell before they act, and the flag is cleared once a choice is taken. Olympics
 * and lightning stay on their cell until a rent there uses them up, trap and bed until
 * catchVisitor springs them, so this class holds four cells, with 0 or NO_CELL for no mark. The
 * tornado leaves no mark, since it lowers a building level at once.
 */
#include "engine/rules/Marks.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

constexpr int TRAP_TURNS = 2;
constexpr int BED_TURNS = 1;

} // namespace

Properties Marks::unmortgagedLands() const {
    Properties lands;
    // Going through the players in the turn order leaves out the lands that still belong to the
    // bank.
    for (const int playerID : game.turn.places())
        for (const Property* property : game.estate.getPlayerProperties(playerID))
            if (property->isLand() && !property->isMortaged)
                lands.push_back(property);
    return lands;
}

// Like a sale, the tornado takes from the top of a colour group.
std::vector<int> Marks::getHitLands() const {
    const Properties built = Estate::sellable(unmortgagedLands());
    // A land stays in the list when no other sellable land of its colour stands higher, and ties
    // stay together: levels 3, 2 and 3 in one group give the two lands at 3.
    return cellsOf(keepIf(built, [&](const Property* land) {
        return std::ranges::none_of(built, [&](const Property* other) {
            return other->colorID == land->colorID && other->level() > land->level();
        });
    }));
}

std::vector<int> Marks::getOlympicLands() const {
    return cellsOf(unmortgagedLands());
}

std::vector<int> Marks::getTrapBedLands() const {
    // The start and parking are added by hand because they are not among the estate's properties.
    std::vector<int> cells{START_CELL, PARKING_CELL};
    for (const Property& property : game.estate.all())
        cells.push_back(property.cell);
    return cells;
}

void Marks::offerTornado() {
    const std::vector<int> lands = getHitLands();
    // With nothing to hit, neither the flag nor the command goes out, and the turn ends after the
    // card has been read.
    if (!lands.empty()) {
        current().hitEnabled = true;
        sendTo(currentID(), Commands::TORNADO_PLEASE, TornadoPlease(lands), SEE_CARD_TIMEOUT);
    }
    finishAfterChoice(!lands.empty());
}

void Marks::offerOlympics() {
    const std::vector<int> lands = getOlympicLands();
    // Set even when the list is empty. checkChoice then finds no cell to accept, and no choice
    // time is added to the turn.
    current().olympicSelection = true;
    sendTo(currentID(), Commands::OLYMPICS_SELECT, OlympicSelectCmd(lands), SEE_CARD_TIMEOUT);
    finishAfterChoice(!lands.empty());
}

void Marks::offerLighting() {
    const std::vector<int> lands = getOlympicLands();
    current().lightingSelection = true;
    sendTo(currentID(), Commands::LIGHTING_SELECT, LightingSelectCmd(lands), SEE_CARD_TIMEOUT);
    finishAfterChoice(!lands.empty());
}

void Marks::offerTrapBed(bool isTrap) {
    // Both flags are written, so an earlier offer of the other kind cannot stay open beside this
    // one.
    current().trapSelection = isTrap;
    current().bedSelection = !isTrap;
    sendTo(currentID(), Commands::TRAP_BED_SELECT, TrapBedSelectCmd(getTrapBedLands(), isTrap), SEE_CARD_TIMEOUT);
    finishAfterChoice(true);
}

void Marks::finishAfterChoice(bool hasChoice) {
    // A player whose roll timed out gets ABSENT_PLAYER_CHOICE_TIME to choose, the others
    // CHOICE_TIME. Either comes on top of the time for reading the card.
    const int choiceTime = current().timedOutRolling ? ABSENT_PLAYER_CHOICE_TIME : CHOICE_TIME;
    game.turn.sendFinishTurnCmd(SEE_CARD_TIMEOUT + (hasChoice ? choiceTime : 0));
}

void Marks::withdrawChoices() {
    // Clears the flags at every seat, whoever's turn it is. Marks already laid on the board stay
    // where they are.
    for (ServerPlayer& seat : game.roster) {
        PlrData& player = seat.customData;
        player.hitEnabled = player.olympicSelection = player.lightingSelection = false;
        player.trapSelection = player.bedSelection = false;
    }
}

bool Marks::hasProperty(int cell, std::string_view action) const {
    if (game.estate.at(cell))
        return true;
    trace("[ERROR] LAND IS NULL. UNABLE TO ", action, " ", cell, " | ",
          game.estate.board().getPropertyNameByIndex(cell));
    return false;
}

Rule::Code Marks::checkHit(int senderID, int cell) const {
    if (!isTurnOf(senderID))
        return ERRCODE_NOT_YOUR_TURN;
    // Dereferences the property without a test, so hasProperty must have passed first, as onHit
    // sees to.
    if (!game.estate.at(cell)->isLand() || !current().hitEnabled)
        return ERRCODE_HIT_IMPOSSIBLE;
    // The list is built afresh for the request, so a land mortgaged since the offer is no longer
    // accepted.
    return contains(getHitLands(), cell) ? ACCEPTED : ERRCODE_HIT_MISSING;
}

void Marks::onHit(int senderID, const HitRequestCmd& request) {
    const int cell = request.landID;
    if (!hasProperty(cell, "HIT") || refuses(senderID, Commands::HIT_RESPONSE, checkHit(senderID, cell)))
        return;
    // Cleared before the level drops, so a repeated request is answered with
    // ERRCODE_HIT_IMPOSSIBLE and one card takes one level.
    current().hitEnabled = false;
    Property& land = *game.estate.at(cell);
    land.setLevel(land.level() - 1);
    // The new level counts at once; the devices hear of it TORNADO_TIME later, while the tornado
    // itself is sent without that delay.
    game.broadcasts.sendPlayersProperties(TORNADO_TIME);
    game.broadcasts.sendPlayOptions(senderID);
    accepts(senderID, Commands::HIT_RESPONSE, ACCEPTED);
    sendToAll(Commands::TORNADO, Tornado(cell));
}

// Shared by olympics, lightning, trap and bed, which is why all four answer with the olympics
// error codes. The caller brings its own flag and list of cells.
Rule::Code Marks::checkChoice(int senderID, bool isAllowed, const std::vector<int>& options, int cell) const {
    if (!isTurnOf(senderID))
        return ERRCODE_NOT_YOUR_TURN;
    if (!isAllowed)
        return ERRCODE_OLYMPICS_IMPOSSIBLE;
    return contains(options, cell) ? ACCEPTED : ERRCODE_OLYMPICS_MISSING;
}

void Marks::onOlympics(int senderID, const OlympicsRequestCmd& request) {
    if (takesLandChoice(senderID, request.landID, current().olympicSelection, Commands::OLYMPICS_RESPONSE, "OLYMPICS"))
        placeOlympics(request.landID, 0);
}

void Marks::onLighting(int senderID, const LightingRequestCmd& request) {
    if (takesLandChoice(senderID, request.landID, current().lightingSelection, Commands::LIGHTING_RESPONSE, "LIGHTING"))
        placeLighting(request.landID, 0);
}

// The olympics and the lightning are both laid on one of the unmortgaged lands.
bool Marks::takesLandChoice(int senderID, int cell, bool isSelecting, std::string_view response,
                            std::string_view action) const {
    // Must come first, because the next step dereferences the property. A cell without one is
    // traced and gets no response from here.
    if (!hasProperty(cell, action))
        return false;
    const bool isAllowed = isSelecting && game.estate.at(cell)->isLand();
    return !refuses(senderID, response, checkChoice(senderID, isAllowed, getOlympicLands(), cell));
}

void Marks::onTrapBed(int senderID, const TrapBedRequestCmd& request) {
    // A reference to the player's own flag, so that clearing it below closes the offer it was
    // checked against. placeTrapBed leaves the flags alone, unlike placeOlympics and
    // placeLighting.
    bool& isAllowed = request.isTrap ? current().trapSelection : current().bedSelection;
    if (refuses(senderID, Commands::TRAP_BED_RESPONSE,
                checkChoice(senderID, isAllowed, getTrapBedLands(), request.landID)))
        return;
    isAllowed = false;
    placeTrapBed(request.landID, request.isTrap, 0);
}

void Marks::placeOlympics(int cell, int timeout) {
    current().olympicSelection = false;
    // There is one olympics cell for the whole board, so a new choice moves the mark away from the
    // old land.
    m_olympicsLandID = cell;
    sendToAll(Commands::OLYMPICS, OlympicsCmd(cell), timeout);
}

void Marks::placeLighting(int cell, int timeout) {
    current().lightingSelection = false;
    m_lightingLandID = cell;
    sendToAll(Commands::LIGHTING, LightingCmd(cell), timeout);
}

void Marks::placeTrapBed(int cell, bool isTrap, int timeout) {
    (isTrap ? m_trapLandID : m_bedLandID) = cell;
    sendToAll(Commands::TRAP_BED, TrapBedCmd(cell, isTrap), timeout);
}

bool Marks::useOlympics(int cell) {
    // The exchange clears the mark and hands back the old cell as the result. Since 0 stands for
    // no mark, asking about cell 0 gives false.
    return cell == m_olympicsLandID && std::exchange(m_olympicsLandID, 0);
}

bool Marks::useLighting(int cell) {
    return cell == m_lightingLandID && std::exchange(m_lightingLandID, 0);
}

void Marks::catchVisitor(int cell, int timeout) {
    // The bed is handled before the trap. On a cell that holds both, the skip count becomes 1 and
    // is then overwritten with 2, and a clear command goes out for each.
    for (const bool isTrap : {false, true}) {
        int& markedCell = isTrap ? m_trapLandID : m_bedLandID;
        if (cell != markedCell)
            continue;
        // Forgotten as soon as it springs, so one mark holds one visitor. The visitor is taken to
        // be the current player.
        markedCell = NO_CELL;
        current().numTurnsSkip = isTrap ? TRAP_TURNS : BED_TURNS;
        sendToAll(Commands::CLEAR_TRAP_BED, ActivateTrapBedCmd(isTrap, currentID()), timeout);
    }
}

void Marks::save(GameState& state) const {
    // Saves the marks but not the open offers, whose flags live in the players' data.
    state.olympicsLandID = m_olympicsLandID;
    state.lightingLandID = m_lightingLandID;
    state.trapLandID = m_trapLandID;
    state.bedLandID = m_bedLandID;
}

void Marks::restore(const GameState& state) {
    m_olympicsLandID = state.olympicsLandID;
    m_lightingLandID = state.lightingLandID;
    m_trapLandID = state.trapLandID;
    m_bedLandID = state.bedLandID;
}

} // namespace Varlo::Server
