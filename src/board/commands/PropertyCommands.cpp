// Money, property and auctions. Two commands carry the whole state; the others only tell what happened.

#include "board/commands/Routes.h"
#include "engine/Constants.h"
#include "foundation/SoundUtils.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"

using namespace FireSocket::Packets;

namespace Varlo::Client {

namespace {

// In the handlers for building and buying, this code opens a popup; any other non-zero code passes
// without one.
constexpr int NOT_ENOUGH_MONEY = Server::ErrorCodes::ERRCODE_NOT_ENOUGH_MONEY;

// Takes the sound constants of SoundUtils, so that the handlers below need not fetch the instance.
void play(const char* sound) {
    SoundUtils::instance().playSound(sound);
}

// Brings one tile in line with its card: owner, houses, mortgage. It only reads the table, so it
// can run before the card is in the list.
void draw(BoardParts& board, const TableState::Card& card) {
    Tiles& tiles = board.view.tiles;
    const int place = card.getLandID();
    // Owner 0 is the bank. An owner ID that nobody at the table has is drawn as the bank's too, so
    // that ownLand gets a real player.
    if (const auto owner = card.ownerID == 0 ? nullptr : board.table.getPlayerByID(card.ownerID))
        tiles.ownLand(*owner, place);
    else
        tiles.ownBankLand(place);
    // The cast gives null for a card that is not a LandVO; such a card has no house count, and its
    // tile's houses are left alone.
    if (const auto* land = dynamic_cast<const Model::LandVO*>(&card)) {
        if (card.ownerID != 0 && (land->numHouses > 0 || land->hasHotel))
            Utils::trace("[INFO] setHouses " + std::to_string(place) + " | " + std::to_string(land->numHouses) + " | " +
                         Utils::boolText(land->hasHotel));
        tiles.setHouses(place, land->numHouses, land->hasHotel);
    }
    tiles.setMortage(place, card.isMortaged);
}

// Builds the list anew instead of merging: a property that the update leaves out has no card
// afterwards. Each card that is kept is drawn and then stored.
void onUpdateProperties(BoardParts& board, const UpdatePropertiesCmd& update) {
    TableState& table = board.table;
    table.propertyCards.clear();
    // Shared by the players' rows and the bank's, so that both pass the same checks.
    const auto take = [&](const std::vector<PropertyCmd>& rows) {
        for (const PropertyCmd& row : rows) {
            auto card = row.toCardVO();
            // Drops a row that gives no card, one whose place is off the board, and a second one
            // for a place already filled. The first row wins: if place 5 comes under a player and
            // again under the bank, the player's stays, because the players are read first.
            if (!card || !table.checkPlace(card->getLandID()) || table.cardAt(card->getLandID()))
                continue;
            // Must come before the move in the next line, which leaves `card` empty.
            draw(board, *card);
            table.propertyCards.push_back(std::move(card));
        }
    };
    // The rows of a holder who is not at the table are left out as a whole, and their places are
    // free for the bank's rows.
    for (const PlayerPropertiesCmd& holdings : update.players) {
        if (table.getPlayerByID(holdings.playerID))
            take(holdings.properties);
        else
            Utils::trace("[ERROR] update_properties missing player " + std::to_string(holdings.playerID));
    }
    take(update.bankProperties);
    // Waits until the list is complete, since in between it holds just a part of the properties.
    board.selection.refresh();
}

// Works through the players one by one, then refreshes the panels once. For each player the old
// amount is needed until the animation has its difference, so the new one is stored after that.
void onUpdateMoney(BoardParts& board, const UpdateMoneyCmd& update) {
    for (const PlayerMoneyCmd& row : update.players) {
        const auto player = board.table.getPlayerByID(row.playerID);
        // An unknown player costs only this row; the rest of the update still counts.
        if (!player) {
            Utils::trace("[ERROR] NO PLAYER TO UPDATE MONEY!!!");
            continue;
        }
        // The difference is taken in 64 bits, so that two amounts far apart cannot overflow: from
        // 1500 to 1200 gives -300. While isMoneyShown is false, as on the first amounts of a
        // resumed game, nothing is animated.
        if (board.table.isMoneyShown && row.wholeMoney() != player->money)
            board.seats.animateMoney(*player, std::int64_t(row.wholeMoney()) - player->money);
        if (row.bancrpted)
            board.seats.bankruptPlayer(*player);
        player->money = row.wholeMoney();
        board.seats.setPlayerMoney(*player, row.rents);
    }
    // A game that goes on comes out from behind the loading screen with its money.
    if (!std::exchange(board.table.isMoneyShown, true))
        board.scene.find("LoadingCanvas").hide();
    // From here on all rows are stored, so what the panels read from the table is the new money.
    board.view.props.setParkingMoney(update.freeParkingMoney);
    board.forSale.refresh();
    board.auction.refresh();
    board.selection.refresh();
}

// Writes the new owner into the card ahead of the property list, so that the achievement checks
// count this purchase. The cheap auction check is for the own player's purchases.
void countSale(BoardParts& board, const PlayerOwnedLandCmd& sale) {
    const auto card = board.table.cardAt(sale.landID);
    if (!card)
        return;
    // The list of properties follows only after the sale.
    card->ownerID = sale.playerID;
    // Has to follow the change of owner above, or the land just bought would be missing from the
    // count.
    board.achievements.checkStations(board.table.propertyCards);
    if (board.table.isMe(sale.playerID))
        board.achievements.checkCheapAuctionLand(*card, sale.price);
    board.achievements.checkColorQuorbel(board.table.propertyCards);
}

// Without a known buyer nothing happens at all. Without a card for the land, the notice and the
// sound still come, while the tile keeps its look and countSale leaves at once.
void onLandBought(BoardParts& board, const PlayerOwnedLandCmd& sale) {
    const auto owner = board.table.getPlayerByID(sale.playerID);
    if (!owner)
        return;
    board.notices.showLandBoughtPanel(*owner, sale.landID, sale.price);
    if (board.table.cardAt(sale.landID))
        board.view.tiles.ownLand(*owner, sale.landID);
    else
        Utils::trace("[ERROR] preventing exception. No card");
    // Runs for each sale with a known buyer, whether the land was auctioned or not.
    board.auction.forgetBids();
    play(SoundUtils::CASH_IN);
    countSale(board, sale);
}

// The notice, the achievement and the markers are independent of each other: when no panel is
// shown, the rent is still counted and the markers still go.
void onPayRent(BoardParts& board, const PayRentCmd& rent) {
    const auto loser = board.table.getPlayerByID(rent.loserID), winner = board.table.getPlayerByID(rent.winnerID);
    const auto card = board.table.cardAt(rent.landID);
    // Just a card known to be mortgaged holds the panel back. With no card for the land, the panel
    // is shown.
    if (loser && winner && !(card && card->isMortaged))
        board.notices.showRentPanel(rent.rent, *loser, *winner);
    if (board.table.isMe(rent.winnerID))
        board.achievements.rentReceived(rent.rent);
    // The rent itself says whether it used up the mark that onOlympics or onLighting has set.
    if (rent.isOlympic)
        board.view.props.clearOlympics();
    if (rent.isLighting)
        board.view.props.clearLighting();
}

void onPlayerMortgaged(BoardParts& board, const PlayerMortagedCmd& change) {
    const auto owner = board.table.getPlayerByID(change.playerID);
    if (!owner)
        return Utils::trace("[ERROR] mortgage player not found: " + std::to_string(change.playerID));
    // The notice would close a panel whose answer the game is waiting for.
    if (!board.isDealing())
        board.notices.showMortagePanel(*owner, change.landID, change.mortaging);
    // Not bound to the notice: the sound plays during a deal too.
    play(change.mortaging ? SoundUtils::MORTGAGE : SoundUtils::UNMORTGAGE);
}

// A debtor who has raised enough may end the turn, or after a double roll again.
void settleDebt(BoardParts& board) {
    TableState& table = board.table;
    // Zero is enough: with -1 the debt stands, with 0 it is settled. The amount is the one that
    // the last money update stored.
    if (!table.isInDebt() || table.me().money < 0)
        return;
    // Dice of 4 and 4 roll again, 4 and 3 do not. Values of 0 are no throw and so no double.
    const bool rollsAgain = table.lastDice1Value > 0 && table.lastDice1Value == table.lastDice2Value;
    // Both flags are the opposite of rollsAgain: whoever still has to roll cannot finish yet. The
    // two buttons below follow the same split, so one of them is offered and not both.
    table.canFinish = table.finishSuccess = !rollsAgain;
    board.hand.putAway();
    board.turn.setEndButton(!rollsAgain, true);
    board.turn.showRollButton(rollsAgain);
}

// Looks at the debt even when the mortgage was refused, which changes nothing while the money is
// still below zero. The sound needs success.
void onMortgageResponse(BoardParts& board, const MortageResponseCmd& response) {
    settleDebt(board);
    if (response.errorCode == 0)
        play(response.mortaging ? SoundUtils::MORTGAGE : SoundUtils::UNMORTGAGE);
}

// Nothing of the payload is needed, so it takes the plain Message and stands in the table without
// `to`.
void onSellResponse(BoardParts& board, const Message&) {
    settleDebt(board);
}

// An unknown player still gets the sound and the line, with the name left empty. The asterisks
// enclose the whole line.
void noteBuilding(BoardParts& board, int playerID, const char* sound, const std::string& deed) {
    const auto player = board.table.getPlayerByID(playerID);
    play(sound);
    board.chat.note("***" + (player ? player->username : "") + " " + deed + "***");
}

void onPlayerBuilt(BoardParts& board, const PlayerBuiltCmd& built) {
    noteBuilding(board, built.playerID, SoundUtils::BUILD, Texts::get("just build house"));
}

void onPlayerSold(BoardParts& board, const PlayerSoldCmd& sold) {
    noteBuilding(board, sold.playerID, SoundUtils::SELL, Texts::get("just sold house"));
}

// The tutorial moves on only with code 0. Other refusals than the lack of money pass in silence.
void onBuildResponse(BoardParts& board, const Message& response) {
    if (response.errorCode == NOT_ENOUGH_MONEY)
        PopupManager::instance().ShowPopup(Texts::get("Not enough money"));
    else if (response.errorCode == 0 && board.tutorial)
        board.tutorial->houseBuilt();
}

// The answer to the own purchase. It changes no owner: that is done in countSale, when the sale
// itself is announced.
void onBuyResponse(BoardParts& board, const Message& response) {
    if (response.errorCode == NOT_ENOUGH_MONEY)
        PopupManager::instance().ShowPopup("Unable to buy - not enough money");
    board.achievements.checkColorQuorbel(board.table.propertyCards);
    if (board.tutorial)
        board.tutorial->onLandBoughtResponse();
}

// The roll button goes first, so that nobody rolls past the open sale.
void onForSale(BoardParts& board, const BuyAuctionCmd& offer) {
    board.turn.showRollButton(false);
    board.forSale.showForSalePanel(offer.landID);
}

// A bid from an unknown player is dropped before it reaches the auction panel. A known one also
// takes the roll button away, as the sale did.
void onPlayerBid(BoardParts& board, const PlayerBidCmd& bid) {
    const auto bidder = board.table.getPlayerByID(bid.playerID);
    if (!bidder)
        return Utils::trace("[ERROR] Unable to bid for plr: " + std::to_string(bid.playerID));
    board.turn.showRollButton(false);
    board.auction.onPlayerBid(bid, *bidder);
    // The notice names the one who bids next, not the one who has just bid. If that ID belongs to
    // nobody at the table, no notice comes.
    if (const auto next = board.table.getPlayerByID(bid.currentBidderID))
        board.notices.showPassToPlayerPanel(*next);
}

// The second way into bankruptPlayer: the flag in a money update leads there too, so the seats may
// be told twice about one player.
void onBankruptcy(BoardParts& board, const PlayerBankrupcyCmd& ruin) {
    if (const auto player = board.table.getPlayerByID(ruin.playerID))
        board.seats.bankruptPlayer(*player);
}

// Handlers with a command class of their own go through `to`, which unpacks the message; those
// that take a plain Message are entered directly. A new handler takes effect once it has a row
// here.
constexpr Route ROUTES[]{
    {Commands::UPDATE_PROPERTIES_RESPONSE, to<onUpdateProperties>},
    {Commands::UPDATE_MONEY_RESPONSE, to<onUpdateMoney>},
    {Commands::PLAYER_OWNED_LAND_RESPONSE, to<onLandBought>},
    {Commands::PAY_RENT_RESPONSE, to<onPayRent>},
    {Commands::PLAYER_MORTAGED_RESPONSE, to<onPlayerMortgaged>},
    {Commands::MORTAGE_RESPONSE, to<onMortgageResponse>},
    {Commands::SELL_RESPONSE, onSellResponse},
    {Commands::PLAYER_BUILT, to<onPlayerBuilt>},
    {Commands::PLAYER_SOLD_RESPONSE, to<onPlayerSold>},
    {Commands::BUILD_RESPONSE, onBuildResponse},
    {Commands::BUY_LAND_RESPONSE, onBuyResponse},
    {Commands::BUY_AUCTION_RESPONSE, to<onForSale>},
    {Commands::PLAYER_BID_RESPONSE, to<onPlayerBid>},
    {Commands::PLAYER_BANKRUPCY_RESPONSE, to<onBankruptcy>},
};

} // namespace

// The span points into the constexpr array, which lives as long as the program, so it may be kept.
std::span<const Route> propertyRoutes() {
    return ROUTES;
}

} // namespace Varlo::Client
