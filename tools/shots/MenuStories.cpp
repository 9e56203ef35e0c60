/*
 * Pictures the first start, the dialogs and a sampler panel of the theme. A walk is a static Story
 * that runs later, on a Studio of its own, and shoots at each stop.
 */
#include "Studio.h"

#include "foundation/core/Texts.h"
#include "foundation/dialogs/PopupManager.h"

namespace {

// The Studio constructor has already stored selLang, so it must be removed again before begin()
// for the start to find no chosen language.
const Story firstStart("menu-first-start", [](Studio& game) {
    game.preferences.remove("selLang");
    game.preferences.remove("tutorialOffered");
    game.begin();
    game.shoot("menu-languages");
    // With the default settings this is HolderCanvas/EN.
    game.click("HolderCanvas/" + game.settings.lang);
    game.shoot("menu-tutorial-offer");
    game.answer(1);
    game.shoot("menu");
});

const Story dialogs("menu-dialogs", [](Studio& game) {
    game.begin();
    PopupManager& popups = PopupManager::instance();
    popups.ShowInputPopup(Texts::get("Can you give us some feedback?") + "\n\n" +
                              Ui::Markup::highlight("<b>Ann</b> & Bo"),
                          "", "Ann", {Texts::get("Yes"), Texts::get("No")}, {});
    game.shoot("dialog-input");
    popups.ShowModalMessage(Texts::get("Tournament table starts in [seconds] seconds", {{"seconds", "12"}}));
    game.shoot("dialog-count-down");
});

const Story theme("theme", [](Studio& game) {
    game.begin();
    const Ui::Node sampler = PopupManager::instance().ShowModalPanel("ThemeSampler");
    game.click(sampler.find("Combo"));
    game.shoot("theme");
});

} // namespace
