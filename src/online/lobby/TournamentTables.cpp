/*
 * Rebuilds the tournament panel from the client model: one row for each running table, then the
 * names that wait and a message for this player. The old rows are destroyed first, so repeated
 * calls do not pile them up.
 */
#include "online/lobby/TournamentTables.h"

#include "foundation/ModelLocator.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "online/WatchConnection.h"
#include "platform/core/Utf8.h"

#include <algorithm>

using std::to_string;

namespace {

constexpr std::size_t NAMES_SHOWN = 4;

std::string joined(const std::vector<std::string>& names, std::size_t most, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < std::min(names.size(), most); ++i)
        text += (i == 0 ? "" : separator) + Platform::Utf8::isolated(Platform::Utf8::printable(names[i]));
    return text;
}

Ui::Properties describe(const FireSocket::Packets::Table& table, int lifeMinutes) {
    // The value is used as an age in milliseconds: 150000 gives 150 seconds and 2 whole minutes,
    // shown as minutes because 60 seconds are reached.
    const std::int64_t seconds = table.dateCreated / 1000, minutes = seconds / 60;
    const std::string age =
        seconds < 60 ? to_string(seconds) + " " + Texts::get("secs") : to_string(minutes) + " " + Texts::get("min");
    // Progress counts at least one minute, so a table 20 seconds old with a life of 10 minutes
    // shows 0.1. A life of 0 gives 0.0 instead of a division by zero.
    return {{"players", joined(table.participantUsernames, NAMES_SHOWN, ", ")},
            {"started", age + " / " + to_string(lifeMinutes) + " " + Texts::get("min")},
            {"progress", lifeMinutes > 0 ? double(std::max<std::int64_t>(minutes, 1)) / lifeMinutes : 0.0}};
}

std::string personalMessage(const std::vector<std::string>& waiting, const std::string& nickname) {
    if (std::ranges::count(waiting, nickname) == 0)
        return "";
    // The player is in the list at this point, so a size of 1 means waiting alone.
    return waiting.size() > 1 ? Texts::get("YOU WILL BE JOINED TO TOURNAMENT TABLE IN 2 MINUTES")
                              : Texts::get("YOU WILL BE JOINED TO THE FIRST TABLE THAT FINISHES. PLEASE WAIT HERE");
}

} // namespace

void invalidateTournaments(Ui::Component& owner, const Ui::Node& panel) {
    const ModelLocator& model = ModelLocator::getInstance();
    const Ui::Node holder = panel.find("TablesCanvas");
    holder.destroyChildren();
    for (const FireSocket::Packets::Table& table : model.tournamentTables) {
        const Ui::Node row = holder.instantiate("TourTable", describe(table, model.tournamentMaxLifeMins));
        // The table is copied into the handler because the model's list can change while the row
        // is shown. The owner is held by reference and must outlive the handler.
        owner.onClick(row.find("WatchButton"), [&owner, table] {
            Utils::trace("[LOGGLOBBY]onWatchClick");
            owner.find("LoadingImage").show();
            WatchConnection::watch(table.id, table.roomGameTypeID);
        });
    }
    const std::vector<std::string>& waiting = model.tournamentHangers;
    panel.find("HangingTextValue").setText(joined(waiting, waiting.size(), ","));
    panel.find("PersonalMessage").setText(personalMessage(waiting, model.selfPlayerInfo.nickname));
    panel.find("VListHolderCanvas").set("contentY", 0);
    panel.show();
}
