/*
 * Keeps a list of rooms fresh by request and by polling, and draws it as rows. A reply is cut down
 * to the rooms open to the player, sorted and stored in tables; invalidateTables builds the rows
 * from it, and does so again on a filter change without a new request. A click on a row leads to a
 * refusal, a return to the player's own seat, a password question or a join request. The answer to
 * a join is heard twice, once to open the waiting room and once to explain a refusal.
 */
#include "online/rooms/ShowRoomsSceneDesktop.h"

#include "foundation/Scenes.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/widgets/ListRows.h"
#include "online/rooms/JoinErrors.h"
#include "online/rooms/RoomFace.h"
#include "platform/core/Utf8.h"
#include "protocol/Commands.h"

using namespace FireSocket::Packets;
using std::to_string;

namespace {

// More rows than anybody scrolls through; each one costs time.
constexpr int MAX_ROWS = 100;

// VIP rooms, then those that are nearest to starting, then the newest.
bool comesBefore(const Table& a, const Table& b) {
    // The swapped sides of vip and dateCreated sort them downwards, while needed sorts upwards. A
    // VIP room that needs 3 players thus precedes an ordinary one that needs 1.
    return std::tie(b.vip, a.needed, b.dateCreated) < std::tie(a.vip, b.needed, a.dateCreated);
}

void onJoinTableResponse(const Packet& packet) {
    const auto* reply = packet.as<JoinTableResponseCmd>();
    // Refusals are left alone here; the same packet also goes through the queue to handleCommand,
    // which shows their text.
    if (!reply || reply->errorCode != 0 || reply->joined != "waiting")
        return;
    Utils::trace("ON JOIN RESPONSE " + reply->joined);
    Scenes::Load("WaitingOpenScene", {{"roomID", to_string(reply->roomID)}});
}

} // namespace

ShowRoomsSceneDesktop::ShowRoomsSceneDesktop(Ui::Node scene) : RoomScene(std::move(scene)) {
    for (const char* button : {"MainNewRoomButton", "NewRoomButton"})
        onClick(button, [] { Scenes::Load("CreateRoomScene"); });
    onClick(refreshButton, [this] {
        Utils::trace("onRefreshlick");
        filters.onResetClick();
        requestTables();
    });
    listenTo(Commands::TABLES_RESPONSE);
    listenTo(Commands::JOIN_TABLE_RESPONSE);
    listenAtOnce(Commands::JOIN_TABLE_RESPONSE, onJoinTableResponse);
    requestTables();
    pollTables();
}

void ShowRoomsSceneDesktop::requestTables() {
    send("get tables");
    refreshButton.setEnabled(false);
    waitingCanvas.show();
    // Whichever comes first, this action or a table list in handleCommand, frees the refresh
    // button and hides the waiting canvas.
    awaitReply([this] {
        refreshButton.setEnabled(true);
        waitingCanvas.hide();
    });
}

void ShowRoomsSceneDesktop::OnSceneExit() {
    Utils::trace("ON ShowRooms SCENE EXIT !!!");
    RoomScene::OnSceneExit();
}

bool ShowRoomsSceneDesktop::sitsIn(const Table& room) const {
    return std::ranges::count(room.participantUsernames, model.selfPlayerInfo.nickname) > 0;
}

void ShowRoomsSceneDesktop::handleCommand(const Packet& packet) {
    if (packet.name == Commands::JOIN_TABLE_RESPONSE) {
        if (const std::string refusal = joinErrorText(packet.message->errorCode); !refusal.empty())
            popups.ShowPopup(refusal);
    } else if (const auto* reply = packet.as<TablesCmd>()) {
        tables = reply->tables;
        std::erase_if(tables, [this](const Table& room) {
            // A full room stays only for a player who already sits in it, so that the way back
            // remains. For others 4 of 4 goes, while 3 of 4 stays and gets needed = 1 below,
            // before the sort reads it.
            return room.numPlayers < 0 || room.maxPlayers < 0 || (room.numPlayers >= room.maxPlayers && !sitsIn(room));
        });
        for (Table& room : tables)
            room.needed = room.maxPlayers - room.numPlayers;
        std::ranges::stable_sort(tables, comesBefore);
        stopWaiting();
        refreshButton.setEnabled(true);
        waitingCanvas.hide();
        invalidateTables();
    }
}

void ShowRoomsSceneDesktop::invalidateTables() {
    tablesCanvas.destroyChildren();
    int rows = 0;
    for (const Table& room : tables) {
        // The counter moves only when a row is added, so the stripes keep alternating over rooms
        // that the filters leave out.
        if (rows < MAX_ROWS && filters.tablesFilterFunction(room))
            addRow(room, rows++ % 2 == 0);
    }
    find("NoRoomsCanvas").setShown(rows == 0);
    find("VListHolderCanvas").setShown(rows > 0);
}

void ShowRoomsSceneDesktop::addRow(const Table& room, bool striped) {
    const Ui::Node row = tablesCanvas.instantiate("TableItemDesktop", {{"striped", striped}, {"isMine", sitsIn(room)}});
    RoomFace::show(row, room);
    row.find("GameNameText").setText(Platform::Utf8::printable(room.creatorUsername));
    row.find("PlayersText").setText(to_string(room.numPlayers) + "/" + to_string(room.maxPlayers));
    row.find("BoardNum").setText(RoomFace::boardName(room.roomGameTypeID));
    row.find("MoneyText").setText(RoomFace::convertMoney(room.startMoney));
    const Ui::Node button = row.find("JoinButton");
    TableMono& mono = row.add<TableMono>(room);
    mono.onClick(button, [this, &mono, button] { onRowClick(mono.table, button); });
}

void ShowRoomsSceneDesktop::onRowClick(const Table& room, const Ui::Node& button) {
    Utils::trace("[SHOW ROOMS]OnJoinClick");
    // The order matters: the player's own seat is checked before the password, so going back never
    // asks for it, and an unknown board stops even that.
    if (!RoomFace::isKnownBoard(room.roomGameTypeID))
        popups.ShowPopup(Texts::get("You do not have this game board. PLEASE UPDATE THE GAME FROM THE STORE"));
    else if (sitsIn(room))
        onReJoinClick(room);
    else if (room.hasPassword)
        askForPassword(room.id);
    else if (send(JoinTable(room.id, "join", "")))
        button.setEnabled(false);
}

void ShowRoomsSceneDesktop::askForPassword(int roomID) {
    const std::string question =
        Texts::get("This room is password protected. If you dont know the password, please join another room");
    popups.ShowInputPopup(question + "\n\n" + Texts::get("Password") + ":", "", "",
                          {Texts::get("JOIN"), Texts::get("Cancel")},
                          [this, roomID](const std::string& password, int button) {
                              // Button 0 is JOIN. The id alone is kept, as a new table list may
                              // replace the room while the question is open.
                              if (button == 0)
                                  send(JoinTable(roomID, "join", password));
                          });
}

void ShowRoomsSceneDesktop::onReJoinClick(const Table& room) {
    model.gameType = room.roomGameTypeID;
    Scenes::Load("QuorbelScene", {{"roomID", to_string(room.id)}, {"isRestore", "true"}});
}
