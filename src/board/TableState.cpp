/*
 * Answers questions about the game's state as commands have written it: who sides with whom, which
 * card lies at a place, and what name, colour or picture to show. The board is picked once, when
 * the state is made, while players and cards are searched afresh on each call. Lookups that miss
 * give null, false, an empty text or a fallback, so callers that take a pointer must check it.
 */
#include "board/TableState.h"

#include "foundation/Scenes.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "platform/ui/Resources.h"

using std::to_string;
using Varlo::Server::Board;

namespace {

// The reference is bound for the life of the state, so a later change of gameType does not switch
// boards. The fallback relies on "regular" being known.
const Board& chosenBoard() {
    const Board* board = Board::find(ModelLocator::getInstance().gameType.get());
    return board ? *board : *Board::find("regular");
}

// Each table passed in must hold "grey", because at() throws when the key is absent.
Ui::Color lookUp(const std::map<std::string, Ui::Color>& colors, const std::string& colorID) {
    const auto found = colors.find(colorID);
    if (found != colors.end())
        return found->second;
    Utils::trace("[ERROR] color not exist " + colorID);
    return colors.at("grey");
}

} // namespace

TableState::TableState() : board(chosenBoard()) {}

bool TableState::isWatch() {
    return Scenes::getFlag("isWatch");
}

std::shared_ptr<TableState::Player> TableState::getPlayerByID(int id) const {
    const auto found = std::ranges::find(players, id, &Player::playerID);
    if (found != players.end())
        return *found;
    Utils::trace("[ERROR] PLAYER NOT FOUND " + to_string(id));
    return nullptr;
}

bool TableState::isOnSideOf(const Player& player, const Card& card) const {
    // Settles unowned cards, the player's own cards and players without a team before any search.
    // Only a card owned by someone else in a team game needs its owner looked up.
    if (card.ownerID == 0 || card.ownerID == player.playerID || !inTeam(player))
        return card.ownerID != 0 && card.ownerID == player.playerID;
    const auto owner = getPlayerByID(card.ownerID);
    return owner && owner->teamID == player.teamID;
}

TableState::Cards TableState::getPlayerProperties(const Player& player) const {
    // Copies the pointers, not the cards: erasing leaves propertyCards whole, yet a change to a
    // returned card shows in both.
    Cards owned = propertyCards;
    std::erase_if(owned, [&](const auto& card) { return !isOnSideOf(player, *card); });
    return owned;
}

std::shared_ptr<TableState::Card> TableState::cardAt(int place) const {
    const auto found = std::ranges::find(
        propertyCards, Varlo::Server::placeKey(Varlo::Server::Rings::castTrainIndexToOuter(place)), &Card::id);
    return found == propertyCards.end() ? nullptr : *found;
}

bool TableState::checkPlace(int place) const {
    if (!board.contains(place))
        Utils::trace("[ERROR] The board has no place " + to_string(place));
    return board.contains(place);
}

std::vector<int> TableState::placesOf(const std::vector<std::string>& keys) {
    std::vector<int> places;
    for (const std::string_view key : keys) {
        // "land12" gives 12. Other prefixes and unreadable numbers are skipped, so the result can
        // be shorter than the input.
        if (const auto place = key.starts_with("land") ? Utils::tryParseInt(key.substr(4)) : std::nullopt)
            places.push_back(*place);
    }
    return places;
}

std::string TableState::boardID() const {
    return ModelLocator::boardPrices.find(board.name()) ? board.name() : "regular";
}

std::string TableState::getNameType() {
    const std::string& chosen = ModelLocator::getInstance().nameType;
    return chosen == "world" || !ModelLocator::namePrices.find(chosen) ? "" : chosen;
}

std::string TableState::placeName(const std::string& name) {
    // A set renames the lands and stations; every other place is the same in all sets.
    const std::string inSet = getNameType() + "_" + name;
    return Texts::get(Texts::has(inSet) ? inSet : name);
}

std::string TableState::dollars(int amount) {
    // Widened to 64 bits first, since the lowest int has no positive counterpart in 32. For
    // example, -50 becomes "-$50".
    return (amount < 0 ? "-$" : "$") + to_string(std::abs(std::int64_t(amount)));
}

Ui::Color TableState::groupColor(const std::string& colorID) const {
    return lookUp(board.isDeep() ? ModelLocator::colorsDeepBoard : ModelLocator::colors, colorID);
}

Ui::Color TableState::seatColor(const Player& player) {
    static const std::map<std::string, Ui::Color> SEAT_COLORS{
        {"blue", {63, 162, 247}},   {"pink", {255, 126, 182}}, {"green", {61, 190, 108}},  {"yellow", {255, 194, 51}},
        {"orange", {255, 138, 61}}, {"grey", {154, 163, 189}}, {"white", {255, 255, 255}}, {"black", {70, 76, 112}},
    };
    return lookUp(SEAT_COLORS, player.colorID);
}

Ui::Color TableState::colorOf(const Player& player) const {
    const auto team = Player::getTeamColor(player.teamID);
    return inTeam(player) ? Ui::Color{team.red, team.green, team.blue} : seatColor(player);
}

std::string TableState::pawnPicture(const Player& player) {
    // Without a chosen pawn the seat's colour picks one, such as "default_blue".
    return Ui::Resources::nameIn("Images/pawns/", player.pawnID.empty() ? "default_" + player.colorID : player.pawnID);
}

std::string TableState::teamPicture(const Player& player) {
    return "Images/teams/team" + to_string(player.teamID);
}
