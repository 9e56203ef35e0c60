/*
 * Shows the player's avatar, statistics and past games, and sends two changes to the server: a new
 * picture and the request to delete the account. The constructor wires the buttons and starts
 * loadStats, which drives the node's status from "loading" to "loaded" or "failed" and passes the
 * reply on to showStats and showHistory. A chosen picture is cropped to a square, uploaded, and
 * shown only after the server has accepted it. Who the player is comes throughout from
 * model.selfPlayerInfo, so a login has to come first.
 */
#include "online/account/ProfileScene.h"

#include "foundation/LoadImage.h"
#include "foundation/Scenes.h"
#include "foundation/WWWClient.h"
#include "online/account/AccountTexts.h"
#include "platform/core/Cipher.h"
#include "platform/core/Url.h"
#include "platform/ui/Unicode.h"

using std::to_string;

namespace {

// This rating and the rank below are shown to a player who has no statistics for this game yet.
constexpr int FIRST_ELO = 1000;
constexpr int FIRST_RANK = 2;
constexpr int HIGHEST_RANK = 6;

// The statistics and the history can both hold entries of other games, so each is filtered through
// this.
bool isOfThisGame(const JsonNode& entry) {
    return entry["game_id"].asText() == Config::GAME_ID;
}

// An error page may quote what the request carried, so only an answer of the expected shape is traced whole.
std::string traceable(const std::string& reply, bool isExpected) {
    // For an unexpected reply only the length is logged, which still tells an empty answer from a
    // long error page.
    return isExpected ? Utils::truncateText(reply, 2000)
                      : "an unexpected reply of " + std::to_string(reply.size()) + " characters";
}

std::string sendingFailed() {
    return Texts::get("Sending failed. Please try again");
}

} // namespace

ProfileScene::ProfileScene(Ui::Node scene) : VarloBehaviour(std::move(scene)) {
    // The event brings a list of arguments, of which the first is the file path.
    onArguments(node(), "imageSelected", [this](const Ui::Value::List& path) { OnImageSelect(path.at(0).toString()); });
    on(node(), "imageCancelled", [] { Utils::trace("[ERROR] onImageSelect - onCancel"); });
    Utils::trace("[INFO] OnImageSelect - Events added");
    onClick("EloHelpImage", [this] { onELOHelpClick(); });
    onClick("RetryButton", [this] { loadStats(); });
    onClick(deleteProfileButton, [this] {
        popups.ask(Texts::get("Deleting your profile is permanent. Once you request it, all of your data will be "
                              "deleted and there is no going back. Are you sure you want to delete your profile?"),
                   [this](int button) {
                       // Button 0 is the consent; another answer leaves the account alone.
                       if (button == 0)
                           deleteProfile();
                   });
    });
    find("NicknameText").setText(model.selfPlayerInfo.nickname);
    // The random number makes the address differ from the last one, because an uploaded avatar
    // keeps the same path.
    LoadImage::of(avatarImage).loadAvatar(freshAvatar(model.selfPlayerInfo, 10000, 99998));
    loadStats();
}

void ProfileScene::onBackClick() {
    Scenes::Load("LoggedLobbyScene");
}

void ProfileScene::loadStats() {
    // Set on a retry as well, so a "failed" from the earlier try gives way while the new request
    // runs.
    node().set("status", "loading");
    WWWClient www(this, Config::WEB_URL + Config::STATS_URL + Platform::escapeURL(model.selfPlayerInfo.nickname));
    www.Timeout = 12;
    www.onFailOrTimeout([this](const WebReply&) { node().set("status", "failed"); });
    www.OnDone = [this](const WebReply& reply) {
        const JsonNode profile = JsonNode::tryParse(reply.text);
        Utils::trace("[INFO]ProfileStats: " + traceable(reply.text, profile.isObject()));
        // The status depends only on the reply being an object. The texts and the list are filled
        // in only if it also holds a stats array.
        node().set("status", profile.isObject() ? "loaded" : "failed");
        if (profile["stats"].isArray()) {
            showStats(profile["stats"]);
            showHistory(profile["history"]);
        }
    };
    www.Request();
}

void ProfileScene::showStats(const JsonNode& stats) const {
    const auto found = std::ranges::find_if(stats.items(), isOfThisGame);
    // A player who has not played this game has no entry, and an empty node then takes its place.
    // The rank and the rating below ask exists() to tell this from an entry with low numbers.
    const JsonNode own = found == stats.items().end() ? JsonNode() : *found;
    const std::int64_t wins = own["num_games_won"].asInt();
    // The clamp keeps the picture name between rank1 and rank6: a rank of 0 gives 1 and a rank of
    // 9 gives 6. Without an entry the rank is 2.
    const int rank = own.exists() ? std::clamp(own["rank"].asInt(), 1, HIGHEST_RANK) : FIRST_RANK;
    find("WinsText").setText(Texts::get("Wins") + ": " + to_string(wins));
    // Losses are not sent but worked out: 10 games with 4 wins show 6, so each counted game that
    // was not won is a loss.
    find("LosesText").setText(Texts::get("Loses") + ": " + to_string(own["num_games"].asInt() - wins));
    find("EloText").setText("ELO: " + to_string(own.exists() ? own["elo_points"].asInt() : FIRST_ELO));
    find("StarsImage").setPicture("Images/stats/rank" + to_string(rank));
}

void ProfileScene::showHistory(const JsonNode& history) const {
    for (const JsonNode& game : history.items()) {
        if (!isOfThisGame(game))
            continue;
        const std::string& minutes = game["duration"].asText();
        // Only the exact text "0" marks a finished game, so a missing field counts as broken.
        const bool finished = game["is_broken_game"].asText() == "0";
        // Adds one row for each game. A duration of "0" reads as under a minute, and the
        // participants "bob,eve" are put on two lines. A broken game is not shown as won, whatever
        // iWon says.
        find("LastGamesList/HolderImage")
            .instantiate("StatsGameItem",
                         {{"date", game["date_end"].asText()},
                          {"duration", minutes == "0" ? Texts::get("Under 1min") : minutes + Texts::get("min")},
                          {"players", Utils::replaceAll(game["participants"].asText(), ",", "\n")},
                          {"finished", finished},
                          {"won", finished && Ui::Unicode::toLower(game["iWon"].asText()) == "true"}});
    }
}

void ProfileScene::onELOHelpClick() {
    popups.ShowPopup(
        Ui::Markup::highlight(Texts::get("What are ELO points")) + "\n\n" +
        Texts::get("Every player has ELO points and start with 1000. Rank is defined by them. The more ELO "
                   "you have, the higher your rank is and the better player you are. Winning you rank "
                   "increases and losing - it decreases. Read more at") +
        " " + Config::WEB_URL);
}

void ProfileScene::OnImageSelect(const std::string& path) {
    Utils::trace("OnImageSelect: " + path);
    const Ui::Picture picture = Ui::Picture::fromFile(path);
    // The player can pick any file, so one that does not decode as a picture ends here, before its
    // size is used.
    if (!picture) {
        Utils::trace("[ERROR] browsing img: not a picture");
        return popups.ShowPopup(Texts::get("That file is not a picture that can be used"));
    }
    Utils::trace("OnImageLoad: " + path);
    // The largest centred square is cut out: a picture of 400 by 300 gives a side of 300, starting
    // 50 from the left and 0 from the top. The division is between integers, so an odd remainder
    // is rounded down to a whole pixel.
    const int side = std::min(picture.width(), picture.height());
    saveImageOnServer(picture.cropped(
        {double((picture.width() - side) / 2), double((picture.height() - side) / 2), double(side), double(side)}));
}

void ProfileScene::saveImageOnServer(const Ui::Picture& picture) {
    const std::string id = to_string(model.selfPlayerInfo.id);
    WWWClient www(this, Config::WEB_URL + "/Users/uploadbinaryavatar/");
    www.AddData("data", Platform::Cipher::toBase64(picture.encodeJPG()));
    www.AddData("type", "mobile");
    www.AddData("playerID", id);
    www.Timeout = 8;
    www.onFailOrTimeout([this](const WebReply& reply) {
        Utils::trace("FAIL: " + reply.error);
        popups.ShowPopup(sendingFailed());
    });
    // The picture and the id are captured by value, since the reply arrives after this method has
    // returned.
    www.OnDone = [this, picture, id](const WebReply& reply) {
        Utils::trace("RES: " + traceable(reply.text, reply.text == "OK"));
        if (reply.text != "OK")
            return popups.ShowPopup(sendingFailed());
        // The path is built here from the player id, not read from the reply, and has the same
        // form after each upload.
        model.selfPlayerInfo.avatar = "/avatars_mobile/" + id + ".jpg";
        // Loading is stopped first, or an older avatar still on its way could replace the new
        // picture.
        LoadImage::of(avatarImage).stopRoutines();
        avatarImage.setPicture(picture);
    };
    www.Request();
}

void ProfileScene::deleteProfile() {
    // Shared by the three ways to fail. It gives the button back for another try and adds the
    // detail, if there is one, to the text.
    const auto fail = [this](const std::string& detail) {
        deleteProfileButton.setEnabled(true);
        popups.ShowPopup(Texts::get("The profile could not be deleted. Please try again, or write to [email]",
                                    {{"email", Config::SUPPORT_EMAIL}}) +
                         detail);
    };
    // Disabled while the request runs, so a second one cannot be started. After an "ok" it stays
    // disabled, as only fail enables it again.
    deleteProfileButton.setEnabled(false);
    const SelfPlayerInfo& self = model.selfPlayerInfo;
    WWWClient www(this, Config::WEB_URL + Config::DELETE_PROFILE_URL);
    www.AddData("userID", to_string(self.id));
    www.AddData("token", ModelLocator::getPHPToken(self.nickname, self.id));
    www.AddData("nickname", self.nickname);
    www.Timeout = 8;
    // The two handlers are set separately because just this one has an error text to add; the
    // other passes an empty detail.
    www.OnFail = [fail](const WebReply& reply) { fail(" " + reply.error); };
    www.OnDisposed = [fail] { fail(""); };
    www.OnDone = [this, fail](const WebReply& reply) {
        // The answer here is a lower-case "ok", while the avatar upload answers "OK"; both
        // comparisons are exact.
        if (reply.text != "ok")
            return fail(reply.text == "invalid_request" ? " [INVALID REQUEST #1]" : "");
        popups.ShowPopup(Texts::get("Your profile has been requested for deletion. The deletion process takes up to 1 "
                                    "week to complete. During this time your can still login"));
    };
    www.Request();
}
