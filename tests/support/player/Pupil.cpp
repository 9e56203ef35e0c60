/*
 * Walks through the tutorial by obeying the help panel: wait until it can be read, show it to the
 * callback, click its button or its target, and go on to the next one. Lessons that open a trade
 * or start building run a short script of their own in between. An awaited condition that does not
 * come true in time throws, so a tutorial that gets stuck ends in an exception that names what was
 * missing.
 */
#include "support/player/Pupil.h"

#include "board/QuorbelScene.h"

namespace Support {

namespace {

void await(Game& game, const std::string& what, const Game::Condition& condition) {
    if (!game.waitUntil(condition, 90))
        throw std::runtime_error("the pupil waited in vain for " + what);
}

// The last child of the Tutorial node counts only when it is enabled and almost opaque; until then
// an empty node comes back, which keeps followTutorial waiting.
Ui::Node readableHelp(Game& game) {
    const auto notes = game.find("Tutorial").children();
    return !notes.empty() && notes.back().isEnabled() && notes.back().get("opacity").toDouble() > 0.99 ? notes.back()
                                                                                                       : Ui::Node();
}

// The robot has one land, and the panel's help says to pick it and offer the most.
void buyFrom(Game& game, const char* partner, const std::function<void(const Ui::Node&)>& onHelp) {
    game.wait(0.5);
    game.click(partner);
    game.wait(0.5);
    const Ui::Node panel = game.find("TradePanel");
    onHelp(panel.find("HelpTutorial"));
    game.click(panel.find("Right/ContentImage").children().at(0));
    game.slide(panel.find("Left/Slider"), panel.find("Left/Slider").get("to").toDouble());
    game.click(panel.find("OfferButton"));
    await(game, "the robot to accept", [&] { return Game::canUse(panel.find("OKButton")); });
    game.click(panel.find("OKButton"));
}

// Tries places 7, 8 and 9 in rotation and skips one that is not lit. After 20 rounds it gives up
// quietly, and the next await in followTutorial decides whether the tutorial moved on.
void buildUntilToldToStop(Game& game) {
    BoardView& view = game.controller<QuorbelScene>().parts().view;
    for (int taps = 0; taps < 20 && !game.find("SelectionPanel/CloseImage").isShown(); ++taps) {
        game.wait(0.5);
        if (const int place = 7 + taps % 3; view.tiles.lookOf(place).lit)
            game.clickAt(view.screenPointOfPlace(place));
        game.wait(0.5);
    }
}

} // namespace

void followTutorial(Game& game, const std::function<void(const Ui::Node&)>& onHelp) {
    for (std::string lesson; lesson != "RollDice2";) {
        await(game, "the help after " + lesson, [&] { return bool(readableHelp(game)); });
        const Ui::Node help = readableHelp(game);
        // The exchange stores the new name and yields the old one; equal names mean that the last
        // click left the same help standing.
        if (std::exchange(lesson, help.name()) == help.name())
            throw std::runtime_error("doing as " + lesson + " says has no effect");
        onHelp(help);
        game.click(help.get("hasOK").toBool() ? help.find("Button") : help.get("target").toNode());
        if (lesson.starts_with("TradeOpen"))
            buyFrom(game, lesson == "TradeOpen" ? "Player1Button" : "Player2Button", onHelp);
        else if (lesson == "BuildPlease")
            buildUntilToldToStop(game);
        game.wait(0.3);
    }
}

} // namespace Support
