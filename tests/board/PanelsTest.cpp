#include "BoardTest.h"

using namespace testing;

namespace {

class Panels : public BoardTest {
protected:
    Ui::Node shownNotice() {
        return find("Notices").children().empty() ? Ui::Node() : find("Notices").children().back();
    }
};

TEST_F(Panels, TheRentNoticeSaysRentAndDarkensWhatIsSmall) {
    openBoard();
    playTurns(0);
    const auto& payer = *board().table.players.at(0);
    const auto& receiver = *board().table.players.at(1);
    for (const auto& [rent, covered] : {std::pair(0, true), {199, true}, {200, false}, {1200, false}}) {
        board().notices.showRentPanel(rent, payer, receiver);
        const Ui::Node notice = shownNotice();
        ASSERT_TRUE(notice) << rent;
        EXPECT_EQ(notice.find("OrangeImage").text(), "RENT  $" + std::to_string(rent));
        EXPECT_EQ(notice.find("BlackCoverImage").isShown(), covered) << rent;
    }
}

// A team picture tells more than a pawn only where there are more pawns than colours to tell them by.
TEST_F(Panels, TradePartnersShowTeamPicturesOnlyAtAFullTable) {
    const std::tuple<const char*, const char*, bool> tables[]{{"4", "2|2|2", false}, {"8", "2|2|2|2|2|2|2", true}};
    for (const auto& [seats, robots, teamPictures] : tables) {
        openBoard({{"isTeams", "true"}, {"robotLevels", robots}, {"numPlayers", seats}});
        playTurns(0);
        click("TradeButton");
        const auto partners = find("TradeButtons/Partners").children();
        ASSERT_THAT(partners, Not(IsEmpty())) << robots;
        for (const Ui::Node& button : partners)
            EXPECT_EQ(button.get("picture").toString().starts_with("Images/teams/"), teamPictures) << robots;
    }
}

TEST_F(Panels, TheRouletteOfTheHauntedBoardShowsNoLandInformation) {
    for (const auto& [boardID, informs] : {std::pair("regular", true), {"HelloweenBoard", false}}) {
        ModelLocator::getInstance().gameType = boardID;
        openBoard();
        playTurns(0);
        clickAt(board().view.screenPointOfPlace(14));
        EXPECT_EQ(find("LandInfoPanel").isShown(), informs) << boardID;
    }
}

// Hopping from a station to its partner on the other ring takes a step, as walking one place further would.
TEST_F(Panels, AStationHopTakesAsLongAsAStep) {
    ModelLocator::getInstance().gameType = "DeepBoard";
    openBoard();
    playTurns(0);
    frameLength = std::chrono::milliseconds(10);
    Pawns& pawns = board().view.pawns;
    std::map<int, int> arrivals;
    const std::pair<int, int> walks[]{{0, 16}, {1, 49}};
    for (const auto& [seat, target] : walks) {
        Varlo::Model::PlayerVO walker = *board().table.players.at(seat);
        walker.placeIndex = 3;
        pawns.add(walker);
        pawns.PawnMovement(walker, {.moveToIndex = target});
    }
    frame();
    for (int frames = 0; frames < 1000 && arrivals.size() < 2; ++frames) {
        frame();
        for (const auto& [seat, target] : walks) {
            if (pawns.placeOf(board().table.players.at(seat)->playerID) == target)
                arrivals.try_emplace(seat, frames);
        }
    }
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[0], arrivals[1]);
}

} // namespace
