/*
 * Runs the lobby by noting events as they arrive and acting on them in VarloUpdate(), which
 * changes the shown state, opens popups or loads the next scene. The constructor binds the
 * buttons, connects, and then starts the routines: two ask for tournament tables, and one looks
 * each second for a pending return to the login. A search for a room is a server command plus a
 * countdown that moves the progress bar. Cancelling, a login from elsewhere, the back button and
 * leaving the scene all withdraw the search.
 */
#include "online/lobby/LoggedLobbyScene.h"

#include "foundation/CoarseLocation.h"
#include "foundation/LoadImage.h"
#include "foundation/Scenes.h"
#include "meta/achievements/AchievementsManager.h"
#include "meta/outreach/VarloPushNot.h"
#include "online/WatchConnection.h"
#include "online/account/AccountTexts.h"
#include "online/lobby/TournamentTables.h"
#include "online/rooms/JoinErrors.h"
#include "platform/core/Preferences.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Stage.h"
#include "protocol/Commands.h"

using namespace FireSocket::Packets;
using std::to_string;

namespace {

constexpr int SEEK_ROOM_TIMEOUT_S = 30;
constexpr double FIRST_TABLES_REQUEST = 2;
constexpr double TABLES_INTERVAL = 30;

} // namespace

LoggedLobbyScene::LoggedLobbyScene(Ui::Node scene) : VarloBehaviour(std::move(scene)) {
    setupUI();
    realInit();
    // The single request goes out after 2 seconds, the repeating ones after 30, 60, 90 and so on,
    // because the routine waits before it asks.
    startRoutine(askForTourTables(FIRST_TABLES_REQUEST, false));
    startRoutine(askForTourTables(TABLES_INTERVAL, true));
    startRoutine(everySecond());
}

void LoggedLobbyScene::setupUI() {
    // Shared by the shop bar and the coins button, so that both apply the same guest check.
    const auto onCoinsClick = [this] {
        if (admits(true))
            coinsPanel.show();
    };
    shops.sellOnline(onCoinsClick);
    onClick("CoinsButton", onCoinsClick);
    onClick("StartButton", [this] { startSeeking(); });
    onClick("StartGameCanvas/CancelButton", [this] { onCancelClick(true); });
    onClick("ShowRoomsButton", [] { Scenes::Load("DesktopRoomsScene"); });
    onClick("CreateRoomButton", [] { Scenes::Load("CreateRoomScene"); });
    onClick("FriendsGameButton", [this] {
        if (admits(false))
            Scenes::Load("FriendsGameScene");
    });
    onClick("ProfileButton", [this] {
        if (admits(true))
            Scenes::Load("ProfileScene");
    });
    onClick("RanksImage", [this] { ranksPanel.show(); });
    onClick("TournamentsImage", [this] { tournamentsPanel.show(); });
    onClick("DiscordButton", [] {
        Ui::desktop().openURL(Texts::lang() == "ZH" ? Config::DISCORD_CHINA_CHANNEL : Config::DISCORD_GLOBAL_CHANNEL);
    });
    onClick("ExitButton", [] { Ui::Stage::current().quit(); });
    find("CoinsButton").setShown(Config::ANDROID_STORE == "google" || Config::ANDROID_STORE == "amazon");
    find("VersionText").setText(versionLine(model.selfPlayerInfo));
}

bool LoggedLobbyScene::admits(bool appleGuestsToo) {
    // On apple a guest passes where the caller gives true, as the coins and profile buttons do.
    // The friends game gives false and refuses guests on every system.
    if (!model.selfPlayerInfo.isGuest() || (appleGuestsToo && Config::OS == "apple"))
        return true;
    popups.refuseGuest();
    return false;
}

void LoggedLobbyScene::realInit() {
    const SelfPlayerInfo& self = model.selfPlayerInfo;
    Platform::Preferences& preferences = Platform::preferences();
    // The id is written only while none is stored, so a later login with another id does not
    // replace it here. A nickname that contains "Guest" does not qualify.
    if (preferences.getInt("online_player_id") == 0 && self.id > 0 && self.nickname.find("Guest") == std::string::npos)
        preferences.setInt("online_player_id", self.id);
    Varlo::server::AchievementsManager::tryGiveCoins();
    VarloPushNot::Login(self.id, self.nickname, self.externalID);

    find("ProfileButton/NicknameText").setText(self.nickname);
    LoadImage::of(find("ProfileButton/AvatarImage")).loadAvatar(freshAvatar(self, 1, 9999998));
    setNumCoins(model.numCoins);
    // The server refuses a login token made with a wrong key, and the web service a request token.
    if (const auto refused = Config::refusedAmong({"VARLO_GAME_PORT", "VARLO_LOGIN_KEY", "VARLO_REQUEST_KEY"})) {
        Utils::trace("[WARNING] Not connecting: the setting " + *refused + " was refused");
        find("SetupCanvas").setText(setUpWronglyText(*refused));
        showState("setup");
    } else {
        // Must come before connect(). If the connection is already up, connect() leaves "logged"
        // in pendingState, and the next update replaces "init" with it.
        showState("init");
        connect();
    }

    ModelLocator::showAdvertOnReturn();
    loadNumTournaments();
}

void LoggedLobbyScene::connect() {
    // A connection that the model already holds is reused, so coming back to the lobby does not
    // open a second one.
    ModelLocator::Connection server = model.connection.get();
    if (!server) {
        server = model.createConnection();
        server->ConnectInBackground();
    }
    // The handler only stores the packet. VarloUpdate() takes it out later, which keeps popups and
    // scene changes out of the network callback.
    m_joinHandler = server->RegisterPacketHandler(Commands::JOIN_TABLE_RESPONSE,
                                                  [this](const Packet& packet) { m_joinResponses.Add(packet); });
    if (server->isConnected())
        pendingState = "logged";
}

void LoggedLobbyScene::loadNumTournaments() {
    WWWClient www(this, Config::WEB_URL + Config::GET_NUM_TOURNAMENTS);
    www.Timeout = 8;
    www.OnDone = [this](const WebReply& reply) { node().set("numTournaments", Utils::parseInt(reply.text)); };
    www.Request();
}

// The first answer comes soon after the start; the repeating ones keep their own beat.
Ui::Routine LoggedLobbyScene::askForTourTables(double pause, bool repeats) {
    do {
        co_await Ui::wait(pause);
        // Without a connection the request is skipped, not queued; the repeating routine simply
        // tries again after its next pause.
        if (const auto server = model.connection.get())
            server->Send(GetTablesRequest::name, GetTablesRequest(true));
    } while (repeats);
}

Ui::Routine LoggedLobbyScene::everySecond() {
    for (;;) {
        co_await Ui::wait(1);
        // The delay of up to a second leaves the popup from onOverride() on screen before the
        // scene changes. The exchange clears the flag, so one notice loads the login once.
        if (std::exchange(pendingInSecondOverride, false))
            Scenes::Load("OnlineScene", {{"dontLogin", "true"}});
    }
}

void LoggedLobbyScene::send(const char* cmdName) const {
    // With no connection the command is dropped silently, so onCancelClick() and OnSceneExit() can
    // call this without checking first.
    if (const auto server = model.connection.get())
        server->Send(cmdName);
}

void LoggedLobbyScene::VarloUpdate() {
    VarloBehaviour::VarloUpdate();
    // Once a scene change is under way, flags and packets are left untaken, and no second change
    // can start from the steps below.
    if (Ui::Stage::current().isChangingScene())
        return;
    if (const std::string state = pendingState.take(); !state.empty()) {
        showState(state);
        if (state == "logged")
            WatchConnection::open();
    }
    // Reading and clearing happen in one step, so a notice that arrives just afterwards is kept
    // for the next update.
    if (pendingOverride.exchange(false))
        onOverride();
    if (pendingCoinsUpdate.exchange(false))
        setNumCoins(model.numCoins);
    followInvitation();
    // One packet is taken per update; further ones wait in the list for the following updates.
    if (const auto packet = m_joinResponses.TakeFirst(); packet && packet->as<JoinTableResponseCmd>())
        onJoinTableResponse(*packet->as<JoinTableResponseCmd>());
    if (UPDATE_TOUR_TABLES.exchange(false) && !model.tournamentTables.empty())
        invalidateTournaments(*this, find("TournamentTables"));
}

// The invitation waits until there is a connection to send it on.
void LoggedLobbyScene::followInvitation() {
    const auto server = model.connection.get();
    if (MenuMailbox::loginToRoomID <= 0 || !server || !server->isConnected())
        return;
    // The exchange empties the mailbox while the packet is built, so an invitation is sent once.
    // With room 57 waiting, the packet asks for 57, and the next update finds 0 and returns early.
    server->Send(JoinTable::name,
                 JoinTable(std::exchange(MenuMailbox::loginToRoomID, 0), "join", Config::INVITE_PASSWORD));
    m_awaitsInvitedRoom = true;
}

// Refusals of joins that other screens asked for are theirs to tell.
void LoggedLobbyScene::onJoinTableResponse(const JoinTableResponseCmd& response) {
    if (response.errorCode != 0) {
        // The first refusal after an invitation uses up the flag, so a later refusal stays silent
        // unless another invitation has been sent.
        if (std::exchange(m_awaitsInvitedRoom, false))
            popups.ShowPopup(joinErrorText(response.errorCode));
    } else if (response.errorCode == 0 && response.joined == "waiting" && response.roomID > 0) {
        Utils::trace("ON AUTO JOIN RESPONSE " + to_string(response.roomID));
        Scenes::Load("WaitingOpenScene", {{"roomID", to_string(response.roomID)}});
    }
}

void LoggedLobbyScene::startSeeking() {
    startRoutine(CoarseLocation::GetLocation());
    send("find room");
    showState("start");
    elapsedSecs = 0;
    seekingRoom = true;
    // The old countdown has to stop before a new one starts: two of them would both advance
    // elapsedSecs, and the search would time out early.
    m_seek.stop();
    m_seek = startRoutine(countSeekingTime());
    ModelLocator::clearBanner();
    ModelLocator::showBanner(false);
}

Ui::Routine LoggedLobbyScene::countSeekingTime() {
    for (; elapsedSecs < SEEK_ROOM_TIMEOUT_S; ++elapsedSecs) {
        // The integer division yields whole percents: after 10 of 30 seconds, 1000 / 30 is 33, and
        // the bar is set to 0.33.
        find("ProgressSlider").set("fillAmount", (elapsedSecs * 100 / SEEK_ROOM_TIMEOUT_S) / 100.0);
        co_await Ui::wait(1);
        // Tested after the wait, since the search can end during it. The routine then finishes
        // without touching the shown state.
        if (!seekingRoom)
            co_return;
    }
    cancelSeekTimer();
    showState("logged");
}

void LoggedLobbyScene::onCancelClick(bool clearBanners) {
    send("dont find room");
    cancelSeekTimer();
    if (clearBanners)
        ModelLocator::clearBanner();
    showState("logged");
}

void LoggedLobbyScene::onOverride() {
    popups.ShowPopup(Texts::get("You were logged in from another computer. Disconnecting"));
    // The search is withdrawn before logout(), while the model still has its login. Passing false
    // leaves the banner alone.
    onCancelClick(false);
    model.logout();
    WatchConnection::end();
    pendingInSecondOverride = true;
}

void LoggedLobbyScene::onBackClick() {
    onCancelClick(true);
    // Stops the table requests and the countdown before the logout, so none of them acts while the
    // lobby is closing.
    stopRoutines();
    model.logout();
    WatchConnection::end();
    if (Config::OS == "steam" || Config::OS == "desktop")
        Scenes::Load("InitScene");
    else
        Scenes::Load("OnlineScene", {{"dontLogin", "true"}});
}

void LoggedLobbyScene::OnSceneExit() {
    Utils::trace("ON SCENE EXIT !!!");
    // Buttons such as the one for the profile load a scene without cancelling, so a search that is
    // still running is withdrawn here.
    send("dont find room");
    cancelSeekTimer();
}
