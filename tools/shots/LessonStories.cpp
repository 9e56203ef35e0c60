#include "Studio.h"
#include "support/player/Pupil.h"
#include "support/player/ScriptedPlayer.h"

#include <set>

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

// The notes that come when they are first needed, after the lessons.
const Story laterNotes("tutorial-later", [](Studio& game) {
    game.begin();
    game.click("RulesButton");
    game.click("TutorialButton");
    Support::followTutorial(game, [](const Ui::Node&) {});
    std::set<std::string> shot;
    Support::ScriptedPlayer player(game, 1);
    player.play([&] {
        for (const Ui::Node& help : game.find("Tutorial").children()) {
            if (help.isEnabled() && shot.insert(help.name()).second)
                game.shoot("tutorial-" + help.name(), 1.2);
        }
        return shot.size() == 3;
    });
});

} // namespace
