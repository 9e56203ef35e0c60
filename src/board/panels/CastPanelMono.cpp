/*
 * Shows the code for a second screen and opens the store page on request.
 */
#include "board/panels/CastPanelMono.h"

#include "foundation/ModelLocator.h"
#include "foundation/core/Config.h"
#include "platform/ui/Desktop.h"

#include <algorithm>

CastPanelMono::CastPanelMono(Ui::Node node) : ModalPanel(std::move(node)) {
    onClick("DownloadButton", [] { Ui::desktop().openURL(Config::STEAM_STORE_URL); });
}

void CastPanelMono::onShow() {
    // The code is read anew at each showing, so it matches the current room.
    find("CodeText").setText(GetCode());
    open();
}

std::string CastPanelMono::GetCode() {
    const ModelLocator& model = ModelLocator::getInstance();
    const auto board = std::ranges::find(Catalog::gameTypes, model.gameType.get());
    if (board == Catalog::gameTypes.end())
        return "ERROR";
    // The number is the board's position in the catalogue, counted from 1: the third board and
    // room 482 give "3482". Reordering the catalogue changes the codes.
    return std::to_string(board - Catalog::gameTypes.begin() + 1) + std::to_string(model.roomID);
}
