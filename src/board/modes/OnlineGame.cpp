/*
 * Connects the board to a game on the server, from a seat or as a watcher. Game packets go
 * straight to the command queue, while friendship packets wait in a list of their own until
 * update() finds no earlier game command due. Events such as a seat-out or a refused watch come as
 * flags in BoardMailbox, which update() takes and clears. Game requests go out over the player's
 * connection and are dropped with a trace when there is none.
 */
#include "board/modes/OnlineGame.h"

#include "foundation/FriendsService.h"
#include "foundation/LoadImage.h"
#include "foundation/Mailboxes.h"
#include "foundation/Scenes.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Preferences.h"
#include "platform/core/Utf8.h"
#include "protocol/BaseErrorCodes.h"
#include "protocol/Commands.h"
#include "protocol/WrapSerializer.h"

using namespace FireSocket::Packets;

OnlineGame::OnlineGame(BoardParts& board, Varlo::Client::CommandQueue& commands) : GameMode(board, commands) {
    onClick(seatOutPanel.find("RejoinButton"), [this] {
        model.seatIn();
        seatOutPanel.hide();
    });
    onClick(friendRequestMenu.find("Yes"), [this] { onAcceptFriendRequest(true); });
    onClick(friendRequestMenu.find("No"), [this] { onAcceptFriendRequest(false); });
    if (m_isWatch)
        watch();
    else
        takeSeat();
}

void OnlineGame::watch() {
    if (!model.watchConnection)
        return stopWatching(Texts::get("Connection failed. Please try again"), sceneAfterwards());
    // Registered before the request to watch is sent, so that the first game packet finds its
    // receiver. The subscription is kept because clearing m_handlers is how leaveGame() ends it.
    m_handlers.push_back(model.watchConnection->RegisterPacketHandler(
        Commands::GAME, [this](const Packet& packet) { commands.onGameCommand(packet); }));
    // If the connection is still being made, the flag stays set and checkWatching() sends the
    // request later.
    m_asksToWatch = true;
    if (model.watchConnection->isConnected())
        askToWatch();
}

void OnlineGame::askToWatch() {
    // Lowered first, so that the request goes out once, whether watch() or checkWatching() gets
    // here.
    m_asksToWatch = false;
    Ready ready(model.roomID, {});
    ready.roomID = model.roomID;
    model.watchConnection->Send("add_watcher", ready);
}

void OnlineGame::takeSeat() {
    model.roomID = Utils::parseInt(Scenes::getParam("roomID"));
    Utils::trace("[READY] roomID: " + std::to_string(model.roomID));
    const auto server = model.connection.get();
    if (!server)
        return Utils::trace("[READY] NO CONNECTION");
    m_handlers.push_back(server->RegisterPacketHandler(
        Commands::GAME, [this](const Packet& packet) { commands.onGameCommand(packet); }));
    // The callback only stores the packet with the time it came. The list is thread-safe, and the
    // work on the table and menus is left to update().
    for (const char* name : {Commands::FRIENDSHIP_INVITE, Commands::FRIENDSHIP_ANSWER})
        m_handlers.push_back(server->RegisterPacketHandler(name, [this](const Packet& packet) {
            _commandsQueueLobby.Add({Platform::clock().now(), packet});
        }));

    const bool isRestore = Scenes::getFlag("isRestore");
    Ready ready(model.roomID,
                {Platform::preferences().getString("selectedPawn"), Platform::preferences().getString("selectedDice")});
    // For room 57 a restore sends 57 and a first arrival sends 0, though the constructor is given
    // 57 in both cases.
    ready.roomID = isRestore ? model.roomID.load() : 0;
    server->Send("ready", ready);
    Utils::trace("[INFO] SENDING ##READY##");
    // A return to a tournament table keeps the start time that was noted before.
    if (model.isTournament && !isRestore)
        model.lastTourTableStarted = Ui::frameTime();
}

void OnlineGame::sendGame(std::string_view cmdName, const Request* request) {
    if (const auto server = model.connection.get())
        server->SendGame(cmdName, model.roomID, request);
    else
        Utils::trace("[CONNECTION] unable to send " + std::string(cmdName));
}

// A friend request that follows the start on the connection is shown once the board has started.
void OnlineGame::update() {
    // One packet at a time is held outside the list, so that it keeps its place while it waits for
    // the game's commands.
    if (!m_nextLobbyPacket)
        m_nextLobbyPacket = _commandsQueueLobby.TakeFirst();
    // A packet that came at 500 ms waits while the queue holds a command due by then. The slot is
    // emptied before the packet is handled, and at most one is handled per update.
    if (m_nextLobbyPacket && !commands.holdsCommandDueBy(m_nextLobbyPacket->came))
        handleLobbyCommand(std::exchange(m_nextLobbyPacket, std::nullopt)->packet);
    onPendingFlags();
}

void OnlineGame::onPendingFlags() {
    PopupManager& popups = PopupManager::instance();
    // Reading and clearing in one step means that a flag set in the meantime is not lost, and that
    // each is acted on once.
    if (BoardMailbox::seatOutPending.exchange(false)) {
        seatOutPanel.show();
        board.turn.showRollButton(false);
        board.turn.setEndButton(false, false);
        popups.HidePopup();
    }
    if (BoardMailbox::pendingOverride.exchange(false))
        popups.ShowPopup("Somebody logged in as you. Closing connection");
    if (m_isWatch && model.watchConnection)
        checkWatching();
}

// The watch connection is only carried through its connect: a loss leaves it closed, for a new one would come back
// without "add_watcher".
void OnlineGame::checkWatching() {
    // During the connect isConnected() would be false and look like a loss, so nothing is judged
    // yet.
    if (model.watchConnection->isConnecting())
        return;
    if (m_asksToWatch && model.watchConnection->isConnected())
        askToWatch();
    // The commands already received are played out before a loss counts, and after the end of the
    // game a loss no longer matters.
    const bool isLost = !model.watchConnection->isConnected() && !board.table.gameOver && commands.isEmpty();
    // 0 means no refusal. A refusal is tested before the loss, so that its more exact reason is
    // shown when both apply.
    const int refusal = BoardMailbox::pendingWatchResult.exchange(0);
    // A refused code is entered anew from the first scene.
    if (refusal == BaseErrorCodes::WATCH_FAIL_NO_ROOM)
        stopWatching(Texts::get("Invalid code or the game room does not exist"), "InitScene");
    else if (refusal != 0)
        stopWatching(Texts::get("The room is not playing yet"), "InitScene");
    else if (isLost)
        stopWatching(Texts::get("Connection failed. Please try again"), sceneAfterwards());
}

void OnlineGame::stopWatching(const std::string& reason, const std::string& nextScene) {
    // Leaving drops the watch connection, so onPendingFlags() does not check it again and the
    // popup comes only once. The scene is copied into the callback, which runs after this method
    // has returned.
    leaveGame();
    PopupManager::instance().ShowPopup(reason, [nextScene](int) { Scenes::Load(nextScene); });
}

// One that comes before the game has started is traced and dropped.
void OnlineGame::handleLobbyCommand(const Packet& packet) {
    Utils::trace(Platform::Utf8::printable("[MP] Receiving: " + packet.name +
                                           " data: " + WrapSerializer::Serialize(*packet.message)));
    if (!board.table.playersInfoReceived)
        return Utils::trace("[ERROR] stopping lobby cmd from crashing game - NO PLAYERS INFO. Cmd:" + packet.name);
    if (!board.table.gameStarted)
        return Utils::trace("[ERROR] stopping lobby cmd from crashing game - NO START CMD. Cmd:" + packet.name);
    const auto* invite = packet.as<FriendshipInviteCmd>();
    const auto* answer = packet.as<FriendshipAnswerCmd>();
    // An error code ends the handling with no more than a trace. An answer that declines is passed
    // over without a message.
    if (const int code = packet.message->errorCode; code != 0) {
        if (invite)
            Utils::trace("[ERROR][FRIENDSHIPS] friendship_invite response errorcode: " + std::to_string(code));
        else if (answer)
            Utils::trace("[ERROR][FRIENDSHIPS] friendship_answer response errorcode: " + std::to_string(code));
    } else if (invite) {
        // Kept for onAcceptFriendRequest(), since the click on the menu does not tell who asked.
        m_wouldBeFriendID = invite->fromPlayerID;
        friendRequestMenu.find("Text").setText(
            Texts::get("You have a friend request from [username]. Do you accept it?",
                       {{"username", Platform::Utf8::printable(invite->fromPlayerNickname)}}));
        // Set first, so that an earlier sender's picture does not remain while the new one loads
        // or if it fails.
        friendRequestMenu.find("Avatar").setPicture("Images/player/defaultAvatar");
        LoadImage::of(friendRequestMenu.find("Avatar")).loadAvatar(invite->fromPlayerAvatar);
        friendRequestMenu.show();
    } else if (answer && answer->accept) {
        board.SetStatus(Texts::get("[username] accepted your friend request",
                                   {{"username", Platform::Utf8::printable(answer->fromPlayerNickname)}}));
        board.friends.loadFriends();
    }
}

void OnlineGame::onAcceptFriendRequest(bool accept) const {
    friendRequestMenu.hide();
    const auto server = model.connection.get();
    // Without a connection the menu just closes, and the answer is neither sent nor reported.
    if (!server)
        return;
    server->Send(ReplyFriendship::name, ReplyFriendship(m_wouldBeFriendID, accept));
    FriendsService::reportAction(board.friends, accept ? "approve" : "disapprove", m_wouldBeFriendID);
    if (accept)
        board.friends.RefreshAfter(2);
}

std::optional<std::string> OnlineGame::leaveWarning() const {
    if (m_isWatch)
        return std::nullopt;
    // An empty text still asks the plain question, whereas a watcher's nullopt skips it. The added
    // warning is for a table of two, where leaving decides the game.
    return board.table.players.size() == 2 ? " " + Texts::get("You will lose the game!") : "";
}

void OnlineGame::leaveGame() {
    // The handlers go first, so that no further packet reaches the queue while the game is being
    // left.
    m_handlers.clear();
    if (m_isWatch) {
        model.watchConnection = nullptr;
        return;
    }
    if (const auto server = model.connection.get())
        server->Send(Leave::name, Leave(model.roomID));
    else
        Utils::trace("[WARNING] leave::unable to send leave - no connection");
}
