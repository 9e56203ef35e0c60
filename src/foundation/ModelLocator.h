#pragma once

#include "foundation/Catalog.h"
#include "foundation/core/Guarded.h"
#include "platform/ui/Routine.h"
#include "protocol/FireSocketClient.h"
#include "protocol/messages/Lobby.h"
#include "protocol/model/PlayerVO.h"
#include "wifi/WIFIManager.h"

#include <atomic>
#include <optional>

class QuorbelScene;
namespace Varlo::Client {
class VarloBehaviour;
}

/// The logged-in user. A game on the device overwrites `id` with the id of its seat.
struct SelfPlayerInfo {
    int id = 0;
    std::string nickname;
    std::string password;
    int eloPoints = 0;
    Wire::Text gender;
    std::string firstName;
    std::string lastName;
    int credits = 0;
    bool vip = false;
    /// Of the linked social or store account.
    Wire::Text externalID;
    int role = 0;
    /// An address, or a path of the web service.
    Wire::Text avatar;
    int age = 0;

    bool isGuest() const { return nickname.starts_with("Guest"); }
};

/// The state of the client that outlives scenes. Atomic and Guarded members are also written by the listen thread; all
/// others belong to the main thread.
class ModelLocator : public Catalog {
public:
    using Connection = std::shared_ptr<FireSocket::FireSocketClient>;

    static constexpr const char* PASS_TO_PLAYER = "pass_to_player";
    static constexpr const char* SINGLE_PLAYER = "single_player";
    static constexpr const char* MULTIPLAYER = "multiplayer";
    static constexpr const char* WIFI = "wifi";
    static constexpr int ROLE_GUEST = 1;
    static constexpr int ROLE_REGISTERED = 2;

    static ModelLocator& getInstance();

    // The account.
    SelfPlayerInfo selfPlayerInfo;
    /// The id that coin requests go to, from login to logout; otherwise 0. No game overwrites it.
    std::atomic<int> accountID = 0;
    int numCoins = 0;

    // The game server. Take a connection into a local variable before using it: the listen thread may drop it.
    Guarded<Connection> connection;
    Connection watchConnection;
    std::atomic<bool> friendWaiting = false;
    std::atomic<int> roomID = 0;
    std::atomic<bool> seatedOut = false;
    Guarded<std::string> roomLog;

    Varlo::server::WIFIManager wifiManager;

    // Tournaments.
    std::atomic<bool> isTournament = false;
    std::atomic<int> tournamentMaxLifeMins = 0;
    /// Newest first.
    std::vector<FireSocket::Packets::Table> tournamentTables;
    std::vector<std::string> tournamentHangers;
    /// The server's clock when it sent the last list of tables.
    std::int64_t tournamentServerTime = 0;
    /// In frame time.
    double lastTourTableStarted = 0;
    bool iWonLastTourTable = false;

    // What the player chose in the shops.
    Guarded<std::string> gameType{"regular"};
    std::string nameType = "world";
    std::string selectedPawn;
    std::vector<std::string> selectedPawnsPNP;
    std::string selectedDice;

    // The running scene and game.
    Varlo::Client::VarloBehaviour* currentMonoScene = nullptr;
    /// Null outside a game.
    QuorbelScene* view = nullptr;
    std::string mode;
    /// The local user's seat. Never null.
    std::shared_ptr<Varlo::Model::PlayerVO> player = std::make_shared<Varlo::Model::PlayerVO>();
    /// A longer forward walk is animated fast.
    int SPEED_MOVE_AFTER_X = 7;

    static std::string getAppVersion();
    /// The suffix of the remembered login's keys: each pair of servers has its own accounts.
    static std::string getServerID();
    static std::string getToken(const std::string& a, int b);
    static std::string getPHPToken(const std::string& a, int b);

    /// The board scene calls these as it opens and closes. Beginning drops what an earlier game or login left behind.
    void beginGame(QuorbelScene& scene, const std::string& gameMode);
    void endGame();

    /// Makes `connection`, with the handlers of everything that concerns the whole client. The caller connects it.
    Connection createConnection();
    void seatIn();
    /// Ends the connection to the game server and forgets the account.
    void logout();
    /// Ends the connection to the game server and keeps the account.
    void dropConnection();

    /// The callback gets the new balance, or nothing after a failure, a time-out, a reply that is no number or one
    /// that comes after its account has logged out, and at once while nobody is logged in.
    void refreshCoins(std::function<void(std::optional<int>)> callback = {});
    /// Every reply that carries a balance goes through here. False, and nothing changes, when the text is no integer;
    /// the balance of an account that is no longer logged in is not taken either, though it is a balance.
    bool acceptBalance(int forAccountID, const std::string& replyText);
    /// Sends the text with the tail of the trace log to the web service. Any thread; only the main thread sends.
    void reportProblem(const std::string& msg);
    /// The host of a Wi-Fi guest sent a name that this version does not know.
    void onUnknownWiFiCommand(const std::string& name);

    static void showBanner(bool showInLeft);
    static void clearBanner();
    /// A screen that a game leads back to with "showAds" shows a full-screen advert, on phones, in builds that always
    /// do.
    static void showAdvertOnReturn();

    /// Counts down to a tournament table in whatever scene is open, then opens the board. Ends on logout.
    Ui::Routine StartGameAfter(int delay, int startSecs, int tableRoomID);

private:
    ModelLocator() = default;
};
