#pragma once

#include "foundation/dialogs/ModalPanel.h"
#include "protocol/messages/PlayerAction.h"

/// The controller of an ExtrasPanel, which sells joke sounds for the whole room to hear.
class ExtrasPanelMono final : public ModalPanel {
public:
    explicit ExtrasPanelMono(Ui::Node node);

    void show();
    /// The balance drops only when the game server echoes a joke.
    void updateCoins() const;

    std::function<void()> coinsMenuCallback = [] {};
    std::function<void(const FireSocket::Packets::JokeRequestCmd&)> sendGameCallback = [](const auto&) {};

private:
    void sendJokeSound(const std::string& jokeID, int cost);
};
