/*
 * Checks that the pictures, sounds and English texts the game asks for by name are really there.
 * Names come from two places: regular expressions run over the sources, and the game's own tables
 * of prices, cards, boards and achievements. Both end up as sets paired with a prefix, and
 * expectAll joins the two and puts every result to a predicate. A new item in one of those tables
 * is therefore checked without any change here.
 */
#include "platform/ui/Resources.h"
#include "engine/Board.h"
#include "engine/Constants.h"
#include "engine/Tables.h"
#include "foundation/Catalog.h"
#include "foundation/core/Texts.h"
#include "meta/achievements/AchievementsManager.h"
#include "platform/ui/qt/PictureProvider.h"
#include "support/fixture/GameTest.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

using namespace Varlo::Server;
using std::to_string;

namespace {

using Names = std::set<std::string>;

/// The first group of every match, in a file or folder of the sources.
Names matchesIn(const std::string& place, const char* pattern) {
    const std::string root = SOURCE_DIR "/src/";
    const std::regex use(pattern);
    Names names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        // The place is compared as a plain prefix of the path, so it can be a file, a folder or
        // empty for the whole of src.
        if (!file.is_regular_file() || !file.path().string().starts_with(root + place))
            continue;
        std::ifstream code(file.path());
        // Matching goes line by line, so a pattern cannot find a name that is split from its
        // context by a line break.
        for (std::string line; std::getline(code, line);) {
            for (std::sregex_iterator match(line.begin(), line.end(), use), end; match != end; ++match)
                names.insert((*match)[1]);
        }
    }
    // A pattern that no longer fits the sources would otherwise check nothing and pass.
    EXPECT_FALSE(names.empty()) << "nothing in src/" << place << " matches " << pattern;
    return names;
}

Names idsOf(const Catalog::Prices& prices) {
    Names ids;
    for (const auto& [id, price] : prices)
        ids.insert(id);
    return ids;
}

Names numbers(int first, int last) {
    Names names;
    // Both ends are included, which is why wheelSlots stops at the size less one.
    for (int number = first; number <= last; ++number)
        names.insert(to_string(number));
    return names;
}

Names wheelSlots() {
    return numbers(0, WHEEL_OF_FORTUNE_INDEX_MAP.size() - 1);
}

Names strategyCards() {
    Names ids;
    for (const StrategyServerCard& card : STRATEGY_CARDS)
        ids.emplace(card.id);
    return ids;
}

Names achievements(const std::string& ending = "") {
    Names ids;
    // The callback fills a local set, so the result relies on it having run by the time
    // requestAchievements returns.
    Varlo::server::AchievementsManager::getInstance().requestAchievements([&](const auto& all) {
        for (const auto& achievement : all)
            ids.insert(achievement.id + ending);
    });
    return ids;
}

Names lands() {
    Names ids;
    for (const ServerProperty& property : propertyTable()) {
        if (property.isLand())
            ids.insert(property.id);
    }
    return ids;
}

Names places() {
    Names ids;
    for (const Board& board : Board::maps()) {
        for (const std::string& place : board.layout())
            ids.emplace(Board::propertyID(place));
    }
    return ids;
}

/// Lands have a band of colour instead, and the stations share one picture.
Names picturedPlaces() {
    Names ids = places();
    // The set of lands is built once, in the capture, and not again for each id.
    std::erase_if(ids, [all = lands()](const auto& id) { return all.contains(id) || id.starts_with("train"); });
    ids.insert("station");
    return ids;
}

Names jokes() {
    return matchesIn("meta/coins/ExtrasPanelMono.cpp", R"re(\{"(\w+)", \d+\})re");
}

bool showsSomething(const std::string& name) {
    // A QSize starts as -1 by -1, so if the provider sets no size the loops do not run and the
    // picture counts as missing. One pixel that is not fully transparent is enough to pass.
    QSize size;
    const QImage image = Ui::PictureProvider().requestImage(QString::fromStdString(name), &size, {32, 32});
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

using Families = std::vector<std::pair<std::string, Names>>;

void expectAll(const Families& families, const std::function<bool(const std::string&)>& isThere) {
    for (const auto& [prefix, names] : families) {
        EXPECT_FALSE(names.empty()) << prefix;
        for (const std::string& name : names)
            EXPECT_TRUE(isThere(prefix + name)) << prefix + name;
    }
}

class Content : public Support::GameTest {
    // Mounting the resources is all these tests need; the base's SetUp is replaced and not called.
    void SetUp() override { Ui::Resources::mount(); }
};

TEST_F(Content, EveryPictureNamedInTheCodeDraws) {
    // A literal followed by " +" is skipped, because it is just the beginning of a name. The three
    // glyph patterns cover a plain name and the two branches of a choice: from glyph: on ? "yes" :
    // "no" the second takes yes and the third takes no.
    expectAll({{"", matchesIn("", R"re("(Images/[\w/]*\w)"(?! \+))re")},
               {"Images/icons/", matchesIn("", R"re(glyph: "(\w+)")re")},
               {"Images/icons/", matchesIn("", R"re(glyph: [^;]*\? "(\w+)")re")},
               {"Images/icons/", matchesIn("", R"re(glyph: [^;]*" : "(\w+)")re")},
               {"Images/", matchesIn("app/RulesScene.cpp", R"re("(\w+/\w+)",)re")}},
              showsSomething);
}

TEST_F(Content, EveryPictureChosenAtRunTimeDraws) {
    expectAll({{"Images/pawns/", idsOf(Catalog::pawnsPrices)},
               {"Images/pawns/default_", {"blue", "pink", "green", "yellow", "orange", "grey", "white", "black"}},
               {"Images/dices/", idsOf(Catalog::dicesPrices)},
               {"Images/dices/dice", numbers(1, 6)},
               {"Images/boards/", idsOf(Catalog::boardPrices)},
               {"Images/centres/", idsOf(Catalog::boardPrices)},
               {"Images/names/", idsOf(Catalog::namePrices)},
               {"Images/places/", picturedPlaces()},
               {"Images/strategycards/", strategyCards()},
               {"Images/wheel/slot", wheelSlots()},
               {"Images/Achievements/", achievements()},
               {"Images/Achievements/", achievements("_grey")},
               {"Images/flags/", matchesIn("app/LanguagePicker.qml", R"re(\["([A-Z]{2})",)re")},
               {"Images/teams/team", numbers(1, MAX_TEAMS)},
               {"Images/jokes/", jokes()},
               {"Images/stats/rank", numbers(1, 6)},
               {"Images/stats/", {"yes", "no"}},
               {"Images/player/", {"gold", "silver", "bronze", "cup"}},
               {"Images/", {"online", "busy", "offline"}}},
              showsSomething);
}

TEST_F(Content, EverySoundIsPacked) {
    // Sounds are merely looked up here, not decoded. The jokes appear in this list and among the
    // pictures, as each needs both.
    expectAll({{"Sounds/", matchesIn("foundation/SoundUtils.h", R"re([A-Z] = "(\w+)")re")}, {"Sounds/", jokes()}},
              Ui::Resources::exists);
}

TEST_F(Content, EveryKeyChosenAtRunTimeIsInEnglish) {
    Families keys{{"", {BASE_CHANCE_CARDS.begin(), BASE_CHANCE_CARDS.end()}},
                  {"", {BASE_COMMUNITY_CARDS.begin(), BASE_COMMUNITY_CARDS.end()}},
                  {"", strategyCards()},
                  {"", achievements()},
                  {"", places()},
                  {"wheel_", wheelSlots()},
                  {"board_", idsOf(Catalog::boardPrices)},
                  {"names_", idsOf(Catalog::namePrices)}};
    for (const std::string& set : idsOf(Catalog::namePrices))
        keys.emplace_back(set == "world" ? "" : set + "_", lands());
    // Texts::has looks at what is loaded, so English has to be loaded before the keys are checked.
    Texts::Load(Ui::Resources::load("Langs/EN").value(), "EN", true);
    expectAll(keys, Texts::has);
}

} // namespace
