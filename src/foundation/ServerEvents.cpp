// What the client does about the game server's events, whatever screen is showing. The connection's callbacks run on
// the main thread; packet handlers run on the listen thread and only leave word for a frame step.

#include "foundation/Mailboxes.h"
#include "foundation/ModelLocator.h"
#include "foundation/Scenes.h"
#include "foundation/VarloBehaviour.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"
#include "platform/core/Preferences.h"
#include "protocol/Commands.h"

#include <climits>
#include <set>

using namespace FireSocket::Packets;
using std::to_string;
using Varlo::Client::VarloBehaviour;

namespace {

ModelLocator& model() {
    return ModelLocator::getInstance();
}

bool inLobby() {
    return Scenes::currentSceneName() == "LoggedLobbyScene";
}

// Copies the player's own data into the login packet, which serves a first login and a reconnect
// alike.
NewPlayer loginMessage(const SelfPlayerInfo& self) {
    NewPlayer login;
    login.oauth_token = ModelLocator::getToken(self.nickname, self.id);
    login.nickname = self.nickname;
    login.id = self.id;
    login.avatar = self.avatar;
    login.elo = self.eloPoints;
    login.externalID = self.externalID;
    login.gender = self.gender;
    login.credits = self.credits;
    login.vip = self.vip;
    // The dots are taken out, so that a version such as "1.2.3" is sent as "123".
    login.version = Utils::replaceAll(ModelLocator::getAppVersion(), ".", "");
    login.client = Config::OS;
    login.lang = Texts::lang();
    login.xp = Platform::preferences().getInt("xp");
    return login;
}

// Logs the player in on the fresh connection, then brings the lobby up to date. A lobby that is
// already open gets a pending state instead of being loaded a second time.
void onConnect(bool isReconnect) {
    Utils::trace("[INFO] onConnect isReconnect:" + Utils::boolText(isReconnect));
    const auto server = model().connection.get();
    if (!server)
        return Scenes::Load("InitScene");
    // Both names carry the same login data; the name alone tells a returning player from a new
    // one.
    server->Send(isReconnect ? "reconnect player" : "new player", loginMessage(model().selfPlayerInfo));
    if (inLobby())
        LobbyMailbox::pendingState = "logged";
    else
        Scenes::Load("LoggedLobbyScene");
}

void onDisconnected(bool /*isReconnect*/) {
    Utils::trace("[INFO] onDisconnected");
    // The answer to a friends game went with the connection.
    model().friendWaiting = false;
    // Outside the lobby the way back is a scene change. In the lobby that would reload the open
    // screen, so it is only told to reconnect.
    if (!inLobby())
        return Scenes::Load("LoggedLobbyScene");
    LobbyMailbox::cancelSeekTimer();
    LobbyMailbox::pendingState = "reconnect";
}

// A connect that never succeeded is handled as a lost one. The argument does not matter, as
// onDisconnected() ignores it.
void onFailed(bool /*isReconnect*/) {
    Utils::trace("[INFO] onConnectFailed->>calling onDisconnect");
    onDisconnected(false);
}

// Tells the open screen that the login was displaced, through that screen's own mailbox, since a
// packet handler may not touch the screen itself.
void onConnectionOverriden(const Packet&) {
    Utils::trace("[INFO] onConnectionOverriden");
    if (inLobby()) {
        LobbyMailbox::pendingOverride = true;
    } else {
        // Only the connection ends: the way back to the lobby logs the same account in again.
        model().dropConnection();
        BoardMailbox::pendingOverride = true;
    }
}

// A game that is still on the screen gets the message's delay to finish; otherwise the delay is counted down too.
TourInfo countDownOf(const GameStartingCmd& game) {
    // The board is still in use, so the two times stay apart: StartGameAfter() first waits out the
    // delay, then shows the countdown.
    if (Scenes::currentSceneName() == "QuorbelScene")
        return {game.timeout, game.tourStartsIn, game.roomID};
    // Elsewhere the delay, in milliseconds, joins the countdown: 30 seconds and a timeout of 5000
    // give 35. Adding in 64 bits keeps two large values from overflowing before the clamp, and a
    // negative sum becomes 0.
    const std::int64_t seconds = std::int64_t(game.tourStartsIn) + game.timeout / 1000;
    return {0, static_cast<int>(std::clamp<std::int64_t>(seconds, 0, INT_MAX)), game.roomID};
}

// Clears what the player was waiting for, records the table on the model, then either leaves a
// countdown for the frame step or asks for the board at once.
void onGameStarting(const Packet& packet) {
    // A packet of another type gives null and is dropped before any state changes.
    const auto* game = packet.as<GameStartingCmd>();
    if (!game)
        return;
    Utils::trace("onGameStarting roomID: " + to_string(game->roomID));
    model().friendWaiting = false;
    LobbyMailbox::cancelSeekTimer();
    VarloBehaviour::pendingHideBanner = true;

    const TourInfo countDown = countDownOf(*game);
    model().isTournament = game->isTournament;
    // An ordinary game clears the limit, so that none is carried over from an earlier tournament.
    if (!game->isTournament)
        model().tournamentMaxLifeMins = 0;
    Utils::trace("game starting: roomID: " + to_string(game->roomID) + " startSecs: " + to_string(countDown.startSecs) +
                 " tourStartsIn: " + to_string(game->tourStartsIn) + " actualTimeout: " + to_string(countDown.delay));
    // Set before the hand-over below, so that both are in place by the time a frame step can open
    // the board.
    model().roomID = game->roomID;
    model().gameType = game->gameType;
    // A start of 0 needs no dialog. Away from the board, that is also the result of no countdown
    // and a timeout under a second: 0 + 900 / 1000 is 0.
    if (countDown.startSecs != 0)
        VarloBehaviour::tourInfo = countDown;
    else
        Scenes::Load("QuorbelScene", {{"roomID", to_string(game->roomID)}});
}

void onSeatOut(const Packet&) {
    Utils::trace("[INFO] SEAT OUT");
    model().seatedOut = true;
    BoardMailbox::seatOutPending = true;
}

// Moves a packet from the listen thread to the main thread. VarloUpdate() takes one packet a frame
// and none while a scene is changing, so a burst is spread over several frames in its order of
// arrival.
void handleThreadedCommand(const Packet& packet) {
    VarloBehaviour::globalCommandsQueue.Add(packet);
}

void onAcceptNewFBGame(const Packet& packet) {
    Utils::trace("[INFO] onAcceptNewFBGame");
    handleThreadedCommand(packet);
}

void onFBGameAborted(const Packet& packet) {
    Utils::trace("[INFO] onFBGameAborted");
    handleThreadedCommand(packet);
}

// Far longer than any notice of the server's; a dialog lays out its whole text in one frame.
constexpr std::size_t LONGEST_NOTICE = 500;

void onAdminMessage(const Packet& packet) {
    static const std::set<std::string> SHOWN_IN{"CreateRoomScene", "LoggedLobbyScene",      "DesktopRoomsScene",
                                                "ShowRoomsScene",  "ShowRoomsSceneDesktop", "FriendsGameScene",
                                                "ProfileScene",    "QuorbelScene"};
    Utils::trace("onAdminMessage");
    const auto* notice = packet.as<AdminMessage>();
    // On any other screen the notice is dropped, not kept for later. The frame step shows nothing
    // for an empty text.
    if (notice && SHOWN_IN.contains(Scenes::currentSceneName()))
        VarloBehaviour::pendingAdminMessage = Utils::truncateText(notice->message, LONGEST_NOTICE);
}

void onRoomLog(const Packet& packet) {
    if (const auto* room = packet.as<RoomLogMessage>())
        model().roomLog = room->log;
}

// Binds each command to its handler. Commands that need nothing done on the listen thread go
// straight to the queue; the others first record something or write a trace.
constexpr std::pair<const char*, void (*)(const Packet&)> HANDLERS[]{
    {Commands::CONNECTION_OVERRIDEN, onConnectionOverriden},
    {Commands::GAME_STARTING, onGameStarting},
    {Commands::SEAT_OUT_RESPONSE, onSeatOut},
    {Commands::ACCEPT_FB_GAME_RESPONSE, onAcceptNewFBGame},
    {Commands::ACCEPT_FR_GAME_RESPONSE, onAcceptNewFBGame},
    {Commands::FB_GAME_ABORTED_RESPONSE, onFBGameAborted},
    {Commands::FR_GAME_ABORTED_RESPONSE, onFBGameAborted},
    {Commands::ADMIN_MESSAGE, onAdminMessage},
    {Commands::ROOM_LOG_MESSAGE, onRoomLog},
    {Commands::TOURNAMENT_STARTING, handleThreadedCommand},
    {Commands::TOURNAMENT_NOT_STARTING, handleThreadedCommand},
    {Commands::TOURNAMENT_HANGING, handleThreadedCommand},
    {Commands::TOURNAMENT_WAITING, handleThreadedCommand},
    {Commands::TOURNAMENT_FINISHED, handleThreadedCommand},
    {Commands::TOURNAMENT_LOST, handleThreadedCommand},
    {Commands::TOURNAMENT_ONLINE_PLAYERS, handleThreadedCommand},
    {Commands::TABLES_RESPONSE, handleThreadedCommand},
};

// Keeps the client together with its handler subscriptions. Members are destroyed in reverse
// order, so the subscriptions must stay declared after the client in order to end while it still
// exists.
struct HandledConnection {
    FireSocket::FireSocketClient client{Config::PLX_HOST,
                                        Config::GAME_PORT,
                                        {.onConnectCallback = onConnect,
                                         .onDisconnectCallback = onDisconnected,
                                         .onFailedCallback = onFailed,
                                         .onUnreadableFrame = [] { model().friendWaiting = false; }}};
    std::vector<Platform::Subscription> handlers;
};

} // namespace

// Builds the client, registers its handlers and only then stores it in the model, so that nobody
// who gets it from there finds it half set up.
ModelLocator::Connection ModelLocator::createConnection() {
    const auto handled = std::make_shared<HandledConnection>();
    for (const auto& [name, handler] : HANDLERS)
        handled->handlers.push_back(handled->client.RegisterPacketHandler(name, handler));
    // Being thrown out of an earlier login does not concern this one.
    BoardMailbox::pendingOverride = false;
    // Points at the client but shares ownership of the whole HandledConnection, so the handlers
    // stay registered for as long as anyone holds the connection.
    const Connection server(handled, &handled->client);
    connection = server;
    return server;
}

// Runs as a routine over many frames. A later start notice stops it through startCountDown(), so
// two countdowns never compete for the dialog.
Ui::Routine ModelLocator::StartGameAfter(int delay, int startSecs, int tableRoomID) {
    // Whole seconds only: 2500 waits for 2, and anything under 1000 is skipped.
    if (delay >= 1000)
        co_await Ui::wait(delay / 1000);
    // With startSecs at 3 the dialog shows 3, 2 and 1, a second apart. Losing the connection ends
    // the count early, and the check further down then keeps the board from opening.
    for (int left = startSecs; left > 0 && connection.get(); --left) {
        PopupManager::instance().ShowModalMessage(
            Texts::get("Tournament table starts in [seconds] seconds", {{"seconds", to_string(left)}}));
        co_await Ui::wait(1);
    }
    // Hidden on every way out of the loop, or a cut-off countdown would leave its dialog standing.
    PopupManager::instance().hideModalPopup();
    if (tableRoomID <= 0)
        Utils::trace("[ERROR]Unable to start tournament table due to room id being 0 : " + to_string(tableRoomID));
    else if (connection.get())
        Scenes::Load("QuorbelScene", {{"roomID", to_string(tableRoomID)}});
}
