/*
 * Lets the player pick a place on the board in one of two ways. A mode opened by open() sends a
 * request for each valid tap, while ask() takes a single pick and hands it to a callback. At most
 * one of m_mode and m_onPick is set, since each way clears or replaces the other. The lit places
 * and the check of a tap both come from candidates(), which works from the current options of the
 * table.
 */
#include "board/BoardParts.h"

#include "foundation/core/Texts.h"

using namespace FireSocket::Packets;
using Varlo::Model::LandVO;
using Mode = LandSelection::Mode;

namespace {

struct Hint {
    std::string title, text;
};

Hint hintOf(Mode mode) {
    switch (mode) {
    case Mode::Build: return {Texts::get("BUILDING"), Texts::get("TO BUY A HOUSE OR HOTEL - CLICK ON FLASHING LAND")};
    case Mode::Sell: return {Texts::get("SELLING"), Texts::get("TO SELL A HOUSE OR HOTEL - CLICK ON FLASHING LAND")};
    case Mode::Mortgage: return {Texts::get("MORTGAGING"), Texts::get("TO MORTAGE CLICK ON A FLASHING LAND")};
    case Mode::Redeem: return {Texts::get("UNMORTGAGING"), Texts::get("TO UNMORTAGE CLICK ON A RED LAND")};
    case Mode::Travel: break;
    }
    return {Texts::get("TRAVEL"), Texts::get("SELECT ONE OF YOUR STATIONS TO TRAVEL TO")};
}

// A hotel counts as 5 whatever numHouses holds, which puts it one step above four houses. A card
// that is not a land has level 0.
int levelOf(const TableState::Card& card) {
    const auto* land = dynamic_cast<const LandVO*>(&card);
    return !land ? 0 : land->hasHotel ? 5 : land->numHouses;
}

} // namespace

LandSelection::LandSelection(BoardParts& board)
    : BoardPart(board, "SelectionPanel"), m_question(board.scene.find("Question")) {
    onClick("CloseImage", [this] { closeHint(); });
}

void LandSelection::open(Mode mode) {
    // Drops a strategy card that is waiting for its target, which would otherwise stay pending
    // after its pick is gone. It ends the selection only if there was such a card, so
    // disableAllAction() is still needed.
    board.hand.cancelPick();
    disableAllAction();
    board.hideMenus();
    board.info.close();
    board.turn.cancelFastPlay();
    // A deal waits while its money is being raised.
    board.forSale.stopTimer();
    board.auction.stopTimer();

    m_mode = mode;
    const Hint hint = hintOf(mode);
    node().set("title", hint.title);
    node().setText(hint.text);
    // The hint would cover the price that the money is for. The deal's own buttons end the selection.
    node().setShown(!board.isDealing());
    refresh();
    if (board.tutorial)
        board.tutorial->onSelection(mode == Mode::Build);
}

void LandSelection::closeHint() {
    // Copied first, because disableAllAction() resets m_mode. Without a mode nothing happens here,
    // so a pick started by ask() stays open.
    const auto closed = m_mode;
    if (!closed)
        return;
    disableAllAction();
    if (closed != Mode::Build && closed != Mode::Sell)
        return;
    board.achievements.checkHousesHotels(table.propertyCards);
    if (board.tutorial)
        board.tutorial->onBuildFinished();
}

void LandSelection::refresh() const {
    if (m_mode)
        board.view.tiles.enableSomeLands(candidates());
}

void LandSelection::ask(const std::string& question, std::vector<int> places, std::function<void(int)> onPick) {
    // Used instead of disableAllAction() so that an open build or sell mode still gets its
    // achievements check. An earlier question is simply overwritten below.
    closeHint();
    board.actions.hideTradeButtons();
    board.info.close();
    m_askedPlaces = std::move(places);
    m_onPick = std::move(onPick);
    m_question.setText(question);
    m_question.show();
    board.view.tiles.enableSomeLands(m_askedPlaces);
}

void LandSelection::disableAllAction() {
    // The tiles are restored only if something was being picked. m_askedPlaces keeps its old
    // content, which is not read again until ask() replaces it.
    if (m_mode || m_onPick)
        board.view.tiles.enableLands();
    m_mode.reset();
    m_onPick = nullptr;
    node().hide();
    m_question.hide();
}

// Only places where a tap will do something are lit.
std::vector<int> LandSelection::candidates() const {
    if (!m_mode)
        return m_askedPlaces;
    const PlayOptionsCmd& options = table.options;
    // Indexed by the value of Mode, so the order must match the enum: Build, Sell, Mortgage,
    // Redeem, Travel.
    const std::array offered{&options.buildOnLands, &options.sellOnLands, &options.mortageAvailableLands,
                             &options.unmortageAvailableLands, &options.travelAvailableLands};
    std::vector<int> places = TableState::placesOf(*offered.at(static_cast<std::size_t>(*m_mode)));
    std::erase_if(places, [this](int place) {
        const auto card = table.cardAt(place);
        return !card || !allows(*m_mode, *card);
    });
    return places;
}

bool LandSelection::allows(Mode mode, const TableState::Card& card) const {
    const auto* land = dynamic_cast<const LandVO*>(&card);
    switch (mode) {
    case Mode::Build: return land && !land->hasHotel && keepsGroupEven(*land, +1);
    // Only a land can have a level above 0, so land is not null by the time it is dereferenced.
    case Mode::Sell: return levelOf(card) > 0 && keepsGroupEven(*land, -1);
    case Mode::Mortgage: return !card.isMortaged && levelOf(card) == 0;
    // Redeeming costs the mortgage plus ten percent, compared in whole numbers: for a mortgage of
    // 75, 825 <= money * 10 first holds at 83. The LL factors make the products 64 bits wide.
    case Mode::Redeem: return card.isMortaged && levelOf(card) == 0 && card.mortage * 11LL <= table.me().money * 10LL;
    case Mode::Travel: break;
    }
    return !card.isMortaged && table.isMe(card.ownerID);
}

// Houses go onto the lowest lands of a colour first, and come off the highest first.
bool LandSelection::keepsGroupEven(const LandVO& land, int change) const {
    // The sign of change turns one test into both rules. With levels 2 and 1, building on the 2
    // gives (2 - 1) * 1 > 0 and is refused; selling from the 1 gives (1 - 2) * -1 > 0 and is
    // refused too. The land compared with itself gives 0, and lands of the colour that belong to
    // others are ignored.
    return std::ranges::none_of(table.propertyCards, [&](const auto& card) {
        const auto* other = dynamic_cast<const LandVO*>(card.get());
        return other && other->colorID == land.colorID && table.isMe(other->ownerID) &&
               (levelOf(land) - levelOf(*other)) * change > 0;
    });
}

bool LandSelection::onBoxClick(int landNum) {
    if (!m_mode && !m_onPick)
        return false;
    const std::vector<int> places = candidates();
    auto picked = std::ranges::find(places, landNum);
    // The tapped number is tried as it is, then in its translated form. Whichever is found in the
    // list is the number that gets sent.
    if (picked == places.end())
        picked = std::ranges::find(places, Varlo::Server::Rings::translateTrainIndex(landNum));
    // A tap elsewhere is still reported as handled, so the caller can tell it from a tap made
    // while nothing is being picked.
    if (picked == places.end())
        return true;

    if (m_mode) {
        send(*m_mode, *picked);
    } else {
        // disableAllAction() clears m_onPick, so the callback is copied out first. Closing the
        // pick before the call also lets the callback start a new ask() without having it wiped.
        const auto onPick = m_onPick;
        disableAllAction();
        onPick(*picked);
    }
    return true;
}

void LandSelection::send(Mode mode, int place) {
    switch (mode) {
    case Mode::Build: return board.sendGame(BuildRequestCmd(place));
    case Mode::Sell: return board.sendGame(SellRequestCmd(place));
    case Mode::Mortgage: return board.sendGame(MortageRequestCmd(place, true));
    case Mode::Redeem: return board.sendGame(MortageRequestCmd(place, false));
    // One journey ends the mode, whereas the others stay open for further taps.
    case Mode::Travel: board.sendGame(TravelRequestCmd(place)); return closeHint();
    }
}
