/*
 * Loads tournament lists, draws them through TournamentRows and sends the player's registrations
 * and withdrawals. Lists and registrations go over the web service, while the number of players
 * online comes from the game server through TournamentsMailbox, which update() polls. A list
 * passes from requestTours() through readList() and onTournamentsResult() to invalidateList(),
 * which replaces every row. A successful registration or withdrawal starts that path again, so the
 * counts shown are fresh.
 */
#include "online/social/TournamentsMono.h"

#include "foundation/Mailboxes.h"
#include "foundation/WWWClient.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"
#include "foundation/widgets/ListRows.h"
#include "online/social/Consoles.h"
#include "online/social/TournamentRows.h"

using FireSocket::Packets::GetTournamenOnlinePlayers;
using std::to_string;

namespace {

constexpr double TIMEOUT_SECS = 8;
// Counts rows, not positions in the reply; invalidateList() doubles it for that reason.
constexpr std::size_t MAX_ROWS = 100;

void tell(const std::string& text) {
    PopupManager::instance().ShowPopup(text);
}

// The list may have been rebuilt while the row's request was out.
void stopWaiting(const Ui::Node& row) {
    if (row)
        row.set("waiting", false);
}

} // namespace

TournamentsMono::TournamentsMono(Ui::Node node) : ModalPanel(std::move(node)) {
    onClick("ShowUpcomingBtn", [this] { requestTours(true); });
    onClick("ShowFinishedBtn", [this] { requestTours(false); });
}

void TournamentsMono::show() {
    open();
    requestTours(true);
}

void TournamentsMono::update() {
    // The exchange comes first, so the flag is cleared even when no row is waiting. Otherwise an
    // old signal would be taken as the answer for a row added later.
    if (!std::exchange(TournamentsMailbox::receivedTournamentOnlinePlayers, false) || m_awaitingCount.empty())
        return;
    m_awaitingCount.front().set("online", static_cast<int>(TournamentsMailbox::tourOnlinePlrs.size()));
    m_awaitingCount.pop_front();
}

// One list at a time: a tab or an opening of the panel while one is on its way asks for nothing.
void TournamentsMono::requestTours(bool isUpcoming) {
    if (m_listRequest.isRunning())
        return;
    WWWClient client(this, Config::WEB_URL + Config::GET_TOURNAMENTS + (isUpcoming ? "upcoming" : "finished"));
    client.Timeout = TIMEOUT_SECS;
    client.OnDone = [this, isUpcoming](const WebReply& reply) {
        onTournamentsResult(isUpcoming, readList(reply.text));
    };
    // The empty node is no array, so a timeout ends in the same message as an unreadable list.
    client.OnDisposed = [this, isUpcoming] {
        Utils::trace("[ERROR] onTournamentsTimeout ");
        onTournamentsResult(isUpcoming, {});
    };
    // This path does not go through onTournamentsResult(), so it has to clear "busy" itself.
    client.OnFail = [this](const WebReply& reply) {
        Utils::trace("[ERROR] onTournamentsFail: " + reply.error);
        node().set("busy", false);
        tell(Texts::get("Error") + ": " + reply.error);
    };
    node().set("busy", true);
    m_listRequest = client.Request();
    Utils::trace("Tournament Request called!");
}

// The parse error is logged here and goes no further: the empty node returned instead makes
// onTournamentsResult() report the failure.
JsonNode TournamentsMono::readList(const std::string& reply) {
    try {
        return JsonNode::parse(reply);
    } catch (const JsonError& error) {
        Utils::trace(std::string("Tournament list unreadable: ") + error.what());
        return {};
    }
}

void TournamentsMono::onTournamentsResult(bool isUpcoming, const JsonNode& tournaments) {
    node().set("busy", false);
    if (tournaments.isArray())
        invalidateList(isUpcoming, tournaments);
    else
        tell(Texts::get("Sending failed. Please try again"));
}

void TournamentsMono::invalidateList(bool isUpcoming, const JsonNode& tournaments) {
    // The waiting rows are about to be destroyed, and a count already in the mailbox was meant for
    // one of them. Both are dropped before the new rows queue up.
    m_awaitingCount.clear();
    TournamentsMailbox::receivedTournamentOnlinePlayers = false;
    holder.destroyChildren();
    node().set("listingUpcoming", isUpcoming);
    find("NoTournaments").setShown(tournaments.size() == 0);
    // The web service puts its tournaments at the even positions only.
    for (std::size_t i = 0; i < std::min(tournaments.size(), 2 * MAX_ROWS); i += 2) {
        if (isUpcoming)
            addUpcoming(tournaments.at(i));
        else
            TournamentRows::addFinished(holder, tournaments.at(i));
    }
}

void TournamentsMono::addUpcoming(const JsonNode& tournament) {
    const Ui::Node row = TournamentRows::addUpcoming(holder, tournament);
    auto& tour = *row.component<TourMono>();
    // The handlers hold the row itself, from which onJoinClick() reads the tournament's id.
    tour.onClick("JoinButton", [this, row] { onJoinClick(row, true); });
    tour.onClick("UnjoinButton", [this, row] { onJoinClick(row, false); });
    // A row is queued only together with its request. Without a connection neither happens, since
    // a row waiting for nothing would take the count of the next one.
    if (const auto server = model.connection.get()) {
        m_awaitingCount.push_back(row);
        server->Send(GetTournamenOnlinePlayers::name, GetTournamenOnlinePlayers(tour.tournamentID));
    }
}

void TournamentsMono::onJoinClick(const Ui::Node& row, bool isJoin) {
    const int tournamentID = row.component<TourMono>()->tournamentID;
    // Nothing is sent for a tournament whose id is 0.
    if (tournamentID == 0)
        return;
    if (model.selfPlayerInfo.isGuest())
        return tell(Texts::get("Guests cannot use this feature. Please register"));
    WWWClient client(this, Config::WEB_URL + Config::JOIN_TOURNAMENTS + "tourid/" + to_string(tournamentID) +
                               "/playerid/" + to_string(model.selfPlayerInfo.id) + "/platform/" + Config::OS +
                               "/join/" + (isJoin ? "yes" : "no"));
    client.Timeout = TIMEOUT_SECS;
    client.OnDone = [this, row, isJoin](const WebReply& reply) {
        // The row may be gone by now, so it is tested before use. The mark set here lasts until
        // the list requested by onTourJoinResult() replaces the row.
        if (row && reply.text == "success")
            row.set("isRegistered", isJoin);
        stopWaiting(row);
        onTourJoinResult(isJoin, reply.text);
    };
    // Captures the row but not the panel, as nothing here needs it.
    client.onFailOrTimeout([row](const WebReply&) {
        stopWaiting(row);
        tell(Texts::get("Error submitting request. Please try again"));
    });
    // Set before the request goes out; both the reply and the failure handler take it back through
    // stopWaiting().
    row.set("waiting", true);
    client.Request();
}

void TournamentsMono::onTourJoinResult(bool isJoin, const std::string& reply) {
    if (reply == "success") {
        // The counts have changed, so this list comes whatever is on its way.
        m_listRequest.stop();
        requestTours(true);
        if (isJoin && !isConsoleBuild())
            tell(Texts::get("You have been registered for this tournament. You must be in the lobby at least 5 minutes "
                            "before the game starts"));
    } else if (reply == "no_email") {
        // No error line: the player has simply not given an address yet. The next case explains
        // itself in the prompt.
        m_email.showProblematicEmail("");
    } else if (reply == "email_not_validated") {
        m_email.showProblematicEmail(Texts::get(
            "Your email is not validated. Please go to your email and click the validate link or set new email here"));
    }
}
