/*
 * Connects to the game server as a watcher and then turns a typed code into a board and a room.
 * The constructor starts the attempt, VarloUpdate() polls until it ends, and onConnectEnded()
 * shows either the code field or a failure popup that leads back.
 */
#include "online/rooms/CastScene.h"

#include "foundation/Scenes.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "online/WatchConnection.h"
#include "online/account/AccountTexts.h"
#include "platform/ui/Stage.h"

CastScene::CastScene(Ui::Node scene) : VarloBehaviour(std::move(scene)) {
    onClick("WatchButton", [this] { joinWatchRoom(); });
    on(m_codeField, "accepted", [this] { joinWatchRoom(); });
    connect();
}

void CastScene::connect() {
    if (const auto refused = Config::refusedAmong({"VARLO_GAME_PORT"})) {
        find("ConnectCanvas").hide();
        return popups.ShowPopup(setUpWronglyText(*refused), [this](int) { onBackClick(); });
    }
    WatchConnection::open(true);
    m_isConnecting = true;
}

void CastScene::VarloUpdate() {
    VarloBehaviour::VarloUpdate();
    // The flag makes the end of an attempt count once: onConnectEnded() clears it before anything
    // else.
    if (m_isConnecting && !WatchConnection::isConnecting() && !Ui::Stage::current().isChangingScene())
        onConnectEnded();
}

void CastScene::onConnectEnded() {
    m_isConnecting = false;
    find("ConnectCanvas").hide();
    if (!WatchConnection::isConnected())
        return popups.ShowPopup(Texts::get("Connection failed. Please try again"), [this](int) { onBackClick(); });
    find("WatchPanel").show();
    m_codeField.focus();
}

// The first digit counts the board from 1; the rest is the room.
void CastScene::joinWatchRoom() {
    const std::string code = m_codeField.text();
    // Code 2157 means board 2, which is entry 1 of the catalog, and room 157. A code that parses
    // to 0 becomes board 0, so the range check refuses it before substr(1) or the index is used.
    const int board = Utils::parseInt(code) == 0 ? 0 : Utils::parseInt(code.substr(0, 1));
    if (board < 1 || board > std::ssize(Catalog::gameTypes))
        return popups.ShowPopup(Texts::get("Invalid code or the game room does not exist!"));
    WatchConnection::watch(Utils::parseInt(code.substr(1)), Catalog::gameTypes[board - 1]);
}

void CastScene::onBackClick() {
    m_isConnecting = false;
    WatchConnection::end();
    Scenes::Load("InitScene");
}
