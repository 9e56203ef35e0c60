/*
 * Keeps the seats, the robot count and the name fields in step, and remembers them for the next
 * visit. Changes from the tabs, the seat count or the slider end in showSeats, which redraws the
 * fields from m_peopleNames. On start the names go to SinglePlayerServer before the board is
 * opened, and the remaining choices are stored after.
 */
#include "local/PassToPlayScene.h"

#include "engine/SinglePlayerServer.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "platform/core/Preferences.h"

using Platform::preferences;
using std::to_string;
using Varlo::Server::MAX_PLAYERS;

namespace {

constexpr int FEWEST_PEOPLE = 2;
constexpr Ui::Color NO_TEAM_COLOR{255, 206, 73};

std::string nameKey(int seat) {
    return "ptpPlrName" + to_string(seat + 1);
}

std::string defaultName(int seat) {
    return Texts::get("Player") + " " + to_string(seat + 1);
}

Ui::Color teamColor(int seat, int numPlayers) {
    // Neighbouring teams get the colours that differ most.
    constexpr std::array TEAMS{1, 3, 2, 4};
    // Six players form two teams of three, so seats 3 to 5 get TEAMS[1], which is 3. Other counts
    // form pairs: with four, seat 2 gives 2 / 2 = 1 and the same colour.
    const auto color = Varlo::Model::PlayerVO::getTeamColor(TEAMS.at(seat / (numPlayers == 6 ? 3 : 2)));
    return {color.red, color.green, color.blue, color.alpha};
}

} // namespace

PassToPlayScene::PassToPlayScene(Ui::Node scene)
    : LocalSetupScene(std::move(scene), "savedPassGame1", {{"isRobots", "false"}}) {
    Utils::trace("[INFO] SAVE: ptpMoney: " + to_string(preferences().getInt("ptpMoney", 3)));
    rules.restoreMoneyPosition("ptpMoney");
    rules.restoreSwitches("ptp");
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
        m_peopleNames[seat] = preferences().getString(nameKey(seat), defaultName(seat));
        on(nameField(seat), "textEdited", [this, seat] { m_peopleNames[seat] = nameField(seat).text(); });
    }
    Utils::trace("[INFO] SAVE: ptpPlrName1: " + m_peopleNames[0]);
    const int numPlayers = preferences().getInt("ptpNumPlayers", 3);
    Utils::trace("[INFO] SAVE: ptpNumPlayers: " + to_string(numPlayers));
    // A stored count of 1 or less cannot make a game and becomes 3.
    seats.select(numPlayers <= 1 ? 3 : numPlayers);
    seatRobots(preferences().getInt("ptpNumRobots"));

    seats.onTabClick = [this](bool isPlayers) { selectTab(isPlayers); };
    seats.onCountChange = [this] { seatRobots(0); };
    numRobotsSlider.onChange([this] { showSeats(); });
}

Ui::Node PassToPlayScene::nameField(int seat) const {
    return find("Name" + to_string(seat + 1) + "InputField");
}

// The table stays as it is, unless it cannot be split into teams.
void PassToPlayScene::selectTab(bool isPlayers) {
    // Both are read before the tab changes, as that may change the selection.
    const int numPlayers = seats.selectedNumPlayers();
    const int numRobots = numRobotsSlider.value();
    seats.selectTab(isPlayers);
    // Teams need an even number of at least four: 6 is kept, 5 gives way to what the tab selects.
    if (isPlayers || (numPlayers >= 4 && numPlayers % 2 == 0))
        seats.select(numPlayers);
    numRobotsSlider.node().setShown(isPlayers);
    rules.doubleMoney(!isPlayers);
    if (!isPlayers)
        rules.MoneySliderChange();
    seatRobots(numRobots);
}

void PassToPlayScene::seatRobots(int numRobots) {
    // Leaves two seats for people: three players allow one robot. The range is set before the
    // value, which has to fit it.
    numRobotsSlider.setMaximum(seats.selectedNumPlayers() - FEWEST_PEOPLE);
    numRobotsSlider.setValue(numRobots);
    showSeats();
}

void PassToPlayScene::showSeats() {
    const int numPlayers = seats.selectedNumPlayers();
    shops.setNumSeats(numPlayers);
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
        const Ui::Node field = nameField(seat);
        // With four players and one robot, seats 0 to 2 are people and seat 3 becomes "Robot 1" (3
        // - 3 + 1).
        const bool isRobot = seat >= numPeople();
        field.setShown(seat < numPlayers);
        field.setEnabled(!isRobot);
        field.setText(isRobot ? Texts::get("Robot") + " " + to_string(seat - numPeople() + 1) : m_peopleNames[seat]);
        field.set("teamColor", seats.isTeams() && seat < numPlayers ? teamColor(seat, numPlayers) : NO_TEAM_COLOR);
    }
}

void PassToPlayScene::onStartClick() {
    const int numPlayers = seats.selectedNumPlayers();
    for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
        // Hidden seats get default names, so no text left in their fields is passed on.
        const std::string typed = seat < numPlayers ? nameField(seat).text() : "";
        const std::string name = typed.empty() ? defaultName(seat) : typed;
        Varlo::Server::SinglePlayerServer::playerNames[seat] = name;
        // Robot labels must not be stored as a person's name.
        if (seat < numPeople())
            preferences().setString(nameKey(seat), name);
    }
    startGame({{"ptpAddRobots", to_string(numRobotsSlider.value())}});

    // Of these two keys the constructor reads only ptpNumPlayers, which a team game leaves as it
    // was.
    if (seats.isTeams())
        preferences().setInt("ptpNumTeamPlayers", numPlayers / 2);
    else
        preferences().setInt("ptpNumPlayers", numPlayers);
    preferences().setInt("ptpNumRobots", numRobotsSlider.value());
    rules.rememberMoneyPosition("ptpMoney");
    rules.rememberSwitches("ptp");
}
