/*
 * Fills the final table from the game's result and notes whether the own player won a tournament
 * table. The result holds one list per statistic, and the same index in each belongs to the same
 * player, in finishing order. COLUMNS maps those lists to the cells of a row, so addRow() treats
 * the statistics alike.
 */
#include "board/BoardParts.h"

#include "foundation/LoadImage.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"

using FireSocket::Packets::GameOverCmd;

namespace {

constexpr std::size_t MAX_ROWS = 6;

constexpr Ui::Color GOOD{22, 116, 59}, BAD{200, 32, 44}, NOTABLE{190, 110, 0}, PLAIN{35, 40, 75};

struct Column {
    // A pointer to the member list, so one function can read whichever column it is given.
    Wire::List<int> GameOverCmd::*values;
    bool isMoney;
    Ui::Color highest, other;
};

// clang-format off
constexpr Column COLUMNS[]{
    {&GameOverCmd::moneys,        true,  GOOD,    BAD},
    {&GameOverCmd::worths,        true,  GOOD,    PLAIN},
    {&GameOverCmd::doublesrolled, false, GOOD,    PLAIN},
    {&GameOverCmd::jailvisits,    false, NOTABLE, PLAIN},
    {&GameOverCmd::rentspaid,     true,  BAD,     PLAIN},
    {&GameOverCmd::rentsreceived, true,  GOOD,    PLAIN},
};
// clang-format on

Ui::Value cellOf(const GameOverCmd& result, const Column& column, std::size_t row) {
    const std::vector<int>& values = result.*column.values;
    // The early return also ensures that the list is not empty when its maximum is taken below.
    if (row >= values.size())
        return Ui::Properties{{"text", ""}, {"color", PLAIN}};
    // The maximum covers the whole list, including players beyond the rows shown. Equal best
    // values all get the highlight: for 500, 500 and 200, the first two do.
    return Ui::Properties{{"text", (column.isMoney ? "$ " : "") + std::to_string(values[row])},
                          {"color", values[row] == std::ranges::max(values) ? column.highest : column.other}};
}

} // namespace

void GameOverPanel::showGameOverPanel(const GameOverCmd& result) const {
    find("Rows").destroyChildren();
    for (std::size_t row = 0; row < std::min(result.gameOverOrder.size(), MAX_ROWS); ++row)
        addRow(result, row);
    find("PlayTimeText").setText(Texts::get("PLAY TIME") + ": " + Utils::secondsToHoursAndMinutes(result.playTimeSecs));
    // If both flags are set, the win on capital is the one shown.
    find("RentCapitalWin")
        .setText(result.isCapitalWin  ? Texts::get("Win on capital") + " " + TableState::dollars(table.rules.capitalWin)
                 : result.isRentalWin ? Texts::get("Win on rentals") + " " + TableState::dollars(table.rules.rentalWin)
                                      : "");
    find("ShareButton").setShown(!Utils::isDesktop());
    node().show();

    ModelLocator& model = table.model;
    // Assigned at every game over, so a win from an earlier table does not linger. The check for
    // an empty order has to stand before the access to its first entry.
    model.iWonLastTourTable =
        model.isTournament && !result.gameOverOrder.empty() && result.gameOverOrder[0] == model.selfPlayerInfo.id;
    if (model.iWonLastTourTable)
        PopupManager::instance().ShowPopup(
            Texts::get("You just won this tournament table. Please stay in the online lobby and wait for your next "
                       "Varlo fight. If all other players are already eliminated, you will win now"));
}

void GameOverPanel::addRow(const GameOverCmd& result, std::size_t row) const {
    const auto player = table.getPlayerByID(result.gameOverOrder[row]);
    // A player who is no longer found leaves out the row, but the later ones keep their place:
    // without the second player, "Player1" is followed by "Player3".
    if (!player)
        return;
    constexpr std::array RANKS{"gold", "silver", "bronze", "cup"};
    Ui::Value::List cells;
    for (const Column& column : COLUMNS)
        cells.push_back(cellOf(result, column, row));
    const Ui::Node line = find("Rows").instantiate(
        "ResultRow",
        {{"objectName", "Player" + std::to_string(row + 1)},
         {"rank", std::string("Images/player/") + RANKS[std::min(row / table.numPlayersInTeam, RANKS.size() - 1)]},
         {"isWinner", row < std::size_t(table.numPlayersInTeam)},
         {"username", player->username},
         {"tone", table.colorOf(*player)},
         {"cells", cells}});
    if (player->playerID < 0)
        line.find("AvatarImage").setPicture("Images/player/robot");
    LoadImage::of(line.find("AvatarImage")).loadAvatar(player->avatar);
}
