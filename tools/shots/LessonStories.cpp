#include "Studio.h"
#include "foundation/core/Config.h"
#include "support/player/Pupil.h"
#include "support/player/ScriptedPlayer.h"

#include <set>

namespace {

// A build without a video address offers no video; the cards' section says what they do in jail.
const Story rules("rules", [](Studio& game) {
    game.begin();
    game.click("RulesButton");
    game.shoot("rules");
    game.locate(game.find("Content").children().at(11));
    game.shoot("rules-further");
    game.locate(game.find("Content").children().at(18));
    game.shoot("rules-cards");
});

const Story rulesVideo("rules-video", [](Studio& game) {
    Config::YOUTUBE_GAMEPLAY = "https://video.example.org/varlo";
    game.begin();
    game.click("RulesButton");
    game.shoot("rules-video");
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
