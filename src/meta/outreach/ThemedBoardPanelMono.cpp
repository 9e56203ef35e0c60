/*
 * Advertises a themed board in October and December, and opens the online menu when the player
 * accepts. show() stores the theme in promoID, which onOK() later uses as the preference key, so
 * onOK() relies on a show() that returned true.
 */
#include "meta/outreach/ThemedBoardPanelMono.h"

#include "foundation/Scenes.h"
#include "foundation/core/Texts.h"
#include "platform/core/Clock.h"
#include "platform/core/Preferences.h"

#include <ctime>

using Platform::preferences;

namespace {

std::string themeOfTheMonth() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Platform::clock().date());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0, so October arrives as 9 and becomes 10. The month is that of the
    // device's local time.
    const std::chrono::month month(static_cast<unsigned>(local.tm_mon + 1));
    if (month == std::chrono::December)
        return "Christmas";
    return month == std::chrono::October ? "Helloween" : "";
}

} // namespace

ThemedBoardPanelMono::ThemedBoardPanelMono(Ui::Node node) : ModalPanel(std::move(node)) {
    onClick("OkButton", [this] { onOK(); });
}

bool ThemedBoardPanelMono::show() {
    promoID = themeOfTheMonth();
    // "Christmas" gives "ChristmasBoard", which names both the picture and the translation key, so
    // a theme can't be respelled here alone.
    const std::string boardID = promoID + "Board";
    if (promoID.empty() || preferences().getString(promoID) == "hidden") {
        onClose();
        return false;
    }
    find("MessageText")
        .setText(Texts::get("Check out our new [board] themed game board. It is awesome",
                            {{"board", Texts::get("board_" + boardID)}}));
    find("Image").setPicture("Images/boards/" + boardID);
    open();
    return true;
}

void ThemedBoardPanelMono::onOK() {
    // The key holds no year, so an accepted theme stays hidden in later seasons too.
    preferences().setString(promoID, "hidden");
    preferences().flush();
    Scenes::Load("OnlineScene");
    onClose();
}
