/*
 * Decides which rooms the list may show, reading the controls afresh at each call instead of
 * keeping a copy of the choices. A room has to satisfy the switches, the board, the seats and the
 * password choice together. A changed control shows the reset button and tells the owner through
 * m_onChange.
 */
#include "online/rooms/RoomFilters.h"

#include "foundation/Catalog.h"
#include "foundation/core/Texts.h"
#include "online/rooms/RoomFace.h"

#include <algorithm>

using FireSocket::Packets::Table;

namespace {

constexpr std::pair<const char*, bool Table::*> SWITCHES[]{
    {"StrategySwitch", &Table::strategyCards},   {"AuctionSwitch", &Table::auctionMode},
    {"PreboughtSwitch", &Table::preboughtLands}, {"FastSwitch", &Table::isFastGame},
    {"SpecialSwitch", &Table::speedDice},
};

// Up to 9 a choice means that many seats; from 10 on, a tenth of it or more.
constexpr int ANY_SEATS = 0;
constexpr int TEAMS = -1;
// The combo's index picks an entry here, and its options are built from this same array, so both
// stay in step.
constexpr std::array SEAT_CHOICES{ANY_SEATS, TEAMS, 2, 3, 4, 30, 50};

// These values are combo indexes. The options are not filled in this code, so their order must
// match.
enum PasswordChoice { ANY_ROOM, OPEN_ROOMS, PROTECTED_ROOMS };

int choiceOf(const Ui::Node& combo) {
    return combo.get("currentIndex").toInt();
}

std::string seatsName(int seats) {
    if (seats <= 0)
        return seats == TEAMS ? Texts::get("Teams") : Texts::get("Players");
    return seats < 10 ? std::to_string(seats) : std::to_string(seats / 10) + "+";
}

bool hasSeats(const Table& room, int seats) {
    if (seats <= 0)
        return seats == ANY_SEATS || room.isTeam;
    // Choice 30 stands for "3+" and accepts a room for 4, since 4 >= 30 / 10; choice 3 refuses
    // that room.
    return seats < 10 ? room.maxPlayers == seats : room.maxPlayers >= seats / 10;
}

} // namespace

RoomFilters::RoomFilters(Ui::Node scene, std::function<void()> onChange)
    : Component(std::move(scene)), m_onChange(std::move(onChange)) {
    // "All boards" takes index 0 and moves each catalog entry up by one, which the filter undoes
    // with board - 1.
    Ui::Value::List boards{Texts::get("All boards")}, seats;
    for (const std::string& id : Catalog::gameTypes)
        boards.emplace_back(Ui::Properties{{"text", RoomFace::boardName(id)}, {"picture", "Images/boards/" + id}});
    std::ranges::transform(SEAT_CHOICES, std::back_inserter(seats), seatsName);
    boardsCombo.set("options", boards);
    playersCombo.set("options", seats);

    for (const Ui::Node& combo : {boardsCombo, playersCombo, passwordCombo})
        on(combo, "currentIndexChanged", [this] { onFilterChange(); });
    for (const auto& [name, rule] : SWITCHES)
        on(find(name), "checkedChanged", [this] { onFilterChange(); });
    onClick(resetButton, [this] { onResetClick(); });
}

bool RoomFilters::tablesFilterFunction(const Table& room) const {
    // A switch that is off asks for nothing, so rooms with and without its rule pass.
    const auto isMet = [&](const auto& wish) { return room.*wish.second || !find(wish.first).get("checked").toBool(); };
    const int board = choiceOf(boardsCombo), password = choiceOf(passwordCombo);
    return std::ranges::all_of(SWITCHES, isMet) &&
           (board == 0 || room.roomGameTypeID == Catalog::gameTypes.at(board - 1)) &&
           hasSeats(room, SEAT_CHOICES.at(choiceOf(playersCombo))) &&
           (password == ANY_ROOM || room.hasPassword == (password == PROTECTED_ROOMS));
}

void RoomFilters::onFilterChange() {
    resetButton.show();
    m_onChange();
}

void RoomFilters::onResetClick() {
    for (const Ui::Node& combo : {boardsCombo, playersCombo, passwordCombo})
        combo.set("currentIndex", 0);
    for (const auto& [name, rule] : SWITCHES)
        find(name).set("checked", false);
    // Comes last, because setting the controls can call onFilterChange(), which shows the button
    // again.
    resetButton.hide();
}
