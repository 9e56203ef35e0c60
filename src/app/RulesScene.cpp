/*
 * Builds the rules page in the constructor by pairing the lines of a text resource with a fixed
 * list of pictures, one section for each pair. The page in the player's language is used when it
 * exists, and the English one otherwise.
 */
#include "app/RulesScene.h"

#include "foundation/Scenes.h"
#include "foundation/TutorialGame.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Resources.h"

#include <array>

namespace {

// A page has one "heading|text" line for each of these, in this order.
constexpr std::array PICTURES{
    "player/gold",     "rollBtn",       "places/land",    "places/auction",  "places/cash",
    "places/hotel",    "places/coins",  "places/bag",     "places/station",  "places/lamp",
    "places/none",     "places/chance", "places/parking", "places/wheel",    "places/roulette",
    "places/bankrupt", "ui/mode_pass",  "rollBtnSD",      "places/immunity", "places/lightning",
};

} // namespace

RulesScene::RulesScene(Ui::Node scene) : VarloBehaviour(std::move(scene)) {
    // A build without a video has nowhere to send the player.
    find("YouTubeButton").setShown(Ui::Desktop::canOpen(Config::YOUTUBE_GAMEPLAY));
    onClick("YouTubeButton", [] { Ui::desktop().openURL(Config::YOUTUBE_GAMEPLAY); });
    onClick("TutorialButton", startTutorialGame);

    const std::string own = "Rules/" + Texts::lang();
    // "Rules/EN" is the fallback and has to exist, as the loaded text is dereferenced directly.
    const auto lines = Utils::split(*Ui::Resources::load(Ui::Resources::exists(own) ? own : "Rules/EN"), "\n");
    for (std::size_t i = 0; i < PICTURES.size(); ++i) {
        const auto parts = Utils::split(lines.at(i), "|");
        find("Content").instantiate(
            "RuleSection",
            {{"heading", parts.at(0)}, {"text", parts.at(1)}, {"picture", std::string("Images/") + PICTURES[i]}});
    }
}

void RulesScene::onBackClick() {
    Scenes::Load("InitScene");
}
