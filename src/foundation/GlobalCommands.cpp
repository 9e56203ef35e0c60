/*
 * Handles the packets that are not tied to one screen. The entry point picks a handler by packet
 * type, and packets of no matching type are compared by name with the bare tournament notices.
 * Handlers either speak to the player, through a dialog or a message of the current scene, or
 * store data in the model and the mailboxes for a screen to pick up in its frame step.
 */
#include "foundation/GlobalCommands.h"

#include "foundation/Mailboxes.h"
#include "foundation/SoundUtils.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "protocol/Commands.h"
#include "protocol/messages/Friends.h"

using namespace FireSocket::Packets;
using Varlo::Client::VarloBehaviour;

namespace {

ModelLocator& model() {
    return ModelLocator::getInstance();
}

void onInvitation(const FRGameResponseCmd& invitation) {
    const std::string question = Texts::get("Do you accept a new game from") + " " + invitation.creatorNickname + " ?";
    // The answer comes later, when the packet may be gone, so the creator's id is captured by
    // value.
    PopupManager::instance().ask(question, [creatorID = invitation.creatorID](int button) {
        // The connection is looked up when the player answers, since it may have dropped while the
        // dialog was open. Without one the answer is discarded.
        const auto server = model().connection.get();
        if (!server)
            return;
        const bool accept = button == 0;
        // Before the answer leaves: the "game starting" that clears it may come back at once.
        if (accept)
            model().friendWaiting = true;
        server->Send(FRInviteGameResponse::name, FRInviteGameResponse(accept, creatorID));
    });
}

void onFriendsGameAborted(const FBGameAbortedCmd& aborted) {
    model().friendWaiting = false;
    // An abandoner id that is empty or "0" stands for nobody, and the game counts as timed out.
    const bool timedOut = aborted.abandonerID.empty() || aborted.abandonerID == "0";
    const std::string culprit = timedOut ? Texts::get("timeout") : std::string(aborted.abandonerNickname);
    PopupManager::instance().ShowPopup(Texts::get("The game is aborted by") + " " + culprit);
}

void onTourStarting(VarloBehaviour& scene, const TournamentStartingCmd& tournament) {
    const std::string seconds = std::to_string(tournament.startsSecs);
    SoundUtils::instance().playSound(SoundUtils::OPEN_GAME);
    Utils::trace("onTourStarting:" + seconds);
    model().tournamentMaxLifeMins = tournament.maxLifeMins;
    scene.showMainThreadMessage(Texts::get("Tournament starts in [seconds] seconds", {{"seconds", seconds}}), 0);
}

// The flag tells the screen that a list has arrived, which an empty list could not show by itself.
void onTourOnlinePlayers(const TournamentOnlinePlayersCmd& online) {
    TournamentsMailbox::tourOnlinePlrs = online.onlinePlayers;
    TournamentsMailbox::receivedTournamentOnlinePlayers = true;
}

void onTournamentTables(const TablesCmd& list) {
    std::vector<Table> tables = list.tables;
    std::erase_if(tables, [](const Table& table) { return !table.isTournament; });
    // Newest first, as the model promises. The stable sort keeps the received order among tables
    // of the same date.
    std::ranges::stable_sort(tables, std::greater(), &Table::dateCreated);
    model().tournamentTables = std::move(tables);
    model().tournamentMaxLifeMins = list.tourLimitMins;
    model().tournamentHangers = list.hangingPlayers;
    model().tournamentServerTime = list.nowTime;
    // Raised after the model holds the whole new list, so a screen that sees the flag finds
    // everything in place.
    LobbyMailbox::UPDATE_TOUR_TABLES = true;
}

// All winners share place 1 and the others count on from 2: two winners among five players give 1,
// 1, 2, 3, 4. Places follow from position alone, so `allPlayers` has to begin with the winners. If
// no screen has set `showRanking`, the ranking is dropped.
void onTourFinished(const TournamentFinishedCmd& result) {
    Utils::trace("onTourFinished");
    std::vector<TourPlayerCmd> ranking = result.allPlayers;
    int nextPlace = 2;
    for (std::size_t i = 0; i < ranking.size(); ++i)
        ranking[i].place = i < result.winners.size() ? 1 : nextPlace++;
    if (TournamentsMailbox::showRanking)
        TournamentsMailbox::showRanking(std::move(ranking));
}

std::string notPlacedText() {
    return Texts::get("We could not place you in any of the next tournament rooms so you got the privilege to directly "
                      "play with some of the round winners");
}

// The notices that carry nothing but their name.
void onTourNotice(VarloBehaviour& scene, const std::string& name) {
    // `event` is the label for the trace; the player sees only `text`.
    const auto tell = [&scene](const char* event, const std::string& text, double delaySecs) {
        Utils::trace(event);
        scene.showMainThreadMessage(text, delaySecs);
    };
    // A name that matches none of the four falls through without effect, which is how unrelated
    // packets are ignored.
    if (name == Commands::TOURNAMENT_NOT_STARTING)
        tell("onTourNotStarting",
             Texts::get("Tournament is not starting because there is no enough tournament players online"), 0);
    else if (name == Commands::TOURNAMENT_HANGING)
        tell("onTourHanging", notPlacedText(), 4);
    else if (name == Commands::TOURNAMENT_WAITING)
        tell("onTourWaiting", notPlacedText(), 4);
    else if (name == Commands::TOURNAMENT_LOST)
        tell("onTourLost", Texts::get("You lost, but wait to see your rankings. Top players all win something"), 3);
}

} // namespace

// `as` gives null for a packet of another type, so at most one handler runs.
void GlobalCommands::handleCommand(VarloBehaviour& scene, const Packet& packet) {
    if (const auto* invitation = packet.as<FRGameResponseCmd>())
        onInvitation(*invitation);
    else if (const auto* aborted = packet.as<FBGameAbortedCmd>())
        onFriendsGameAborted(*aborted);
    else if (const auto* starting = packet.as<TournamentStartingCmd>())
        onTourStarting(scene, *starting);
    else if (const auto* finished = packet.as<TournamentFinishedCmd>())
        onTourFinished(*finished);
    else if (const auto* online = packet.as<TournamentOnlinePlayersCmd>())
        onTourOnlinePlayers(*online);
    else if (const auto* tables = packet.as<TablesCmd>())
        onTournamentTables(*tables);
    else
        onTourNotice(scene, packet.name);
}
