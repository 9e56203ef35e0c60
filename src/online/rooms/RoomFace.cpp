/*
 * Turns a room record into marks, pictures and short texts. show() fills a whole face, while the
 * other functions each convert a single value and can be used alone. Nothing is kept between
 * calls.
 */
#include "online/rooms/RoomFace.h"

#include "foundation/Catalog.h"
#include "foundation/core/Texts.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <sstream>

using FireSocket::Packets::Table;

namespace RoomFace {

namespace {

// Pairs the name of a child object with the flag that shows it. A further mark needs an entry here
// and an object of that name below each face.
constexpr std::pair<const char*, bool Table::*> MARKS[]{
    {"LockedImage", &Table::hasPassword},          {"PreboughtLandsImage", &Table::preboughtLands},
    {"FastGameImage", &Table::isFastGame},         {"SpeedDiceImage", &Table::speedDice},
    {"JailRentImage", &Table::rentInJail},         {"AuctionModeImage", &Table::auctionMode},
    {"StrategyCardsImage", &Table::strategyCards}, {"TeamsImage", &Table::isTeam},
};

std::string decimal(double number) {
    // A stream drops trailing zeros: 1.5 stays "1.5", and 2.0 becomes "2".
    return (std::ostringstream() << number).str();
}

void showTarget(const Ui::Node& mark, int amount) {
    // A target of 0 means that the room has none, so its mark is hidden.
    mark.setShown(amount > 0);
    mark.setText("$" + std::to_string(amount));
}

} // namespace

void show(const Ui::Node& face, const Table& room) {
    for (const auto& [mark, rule] : MARKS)
        face.find(mark).setShown(room.*rule);
    showTarget(face.find("capitalWin"), room.capitalWin);
    showTarget(face.find("rentalWin"), room.rentalWin);
    face.find("ClockImage").setText(convertTime(room.thinkTime));
    face.find("BoardImage")
        .setPicture(isKnownBoard(room.roomGameTypeID) ? "Images/boards/" + room.roomGameTypeID
                                                      : "Images/places/chance");
}

bool isKnownBoard(const std::string& boardID) {
    return std::ranges::count(Catalog::gameTypes, boardID) > 0;
}

std::string boardName(const std::string& boardID) {
    return isKnownBoard(boardID) ? Texts::get("board_" + boardID) : Platform::Utf8::printable(boardID);
}

std::string boardNumber(const std::string& boardID) {
    const auto known = Catalog::boardNumbers.find(boardID);
    // The test for end() must come first, as the iterator may be read only for an id that was
    // found.
    return known == Catalog::boardNumbers.end() || known->second == 0 ? "" : "B" + std::to_string(known->second);
}

std::string convertMoney(int money) {
    return decimal(money / 1000.0) + "k";
}

std::string convertTime(int seconds) {
    // Fractions survive: 150 seconds become "2.5 m".
    return seconds > 90 ? decimal(seconds / 60.0) + " m" : std::to_string(seconds);
}

} // namespace RoomFace
