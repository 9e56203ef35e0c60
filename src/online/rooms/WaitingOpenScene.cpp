/*
 * Shows one room while it fills, and lets the creator of a team game arrange the teams and start.
 * The constructor asks for the room and begins polling; a table list that contains it goes to
 * invalidateTable, which stores it in currentTable and redraws the seats. Until the first such
 * list currentTable is empty, numSeats gives 0 and playerIDs an empty list. Team choices live in
 * the Team nodes of the seats: teams() reads them for the server, and onRefreshTeams writes the
 * server's assignment back.
 */
#include "online/rooms/WaitingOpenScene.h"

#include "engine/Records.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "online/account/AccountTexts.h"
#include "online/rooms/JoinErrors.h"
#include "online/rooms/RoomFace.h"
#include "platform/core/Utf8.h"
#include "protocol/BaseErrorCodes.h"
#include "protocol/Commands.h"

using namespace FireSocket::Packets;
using std::to_string;
using Varlo::Server::MAX_PLAYERS;
using Varlo::Server::MAX_TEAMS;

namespace {

constexpr int ERRCODE_INVALID_TEAMS = 19;
constexpr int ERRCODE_ROOM_NOT_TEAM = 20;
constexpr int ERRCODE_ROOM_NO_PLAYERS = 21;
constexpr std::size_t NICKNAME_LENGTH = 16;

// An empty text means that there is nothing to tell, and onStartRefused then shows no popup.
std::string startErrorText(int errorCode) {
    switch (errorCode) {
    // The server's word for it, as written.
    case ERRCODE_INVALID_TEAMS: return "Each team must have same number of players";
    case ERRCODE_ROOM_NOT_TEAM:
        return Texts::get("ERROR: Your are trying to start a non team room. Please leave and start new room");
    case ERRCODE_ROOM_NO_PLAYERS: return Texts::get("Not enough players have entered the room");
    case BaseErrorCodes::ERRCODE_ROOM_DOES_NO_EXIST:
    case BaseErrorCodes::ERRCODE_ROOM_IS_PLAYING: return joinErrorText(errorCode);
    default: return "";
    }
}

bool isValidSplit(const std::vector<int>& teams) {
    using Sizes = std::array<std::ptrdiff_t, MAX_TEAMS>;
    // Sizes not written out are zero, and order counts. Teams {1, 1, 2, 2} give 2, 2 and zeros,
    // which is listed; {1, 1, 3, 3} give 2, 0, 2, which is not, so the team numbers must have no
    // gaps.
    constexpr Sizes VALID[]{{2, 2}, {3, 3}, {2, 2, 2}, {4, 4}, {2, 2, 2, 2}};
    Sizes sizes;
    for (int team = 1; team <= MAX_TEAMS; ++team)
        sizes[team - 1] = std::ranges::count(teams, team);
    return std::ranges::count(VALID, sizes) > 0;
}

// Two seats stay for people, or one for the staff.
int allowedRobots(int numSeats, const std::string& nickname) {
    const bool isPrivileged = isStaff(nickname);
    // Four seats allow 2 robots, or 3 for staff. The max keeps the first part from going below
    // zero while no table has come and numSeats is 0.
    return std::max(numSeats - 2, 0) + isPrivileged;
}

} // namespace

WaitingOpenScene::WaitingOpenScene(Ui::Node scene) : RoomScene(std::move(scene)) {
    Utils::trace("Room created. Just now: " + Utils::boolText(Scenes::getFlag("justCreated")) +
                 " |roomID: " + to_string(roomID));
    startButton.setShown(isJustCreatedTeamGame);
    onClick(startButton, [this] { onStartClick(); });
    onClick(addRobot, [this] { onAddRobotClick(); });
    onClick("InviteFriendsButton", [this] { invitePanel.init(roomID); });
    for (const char* button : {"BackButton", "ExitButton"})
        onClick(button, [this] { onExitClick(); });
    // A change at one seat sends the teams of all seated players.
    for (int index = 0; index < MAX_PLAYERS; ++index)
        on(seat(index).find("Team"), "activated", [this] { send(UpdateTeamsRequest(roomID, playerIDs(), teams())); });

    if (roomID > 0) {
        for (const char* name : {Commands::TABLES_RESPONSE, Commands::REFRESH_TEAMS, Commands::START_TEAMGAME_RESPONSE})
            listenTo(name);
        send(GetTable(roomID));
        pollTables();
    }
    // Outside the check above, so that even without a usable room id the loading image goes away,
    // along with the popup.
    awaitReply([this] { find("Loading").hide(); });
    ModelLocator::clearBanner();
    ModelLocator::showBanner(true);
}

void WaitingOpenScene::handleCommand(const Packet& packet) {
    if (const auto* reply = packet.as<TablesCmd>()) {
        // The reply may list many rooms; without this one, the screen stays as it was.
        if (const auto room = std::ranges::find(reply->tables, roomID, &Table::id); room != reply->tables.end())
            invalidateTable(*room);
    } else if (const auto* assignment = packet.as<RefreshTeamsCmd>()) {
        onRefreshTeams(*assignment);
    } else if (packet.name == Commands::START_TEAMGAME_RESPONSE && packet.message->errorCode != 0) {
        onStartRefused(packet.message->errorCode);
    }
}

int WaitingOpenScene::numSeats() const {
    // The server's number decides how many seat nodes are used, so it is held to the range from 0
    // to MAX_PLAYERS.
    return currentTable ? std::clamp(currentTable->maxPlayers, 0, MAX_PLAYERS) : 0;
}

std::vector<int> WaitingOpenScene::playerIDs() const {
    std::vector<int> ids = currentTable ? std::vector<int>(currentTable->participantIds) : std::vector<int>();
    ids.resize(std::min<std::size_t>(ids.size(), numSeats()));
    return ids;
}

std::vector<int> WaitingOpenScene::teams() const {
    std::vector<int> chosen(playerIDs().size());
    // In the order of playerIDs, so the two lists match entry by entry. The selector counts from 0
    // and teams from 1.
    for (int index = 0; int& team : chosen)
        team = seat(index++).find("Team").get("currentIndex").toInt() + 1;
    return chosen;
}

void WaitingOpenScene::invalidateTable(const Table& room) {
    // The old value tells whether this is the first table. Only then are teams proposed, since a
    // later poll would otherwise overwrite the choices made meanwhile.
    const bool isFirstInvalidate = !std::exchange(currentTable, room);
    stopWaiting();
    find("Loading").hide();
    node().set("numSeats", numSeats());
    RoomFace::show(find("Room"), room);
    find("GameNameText")
        .setText(Platform::Utf8::isolated(Platform::Utf8::printable(room.creatorUsername)) + " - " +
                 Texts::get("game"));
    find("MoneyText").setText(Texts::get("Money") + ": $" + to_string(room.startMoney));
    find("BoardNum").setText(RoomFace::boardNumber(room.roomGameTypeID));
    addRobot.setShown(room.creatorUsername == model.selfPlayerInfo.nickname);
    find("TeamGameInfo").setShown(room.isTeam && !isJustCreatedTeamGame && room.numPlayers == room.maxPlayers);
    showSeats();
    if (isFirstInvalidate)
        proposeTeams();
    updateStartButton();
}

void WaitingOpenScene::showSeats() const {
    const auto& names = currentTable->participantUsernames;
    const std::vector<int> ids = playerIDs();
    // The seats beyond numSeats are visited too, so that they get hidden. Names and ids are
    // checked against their own lengths, as the two lists may differ.
    for (int index = 0; index < MAX_PLAYERS; ++index) {
        const Ui::Node place = seat(index);
        const bool taken = index < std::ssize(names);
        place.setShown(index < numSeats());
        place.set("taken", taken);
        place.set("nickname",
                  taken ? Utils::truncateText(Platform::Utf8::printable(names[index]), NICKNAME_LENGTH) : "");
        place.set("isRobot", index < std::ssize(ids) && Varlo::Server::isRobot(ids[index]));
        place.set("hasTeams", isJustCreatedTeamGame || currentTable->isTeam);
        place.set("choosesTeam", isJustCreatedTeamGame);
    }
}

// Neighbours play together: three against three among six, otherwise in pairs.
void WaitingOpenScene::proposeTeams() const {
    const int teamSize = numSeats() == 6 ? 3 : 2;
    for (int index = 0; index < numSeats(); ++index) {
        // Six seats offer 3 teams but start as 0, 0, 0, 1, 1, 1; five offer 3 and start as 0, 0,
        // 1, 1, 2.
        seat(index).set("numTeams", (numSeats() + 1) / 2);
        seat(index).find("Team").set("currentIndex", index / teamSize);
    }
}

void WaitingOpenScene::onRefreshTeams(const RefreshTeamsCmd& assignment) const {
    const std::vector<int> ids = playerIDs();
    for (std::size_t i = 0; i < std::min(assignment.playerIDs.size(), assignment.teams.size()); ++i) {
        // An id that is not seated gives an index equal to the size, and the test below skips it.
        const int index = static_cast<int>(std::ranges::find(ids, assignment.playerIDs[i]) - ids.begin());
        const int team = assignment.teams[i];
        if (index < std::ssize(ids) && team >= 1 && team <= seat(index).get("numTeams").toInt()) {
            Utils::trace("set team combo index: " + to_string(team - 1));
            seat(index).find("Team").set("currentIndex", team - 1);
        }
    }
}

void WaitingOpenScene::updateStartButton() const {
    startButton.setEnabled(currentTable && currentTable->numPlayers == currentTable->maxPlayers && !startRequested);
}

void WaitingOpenScene::onStartClick() {
    const std::vector<int> ids = playerIDs(), chosen = teams();
    if (std::ssize(ids) < currentTable->maxPlayers)
        return popups.ShowPopup("Not enough players have entered the room");
    if (!isValidSplit(chosen))
        return popups.ShowPopup(startErrorText(ERRCODE_INVALID_TEAMS));
    StartTeamGameRequest start;
    start.roomID = roomID;
    start.playerIDs = ids;
    start.teams = chosen;
    // Without a connection send gives false, and the button stays usable for another try;
    // otherwise it stays off until a refusal.
    startRequested = send(start);
    updateStartButton();
}

void WaitingOpenScene::onStartRefused(int errorCode) {
    if (const std::string reason = startErrorText(errorCode); !reason.empty())
        popups.ShowPopup(reason);
    startRequested = false;
    updateStartButton();
}

void WaitingOpenScene::onAddRobotClick() {
    const int allowed = allowedRobots(numSeats(), model.selfPlayerInfo.nickname);
    // This counts requests sent, not robots seated, and it never goes down.
    if (addedRobots < allowed && send(AddRobotRequest(roomID)))
        ++addedRobots;
    addRobot.setEnabled(addedRobots < allowed);
}

void WaitingOpenScene::unjoin() const {
    send(JoinTable(roomID, "unjoin", ""));
    ModelLocator::clearBanner();
}

void WaitingOpenScene::onExitClick() {
    unjoin();
    // Named in full because onBackClick of this class does nothing.
    RoomScene::onBackClick();
}
