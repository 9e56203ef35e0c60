/*
 * Keeps the account, connection and game state that scenes share, and carries out the steps that
 * change several of them together. Starting a game resets what the last one left, and logging out
 * drops the connection before it clears the account. Balances pass through one check that compares
 * the account asked for with the one logged in now. Problem reports and coin requests go to the
 * web service, and a flag in the lobby's mailbox announces a new balance.
 */
#include "foundation/ModelLocator.h"

#include "foundation/Mailboxes.h"
#include "foundation/Scenes.h"
#include "foundation/VarloBehaviour.h"
#include "foundation/WWWClient.h"
#include "foundation/core/Config.h"
#include "foundation/core/ImageTool.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/DeviceServices.h"
#include "platform/ui/Stage.h"

using std::to_string;

namespace {

constexpr std::size_t REPORT_TRACE_LENGTH = 15000;

// The joined text is doubled before encryption: "12" and 34 give "12341234". A failure is traced
// and gives an empty token, so callers carry on with their request.
std::string tokenOf(const std::string& a, int b, std::optional<std::string> (*encrypt)(std::string_view)) {
    const std::string half = a + to_string(b);
    const auto token = encrypt(half + half);
    if (!token)
        Utils::trace("[ERROR] cannot get token");
    return token.value_or("");
}

} // namespace

// Built on the first call; C++ makes that first construction safe across threads.
ModelLocator& ModelLocator::getInstance() {
    static ModelLocator model;
    return model;
}

std::string ModelLocator::getAppVersion() {
    return Config::VERSION;
}

std::string ModelLocator::getServerID() {
    return Texts::lang() == "ZH" ? "_china" : "_us";
}

std::string ModelLocator::getToken(const std::string& a, int b) {
    return tokenOf(a, b, ImageTools::ImageTool::Scale);
}

std::string ModelLocator::getPHPToken(const std::string& a, int b) {
    return tokenOf(a, b, ImageTools::ImageTool::ScalePHP);
}

void ModelLocator::beginGame(QuorbelScene& scene, const std::string& gameMode) {
    view = &scene;
    mode = gameMode;
    // A fresh object rather than a reset one, so holders of the old shared pointer keep the old
    // player's data.
    player = std::make_shared<Varlo::Model::PlayerVO>();
    seatedOut = false;
    BoardMailbox::seatOutPending = false;
    // The tournament mark survives only into an online game that the user plays. Watching clears
    // it, and so does any other mode.
    if (mode != MULTIPLAYER || Scenes::getFlag("isWatch")) {
        isTournament = false;
        BoardMailbox::pendingOverride = false;
    }
    // A table time means nothing in a game on the device.
    if (mode != MULTIPLAYER)
        tournamentMaxLifeMins = 0;
}

void ModelLocator::endGame() {
    view = nullptr;
}

// The local mark is cleared even without a connection; only the message to the server depends on
// one.
void ModelLocator::seatIn() {
    Utils::trace("[INFO] SEAT IN");
    seatedOut = false;
    if (const Connection server = connection.get())
        server->SendGame("seat_in", roomID);
    else
        Utils::trace("[WARNING] Unable to SeatIn - no connection");
}

void ModelLocator::logout() {
    dropConnection();
    accountID = 0;
}

void ModelLocator::dropConnection() {
    // Taking the connection out of the shared slot first means that others no longer find it there
    // while it closes. The local pointer keeps the client alive until `Disconnect` returns.
    const Connection server = connection.take();
    Utils::trace("[INFO] LOGOUT conn null: " + Utils::boolText(!server));
    friendWaiting = false;
    if (server)
        server->Disconnect(false, true);
}

void ModelLocator::refreshCoins(std::function<void(std::optional<int>)> callback) {
    const auto fail = [callback](const WebReply& reply) {
        Utils::trace("Coins Reload fail " + Platform::Utf8::printable(reply.text));
        if (callback)
            callback(std::nullopt);
    };
    // Remembered because the user may log out, or change account, before the reply comes.
    const int askedFor = accountID;
    if (askedFor <= 0)
        return fail({"without a login"});
    WWWClient www(currentMonoScene, Config::WEB_URL + Config::RELOAD_COINS_URL);
    www.AddData("userID", to_string(askedFor));
    www.Timeout = 5;
    www.onFailOrTimeout(fail);
    www.OnDone = [this, askedFor, callback, fail](const WebReply& reply) {
        // Two checks, as a balance can be valid but late. If account 5 asked and has logged out
        // since, `acceptBalance` returns true without storing it, and the next test turns it into
        // a failure. The callback therefore never gets `numCoins` of another account.
        if (!acceptBalance(askedFor, reply.text))
            return fail(reply);
        if (askedFor != accountID)
            return fail({"after a logout: " + reply.text});
        Utils::trace("Coins Reloaded " + reply.text);
        if (callback)
            callback(numCoins);
    };
    www.Request();
}

// The result says whether the text was a number, not whether it was stored. Callers that care must
// compare the account themselves.
bool ModelLocator::acceptBalance(int forAccountID, const std::string& replyText) {
    const auto balance = Utils::tryParseCount(replyText);
    if (balance && forAccountID == accountID) {
        numCoins = *balance;
        LobbyMailbox::pendingCoinsUpdate = true;
    }
    return balance.has_value();
}

void ModelLocator::onUnknownWiFiCommand(const std::string& name) {
    reportProblem("[ERROR] BLUETOOTH DO NOT CONTAIN " + name);
}

void ModelLocator::reportProblem(const std::string& msg) {
    // Stage and web request are used on the main thread only; a call from another thread returns
    // without a trace.
    if (!Ui::Stage::isMainThread())
        return;
    // The screen may change before the report is sent, and what it reports counts as told from now on.
    WWWClient www(&Ui::Stage::current().persistent(), Config::WEB_URL + Config::SUGGEST_URL);
    www.AddData("version", getAppVersion());
    www.AddData("username", selfPlayerInfo.nickname);
    www.AddData("msg", "[VARLO PLEXA PROBLEM]" + msg + "\n \n VERSION [" + getAppVersion() + "]\n DEVICE [" +
                           Ui::Desktop::deviceModel() + "]\n OS [" + Ui::Desktop::operatingSystem() +
                           "] plrID:" + to_string(selfPlayerInfo.id) + "\n TRACES:\n" +
                           Utils::traceTexts(REPORT_TRACE_LENGTH) + "\n SERVER LOG:\n" + roomLog.get());
    www.Timeout = 8;
    www.Request();
}

void ModelLocator::showBanner(bool showInLeft) {
    Ui::advertising().showBanner(showInLeft);
}

void ModelLocator::clearBanner() {
    Ui::advertising().hideBanner();
}

void ModelLocator::showAdvertOnReturn() {
    // All three conditions must hold: the build setting, the flag passed to the scene, and a phone
    // system.
    if (Config::ALWAYS_SHOW_ADS && Scenes::getFlag("showAds") && (Config::OS == "android" || Config::OS == "apple"))
        Ui::advertising().showFullScreen();
}
