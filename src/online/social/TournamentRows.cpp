/*
 * Turns tournament records of the web service into rows. Both kinds of row share cardOf(), which
 * gathers the properties of the card, with the rules unpacked by rulesOf() and the date converted
 * by localDate(). Upcoming rows also get a TourMono that carries the tournament's id and its
 * countdown; finished rows get a nested list of the first players instead.
 */
#include "online/social/TournamentRows.h"

#include "foundation/ModelLocator.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/widgets/ListRows.h"
#include "online/rooms/RoomFace.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Unicode.h"

#include <algorithm>
#include <ctime>

namespace {

// Further off than 25 hours, the date says enough.
constexpr int COUNT_DOWN_FROM_SECS = 90000;
constexpr std::size_t PLACES_SHOWN = 10;

std::optional<std::tm> parseDate(const std::string& text) {
    // Each format is tried on a fresh, zeroed date, so a failed attempt leaves nothing behind.
    // strptime ignores what follows the match: "2024-05-01 18:30:45" fits the first format and the
    // seconds stay 0.
    for (const char* format : {"%Y-%m-%d %H:%M", "%Y-%m-%dT%H:%M", "%Y/%m/%d %H:%M"}) {
        if (std::tm date{}; strptime(text.c_str(), format, &date))
            return date;
    }
    return std::nullopt;
}

// Each web service gives dates in its own time zone.
std::string localDate(const std::string& text) {
    auto date = parseDate(text);
    if (!date) {
        Utils::trace("[ERROR] Unable to parse tour date: " + text);
        return "";
    }
    // The hour may drop below 0, and timegm carries it over: 01:00 less 2 hours is hour -1, which
    // becomes 23:00 of the day before. timegm also reads the fields as UTC, whatever the zone of
    // the device.
    date->tm_hour -= Texts::lang() == "ZH" || Texts::lang() == "TZH" ? 8 : 2;
    return Ui::Unicode::shortDate(timegm(&*date), Texts::lang());
}

// The settings are JSON inside a text field of the record, hence a second parse. If that gives no
// object, it is logged and the card is still built.
Ui::Properties rulesOf(const std::string& customData) {
    const JsonNode settings = JsonNode::tryParse(customData);
    if (!settings.isObject())
        Utils::trace("[ERROR] Unable to parse tournament settings: " + customData);
    Ui::Properties rules{{"startMoney", settings["startMoney"].asText()},
                         {"capitalWin", settings["capitalWin"].asInt()},
                         {"rentalWin", settings["rentalWin"].asInt()}};
    // These switches are compared as text: only "true" turns one on, so a "1" counts as off.
    for (const char* rule :
         {"preboughtLands", "isFastGame", "speedDice", "receiveRentInJail", "auctionMode", "strategyCards"})
        rules.emplace_back(rule, settings[rule].asText() == "true");
    return rules;
}

// The date key tells the two kinds of card apart: "start_date" for upcoming tournaments,
// "end_date" for finished ones. A board without a picture of its own gets the cup.
Ui::Properties cardOf(const JsonNode& tournament, const char* dateKey) {
    const std::string& boardID = tournament["type_id"].asText();
    const std::string picture = Ui::Resources::nameIn("Images/boards/", boardID);
    return {{"name", tournament["name"].asText()},
            {"boardPicture", Ui::Resources::exists(picture) ? picture : "Images/player/cup"},
            {"boardNum", RoomFace::boardNumber(boardID)},
            {"rules", rulesOf(tournament["custom_data"].asText())},
            {"date", localDate(tournament[dateKey].asText())},
            {"registered", static_cast<int>(tournament["players"].size())},
            {"maxPlayers", tournament["max_players"].asInt()},
            {"vipDays", tournament["prize"].asInt()},
            {"credits", tournament["credits"].asInt()},
            {"elo", tournament["elo_reward"].asInt()}};
}

} // namespace

Ui::Node TournamentRows::addUpcoming(const Ui::Node& holder, const JsonNode& tournament) {
    const auto isMe = [](const JsonNode& player) {
        return player["player_id"].asInt() == ModelLocator::getInstance().selfPlayerInfo.id;
    };
    const Ui::Node row = holder.instantiate("TournamentItem", cardOf(tournament, "start_date"));
    row.set("isRegistered", std::ranges::any_of(tournament["players"].items(), isMe));
    // TournamentsMono reads this component back from the row to learn which tournament a button or
    // a count request is about, so each upcoming row needs it.
    auto& tour = row.add<TourMono>();
    tour.tournamentID = tournament["id"].asInt();
    // 89999 seconds still count down, 90000 hide the text. A start that has passed, say -30, is
    // shown as 0.
    if (const int startsIn = tournament["starts_in"].asInt(); startsIn < COUNT_DOWN_FROM_SECS)
        tour.updateTimeRemaining(std::max(0, startsIn));
    else
        row.find("TourStartsText").hide();
    return row;
}

void TournamentRows::addFinished(const Ui::Node& holder, const JsonNode& tournament) {
    const Ui::Node places =
        holder.instantiate("TournamentFinishedItem", cardOf(tournament, "end_date")).find("Players/HolderImage");
    const JsonNode& players = tournament["players"];
    // A tournament with 3 players gives 3 rows, one with 40 gives 10. The place shown is the one
    // in the record, not the index.
    for (std::size_t i = 0; i < std::min(players.size(), PLACES_SHOWN); ++i) {
        const JsonNode& player = players.at(i);
        places.instantiate("TournamentFinishedPlayerItem",
                           {{"place", player["place"].asText()},
                            {"nickname", Platform::Utf8::printable(player["nickname"].asText())},
                            {"vipDays", player["vip_days"].asInt()},
                            {"credits", player["credits"].asInt()},
                            {"elo", player["elo_reward"].asInt()}});
    }
}
