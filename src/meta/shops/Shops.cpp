/*
 * Supplies the shelves of the board, pawn and dice shops, which ShopMenu displays and sells from.
 * Choices live in ModelLocator, and each shelf's selection function reads them anew, so the marks
 * follow changes made elsewhere. Pawns and dice have two spellings: the model holds an empty id
 * for the default, while tiles need a catalogue id, and toChoice() and toItemID() convert between
 * them.
 */
#include "meta/shops/Shops.h"

#include "foundation/ModelLocator.h"
#include "foundation/core/Texts.h"
#include "platform/core/Preferences.h"

#include <algorithm>

using Platform::preferences;

namespace {

ModelLocator& model() {
    return ModelLocator::getInstance();
}

// Outside the shops, the default pawn and the default dice are the empty id.
std::string toChoice(const std::string& itemID) {
    return itemID.starts_with("default") ? "" : itemID;
}

std::string toItemID(const Catalog::Prices& prices, const std::string& choice) {
    // An empty or unknown choice becomes the first item of the catalogue, which therefore has to
    // be the default one and must exist.
    return prices.find(choice) ? choice : prices.front().first;
}

// The set that goes with the player's language follows the free one.
Catalog::Prices namePricesFor(const std::string& language) {
    static const std::map<std::string, std::string> HOME_SETS{
        {"ZH", "china"}, {"ID", "indonesia"}, {"HI", "india"}, {"RU", "russia"}, {"DE", "germany"}, {"EN", "usa"},
    };
    Catalog::Prices prices = Catalog::namePrices;
    // The partition starts after the first set, which stays in front. With "ZH", the order free,
    // usa, china, india becomes free, china, usa, india. A language without a home set keeps the
    // catalogue's order.
    if (const auto home = HOME_SETS.find(language); home != HOME_SETS.end())
        std::stable_partition(prices.begin() + 1, prices.end(),
                              [&](const auto& set) { return set.first == home->second; });
    return prices;
}

// A board or a set of names, once chosen, counts as owned.
void selectBoard(const std::string& boardID) {
    model().gameType = boardID;
    preferences().setInt(boardID, 1);
}

void selectName(const std::string& nameID) {
    model().nameType = nameID;
    preferences().setInt(nameID, 1);
    // The line above marks ownership; this one remembers which of the owned sets is in use.
    preferences().setString("current_name_type", nameID);
}

void selectDice(const std::string& diceID) {
    model().selectedDice = diceID;
    preferences().setString("selectedDice", diceID);
}

void keepNewest(std::vector<std::string>& pawns, int count) {
    // The oldest choices stand in front and go first: with a count of 2, a, b, c becomes b, c.
    if (std::ssize(pawns) > count)
        pawns.erase(pawns.begin(), pawns.end() - count);
}

std::string pawnRefusal() {
    return Texts::get("To purchase this pawn, please go back to PLAY ONLINE menu");
}

} // namespace

std::vector<ShopMenu::Shelf> BoardsMenuMono::shelves() {
    const std::string refusal = Texts::get("To purchase this board, please go back to PLAY ONLINE menu");
    // With checksBalance left at true, a board's price is checked against a fresh balance before
    // the player is asked to confirm.
    const Shelf boards{
        .holder = "Tab1",
        .prices = Catalog::boardPrices,
        .pictureFolder = "Images/boards/",
        .captionPrefix = "board_",
        .select = selectBoard,
        .selection = [] { return std::vector{model().gameType.get()}; },
        .refusal = refusal,
        .asksToBuy = true,
    };
    // Choosing an owned set asks first, and so does buying one. A bought set is selected without a
    // second question.
    const Shelf names{
        .holder = "Tab2",
        .prices = namePricesFor(Texts::lang()),
        .pictureFolder = "Images/names/",
        .captionPrefix = "names_",
        .select = selectName,
        .selection = [] { return std::vector{model().nameType}; },
        .refusal = refusal,
        .asksToSelect = true,
        .asksToBuy = true,
        .checksBalance = false,
    };
    return {boards, names};
}

void PawnsMenuMono::show() {
    // Only the first opening clears the pawns, so that several seats start with none chosen and
    // later openings keep the choices. The number of seats must be set before that.
    if (!std::exchange(m_hasOpened, true)) {
        if (numSelectionsAllowed > 1) {
            model().selectedPawn.clear();
            model().selectedPawnsPNP.clear();
        }
        model().refreshCoins();
    }
    ShopMenu::show();
}

std::vector<ShopMenu::Shelf> PawnsMenuMono::shelves() {
    return {{
        .holder = "HolderImage",
        .prices = Catalog::pawnsPrices,
        .pictureFolder = "Images/pawns/",
        .select = [this](const std::string& id) { selectPawn(toChoice(id)); },
        .selection = [this] { return selection(); },
        .refusal = pawnRefusal(),
        .numbersSelection = numSelectionsAllowed > 1,
    }};
}

std::vector<std::string> PawnsMenuMono::selection() const {
    auto pawns = numSelectionsAllowed > 1 ? model().selectedPawnsPNP : std::vector{model().selectedPawn};
    // Works on a copy, so the model keeps its empty ids. With several seats and nothing chosen the
    // list stays empty and no tile is marked.
    for (std::string& pawn : pawns)
        pawn = toItemID(Catalog::pawnsPrices, pawn);
    return pawns;
}

std::string PawnsMenuMono::firstChoice() const {
    const std::vector<std::string> pawns = selection();
    // The bar needs a picture even before any seat has chosen.
    return pawns.empty() ? Catalog::pawnsPrices.front().first : pawns.front();
}

void PawnsMenuMono::selectPawn(const std::string& pawnID) const {
    if (numSelectionsAllowed <= 1) {
        model().selectedPawn = pawnID;
        preferences().setString("selectedPawn", pawnID);
    } else if (std::vector<std::string>& pawns = model().selectedPawnsPNP; std::erase(pawns, pawnID) == 0) {
        pawns.push_back(pawnID);
        keepNewest(pawns, numSelectionsAllowed);
    }
}

std::string DicesMenuMono::choice() {
    return toItemID(Catalog::dicesPrices, model().selectedDice);
}

std::vector<ShopMenu::Shelf> DicesMenuMono::shelves() {
    // No question flag is set, so a tap on dice the player can afford leads to the charge as soon
    // as the fresh balance confirms it.
    return {{
        .holder = "HolderImage",
        .prices = Catalog::dicesPrices,
        .pictureFolder = "Images/dices/",
        .select = [](const std::string& id) { selectDice(toChoice(id)); },
        .selection = [] { return std::vector{choice()}; },
        .refusal = pawnRefusal(),
    }};
}
