#include "Studio.h"
#include "support/player/Pupil.h"

namespace {

const Story rules("rules", [](Studio& game) {
    game.begin();
    game.click("RulesButton");
    game.shoot("rules");
    game.locate(game.find("Content").children().at(11));
    game.shoot("rules-further");
});

const Story tutorial("tutorial", [](Studio& game) {
    game.begin();
    game.click("RulesButton");
    game.click("TutorialButton");
    Support::followTutorial(game, [&](const Ui::Node& help) { game.shoot("tutorial-" + help.name()); });
});

} // namespace
