#pragma once

#include "foundation/Mailboxes.h"
#include "foundation/VarloBehaviour.h"
#include "foundation/core/ThreadSafeList.h"
#include "meta/coins/CoinsMenuMono.h"
#include "meta/shops/ShopBar.h"
#include "online/social/Top100Mono.h"
#include "online/social/TournamentsMono.h"

/// The online lobby. Its first entry after a login connects to the game server.
class LoggedLobbyScene final : public Varlo::Client::VarloBehaviour, public LobbyMailbox {
public:
    explicit LoggedLobbyScene(Ui::Node scene);

private:
    void VarloUpdate() override;
    void onBackClick() override;
    void OnSceneExit() override;

    void setupUI();
    void realInit();
    void connect();
    void loadNumTournaments();
    Ui::Routine askForTourTables(double pause, bool repeats);
    Ui::Routine everySecond();
    void send(const char* cmdName) const;
    /// "init", "reconnect", "logged" or "start".
    void showState(const std::string& state) const { node().set("lobbyState", state); }
    void setNumCoins(int coins) const { find("CoinsButton").setText(std::to_string(coins)); }
    /// False, with the reason shown, for a guest.
    bool admits(bool appleGuestsToo);

    void startSeeking();
    Ui::Routine countSeekingTime();
    void onCancelClick(bool clearBanners);
    void onOverride();
    void followInvitation();
    void onJoinTableResponse(const FireSocket::Packets::JoinTableResponseCmd& response);

    ShopBar shops{find("ShopBar")};
    CoinsMenuMono coinsPanel{find("CoinsPanel")};
    Top100Mono ranksPanel{find("RanksPanel")};
    TournamentsMono tournamentsPanel{find("TournamentsPanel")};
    Ui::RoutineHandle m_seek;
    /// Set by the logged-in-elsewhere notice; the next whole second opens the login.
    bool pendingInSecondOverride = false;
    /// An invitation's join is out, and its refusal is this screen's to show.
    bool m_awaitsInvitedRoom = false;
    ThreadSafeList<FireSocket::Packets::Packet> m_joinResponses;
    Platform::Subscription m_joinHandler;
};
