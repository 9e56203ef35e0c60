/*
 * Sells bank properties, either at their price to the player standing there or through an auction
 * that runs until one bidder is left. Each request first goes through a check that only picks a
 * code, and state changes only when that code is ACCEPTED. A first bid opens the auction; every
 * bid or fold then calls on the next bidder, and the last one left pays the bid recorded in
 * m_bids. A non-zero m_currentBidderID marks a running auction, and landOnSale() relies on it to
 * choose between the cell under the hammer and the cell on offer.
 */
#include "engine/rules/Auction.h"

#include "engine/rules/Game.h"

namespace Varlo::Server {

namespace {

// Stands in the amount field of PlayerBidCmd to say that the bidder dropped out.
constexpr int FOLDED = -1;

} // namespace

PlayerBidCmd Auction::standing() const {
    return {m_biddingForLandID, highestBid(), m_highestBidderID, m_currentBidderID, false};
}

void Auction::sendBuyAuctionCmd(int boardIndex, int delay) {
    m_landedOnLandIndex = boardIndex;
    game.prompt.ask(Phase::Purchase, delay);
}

// Both phases count, because a land still offered for purchase can already be bid on; that bid is
// what opens the auction.
bool Auction::isAsked(int playerID, int cell) const {
    return cell == landOnSale() &&
           (game.prompt.awaits(playerID, Phase::Purchase) || game.prompt.awaits(playerID, Phase::Auction));
}

// The device is with the offered player. A sale that moved on would hand it to somebody else, and the offer would
// never be answered.
bool Auction::isHeldUpByOffer() const {
    return game.trade.offer().has_value();
}

Rule::Code Auction::checkBuy(int senderID) const {
    const Property* land = game.estate.at(current().placeIndex);
    // The null test has to stay ahead of the tests that read price and owner.
    if (!isTurnOf(senderID) || !land)
        return ERRCODE_NOT_YOUR_TURN;
    if (current().money < land->price())
        return ERRCODE_NOT_ENOUGH_MONEY;
    if (land->ownerID != BANK)
        return ERRCODE_LAND_OWNED;
    if (!game.prompt.is(Phase::Purchase) || land->isGrey() || game.rules.auctionMode)
        return ERRCODE_NOT_YOUR_TURN;
    return ACCEPTED;
}

void Auction::onBuy(int senderID, const BuyLandRequestCmd&) {
    const int cell = current().placeIndex;
    trace("[INFO] buy_land propID: ", game.estate.board().getPropertyNameByIndex(cell), " plrData.placeIndex: ", cell);
    if (!accepts(senderID, Commands::BUY_LAND_RESPONSE, checkBuy(senderID)))
        return;
    const Property& land = *game.estate.at(cell);
    log("[INFO] player bought:", land.id, " plr:", senderID);
    withdrawSale();
    sell(senderID, land.cell, land.price());
    game.turn.sendFinishTurnCmd(SALE_NOTICE_TIME);
}

Rule::Code Auction::checkBid(int senderID, int cell, int bidPrice) const {
    const Property* land = game.estate.at(cell);
    if (!land || land->ownerID != BANK)
        return ERRCODE_LAND_OWNED;
    if (bidPrice > 0 && data(senderID).money < bidPrice)
        return ERRCODE_NOT_ENOUGH_MONEY;
    // With 120 on record, a bid of 110 is refused here. With 0 on record the comparison is
    // skipped, so a negative price gets as far as the test for it below, provided the sender is
    // the one being asked.
    if (m_bids[cell] > 0 && bidPrice < m_bids[cell]) {
        log("[INVALID BID]:highestBid:", m_bids[cell], " price:", bidPrice);
        return ERRCODE_INVALID_BID;
    }
    if (!isAsked(senderID, cell)) {
        log("[INVALID BID]:NOT_YOUR_TURN: CURR: ", m_currentBidderID, " YOU:", senderID);
        return ERRCODE_NOT_YOUR_TURN;
    }
    if (bidPrice < 0)
        return ERRCODE_INVALID_BID;
    return isHeldUpByOffer() ? ERRCODE_NOT_YOUR_TURN : ACCEPTED;
}

void Auction::onBid(int senderID, const BidLandRequestCmd& request) {
    const int cell = request.landID;
    const Code code = checkBid(senderID, cell, request.bidPrice);
    // Only an invalid bid gets its cell back in the answer; with the other codes the field is 0.
    if (!accepts(senderID, Commands::BID_LAND_RESPONSE, code,
                 BidLandResponseCmd(code == ERRCODE_INVALID_BID ? cell : 0)))
        return;
    log("[INFO]Accepting bid:", request.bidPrice, " from ", senderID, " for land:", cell,
        " highest bid:", m_bids[cell]);
    // The first bid for a cell finds 0 on record and has to open the auction before placeBid(),
    // which works on the cell and the bid order that open() sets.
    if (m_bids[cell] == 0) {
        log("[INFO]first bidder for: land", cell, " price:", request.bidPrice, " highestBid:", m_bids[cell],
            " prevBidder: ", m_currentBidderID);
        open(cell, senderID);
    }
    placeBid(senderID, request.bidPrice, false);
}

void Auction::openForCurrentPlayer(int cell) {
    open(cell, currentID());
    placeBid(currentID(), 1, true);
}

void Auction::open(int cell, int openerID) {
    withdrawSale();
    m_biddingForLandID = cell;
    // The opener moves to the front and the others keep their order. With places 1, 2, 3 and
    // opener 3 the list becomes 3, 1, 2, and since it is walked backwards, 2 is called after 3,
    // and then 1.
    m_bidOrder = keepIf(game.turn.places(), [&](int id) { return id != openerID; });
    m_bidOrder.insert(m_bidOrder.begin(), openerID);
    game.prompt.enter(Phase::Auction);
}

void Auction::placeBid(int bidderID, int amount, bool isFirstBid) {
    m_highestBidderID = bidderID;
    m_bids[m_biddingForLandID] = amount;
    callOn(entryBefore(m_bidOrder, bidderID));
    log("[INFO]next bidder is:", m_currentBidderID);
    sendToAll(Commands::PLAYER_BID_RESPONSE,
              PlayerBidCmd(m_biddingForLandID, amount, bidderID, m_currentBidderID, isFirstBid));
}

// An offered player keeps the device until its answer, which hands the device on.
void Auction::callOn(int bidderID) {
    m_currentBidderID = bidderID;
    game.answerTimer.startBid();
    if (game.options.isPassToPlayer && !isHeldUpByOffer()) {
        handDeviceTo(bidderID);
        game.broadcasts.sendPlayOptions(bidderID);
    }
}

Rule::Code Auction::checkGive(int senderID, int cell) const {
    // Without an auction the bidder is 0 and this test is passed over; isAsked() at the end then
    // settles whether the sender is the one offered the land.
    if (m_currentBidderID != 0 && m_currentBidderID != senderID) {
        log("[INVALID GIVE]:NOT_YOUR_TURN: CURR: ", m_currentBidderID, " YOU:", senderID);
        return ERRCODE_NOT_YOUR_TURN;
    }
    const Property* land = game.estate.at(cell);
    // A bid on record for a land that has an owner is the price it went for, so there is nothing
    // left to give up.
    if (!land || (m_bids[cell] > 0 && land->ownerID != BANK)) {
        log("AUCTION: GIVE PROBLEM - ERRCODE_LAND_OWNED");
        return ERRCODE_LAND_OWNED;
    }
    return isAsked(senderID, cell) && !isHeldUpByOffer() ? ACCEPTED : ERRCODE_NOT_YOUR_TURN;
}

void Auction::onGive(int senderID, const GiveLandRequestCmd& request) {
    // checkGive() and fold() use the cell as an index into m_bids, so the range is tested first. 0
    // is shut out as well, since it stands for no sale.
    if (request.landID < 1 || request.landID >= std::ssize(m_bids))
        return trace("[ERROR] bid not found #2 ", placeKey(request.landID));
    if (const Code code = checkGive(senderID, request.landID); code != ACCEPTED)
        accepts(senderID, Commands::GIVE_LAND_RESPONSE, code, BidLandResponseCmd());
    else
        fold();
}

void Auction::fold() {
    // The folder is whoever the prompt awaits, not an argument, so a give request and a run-out
    // answer timer can share this path.
    const int folderID = game.prompt.awaitedID();
    const int cell = landOnSale();
    if (m_bids[cell] == 0)
        return endWithoutSale();

    accepts(folderID, Commands::GIVE_LAND_RESPONSE, ACCEPTED, BidLandResponseCmd());
    log("[INFO] player give land:", game.estate.at(cell)->id, " plr:", folderID);
    // The next bidder must be found while the folder is still in the list. With 3, 1, 2 and 2
    // folding, 1 is next and two remain, so the auction goes on. If 1 folds too, 3 is next and
    // alone, and buys at the recorded bid.
    const int nextID = entryBefore(m_bidOrder, folderID);
    std::erase(m_bidOrder, folderID);
    if (m_bidOrder.size() > 1) {
        callOn(nextID);
        log("[INFO] auction continues for:", cell, " next bidder is:", nextID);
        return sendToAll(Commands::PLAYER_BID_RESPONSE, PlayerBidCmd(cell, FOLDED, folderID, nextID, false));
    }
    log("[INFO]AUCTION IS DONE. WINNER IS:", nextID);
    sell(nextID, cell, m_bids[cell]);
    close();
    game.turn.sendFinishTurnCmd(SALE_NOTICE_TIME);
}

void Auction::endWithoutSale() {
    log("[WARNING]first GIVE bidder for: land", landOnSale());
    withdrawSale();
    // A declined purchase offer never had a bidder, so there is no floor to give back and no id to
    // clear.
    if (m_currentBidderID != 0)
        close();
    game.turn.sendFinishTurnCmd(0);
}

void Auction::sell(int buyerID, int cell, int price) {
    game.roster.addMoney(buyerID, -price);
    game.estate.at(cell)->ownerID = buyerID;
    sendToAll(Commands::PLAYER_OWNED_LAND_RESPONSE, PlayerOwnedLandCmd(buyerID, cell, price));
    // Sent last, so that the standings show both the payment and the new owner.
    game.broadcasts.sendStandings();
}

// The floor goes back to the player whose turn it is.
void Auction::close() {
    // callOn() sets m_currentBidderID, so the ids are cleared after it. The other way round, the
    // current player would be left as the bidder of a finished auction.
    callOn(currentID());
    m_currentBidderID = m_highestBidderID = m_biddingForLandID = 0;
}

void Auction::save(GameState& state) const {
    state.currentBidderID = m_currentBidderID;
    state.highestBidderID = m_highestBidderID;
    state.biddingForLandID = m_biddingForLandID;
    state.bidOrder = m_bidOrder;
    for (int cell = 1; cell < std::ssize(m_bids); ++cell)
        state.bids.emplace_back(placeKey(cell), m_bids[cell]);
}

void Auction::restore(const GameState& state) {
    m_bidOrder = state.bidOrder;
    m_currentBidderID = state.currentBidderID;
    // The saved bidder decides whether an auction is taken up again. Without one the other two ids
    // are not read from the state.
    if (m_currentBidderID != 0) {
        m_highestBidderID = state.highestBidderID;
        m_biddingForLandID = state.biddingForLandID;
    }
    // A stray bid on a bank property would pass for an auction under way.
    for (const Property& property : game.estate.all()) {
        const int* bid = state.bids.find(placeKey(property.cell));
        // A saved 60 on a bank land that is not under the hammer is skipped, so the next bid there
        // still finds 0 and opens an auction. Negative values become 0.
        if (bid && (property.ownerID != BANK || property.cell == m_biddingForLandID))
            m_bids[property.cell] = std::max(*bid, 0);
    }
}

} // namespace Varlo::Server
