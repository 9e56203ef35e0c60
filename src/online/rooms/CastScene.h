#pragma once

#include "foundation/VarloBehaviour.h"

/// The television screen: takes a room's code and opens its board as a watcher. It needs no login.
class CastScene final : public Varlo::Client::VarloBehaviour {
public:
    explicit CastScene(Ui::Node scene);

private:
    void VarloUpdate() override;
    void connect();
    void onConnectEnded();
    void joinWatchRoom();
    void onBackClick() override;

    Ui::Node m_codeField = find("CodeInputField");
    bool m_isConnecting = false;
};
