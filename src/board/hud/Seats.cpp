/*
 * Creates a panel for each player and keeps it up to date with turn, money, bankruptcy and chat.
 * add() names the panel and stores that name in the player's viewID, through which the other
 * methods find it again. It therefore has to run before them; for a player without a panel the
 * display steps are skipped, though state such as hasTurn and bancrpted is still set.
 */
#include "board/BoardParts.h"

#include "foundation/LoadImage.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Unicode.h"

namespace {

constexpr std::size_t BALLOON_LENGTH = 40;

std::string pictureIfAny(std::string_view folder, std::string_view name) {
    const std::string picture = Ui::Resources::nameIn(folder, name);
    return Ui::Resources::exists(picture) ? picture : "";
}

} // namespace

void Seats::add(TableState::Player& player) {
    // The letter comes from the number of panels before this one is added: the first is PlayerA,
    // the second PlayerB. Removing a panel and then adding another could give two the same name.
    player.viewID = std::string("Player") + static_cast<char>('A' + node().children().size());
    const std::string platform = table.isOnline() ? pictureIfAny("Images/platforms/", player.clientType) : "";
    // Offline the icon is left empty on purpose, so only an online table reports a missing one.
    if (table.isOnline() && platform.empty())
        Utils::trace("[ERROR] Unable to load platform icon: " + player.clientType);
    const Ui::Node panel = node().instantiate(
        "SeatPanel", {{"objectName", player.viewID},
                      {"username", player.username},
                      {"tone", table.colorOf(player)},
                      {"pawn", TableState::pawnPicture(player)},
                      {"team", table.inTeam(player) ? TableState::teamPicture(player) : ""},
                      {"flag", pictureIfAny("Images/flags/",
                                            Ui::Unicode::toUpper(table.isOnline() ? player.language : Texts::lang()))},
                      {"platform", platform},
                      {"showsRents", table.rules.rentalWin > 0}});
    node().set("seats", static_cast<int>(node().children().size()));
    panel.find("ChatBaloon").add<ChatBaloonMono>();
    // A negative id gets the robot picture first; the avatar is requested afterwards in either
    // case.
    if (player.playerID < 0)
        panel.find("AvatarImage").setPicture("Images/player/robot");
    LoadImage::of(panel.find("AvatarImage")).loadAvatar(player.avatar);
    // Both click handlers hold a reference to the player, not a copy, so the player must live as
    // long as the panel can be clicked.
    onClick(panel, [this, &player] { board.info.showInventory(player); });
    onClick(panel.find("OptionsArea"), [this, &player] { board.playerOptions.onPlayerOptionsClick(player); });
    setPlayerMoney(player, 0);
}

void Seats::markTurn(const TableState::Player& player) {
    // Goes through all the players, not just the new one, so that the previous holder loses the
    // mark.
    for (const auto& other : table.players) {
        other->hasTurn = other.get() == &player;
        if (const Ui::Node panel = panelOf(*other))
            panel.set("hasTurn", other->hasTurn);
    }
}

void Seats::setPlayerMoney(const TableState::Player& player, int rents) const {
    if (const Ui::Node panel = panelOf(player)) {
        panel.set("money", player.money);
        panel.set("rents", rents);
    }
}

void Seats::animateMoney(const TableState::Player& player, std::int64_t differenceMoney) {
    // The sign is written apart from the number, hence the absolute value: -200 becomes "- $200",
    // and 0 becomes "+ $0".
    const std::string text = (differenceMoney < 0 ? "- $" : "+ $") + std::to_string(std::abs(differenceMoney));
    const Ui::Node panel = panelOf(player);
    if (!panel)
        return Utils::trace("[ERROR] unable to find player " + player.viewID + " id:" +
                            std::to_string(player.playerID) + "num views:" + std::to_string(node().children().size()));
    // Running routines are not stopped here, so an amount that is still floating carries on beside
    // the new one.
    startRoutine(floatAway(panel.instantiate(
        "MoneyChange", {{"objectName", "MoneyChange"}, {"text", text}, {"isLoss", differenceMoney < 0}})));
}

// Progress goes from 1 to 2 on the way out, after a pause at 1; the whole takes just under two
// seconds. The node is taken by value so that the coroutine has its own handle across the waits,
// and it is destroyed at the end so that amounts do not pile up in the panel.
Ui::Routine Seats::floatAway(Ui::Node amount) {
    co_await Ui::tweenTo(amount, "progress", 1, 1, Ui::Ease::OutExpo);
    co_await Ui::wait(0.6);
    co_await Ui::tweenTo(amount, "progress", 2, 0.35);
    amount.destroy();
}

void Seats::bankruptPlayer(TableState::Player& player) {
    // A second call for the same player ends here, so the panel and the pawn are changed only
    // once.
    if (std::exchange(player.bancrpted, true))
        return;
    if (const Ui::Node panel = panelOf(player))
        panel.set("bankrupt", true);
    // The own player's pawn is left out, except on a shared device.
    if (!table.isMe(player.playerID) || table.isPassAndPlay())
        board.view.pawns.Bankrupt(player.playerID);
}

void Seats::say(const TableState::Player& player, const std::string& text) const {
    // Relies on add() having attached the balloon component to this node. A new text replaces one
    // that is still on show.
    if (const Ui::Node panel = panelOf(player))
        panel.find("ChatBaloon").component<ChatBaloonMono>()->FadeIn(Utils::truncateText(text, BALLOON_LENGTH));
}
