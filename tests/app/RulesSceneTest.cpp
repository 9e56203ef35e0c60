#include "foundation/core/Utils.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Unicode.h"
#include "support/fixture/GameTest.h"

using namespace testing;

namespace {

using RulesScreen = Support::GameTest;

TEST_F(RulesScreen, ShowsEverySectionInThePlayersLanguage) {
    start();
    for (const char* lang : {"EN", "AR", "JA"}) {
        click("ChangeLangButton");
        click(std::string("HolderCanvas/") + lang);
        click("RulesButton");
        std::vector<std::string> headings, expected;
        for (const Ui::Node& section : find("Content").children())
            headings.push_back(section.get("heading").toString());
        const std::string page(Ui::Resources::load(std::string("Rules/") + lang).value_or(""));
        for (const std::string& line : Utils::split(page, "\n"))
            if (!line.empty())
                expected.push_back(Ui::Unicode::keepWordsWhole(Utils::split(line, "|").at(0)));
        EXPECT_EQ(headings, expected) << lang;
        click("BackButton");
    }
}

} // namespace
