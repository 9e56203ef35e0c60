#pragma once

#include "foundation/Scenes.h"
#include "foundation/VarloBehaviour.h"
#include "meta/shops/ShopBar.h"
#include "setup/RulesForm.h"
#include "wifi/WIFIManager.h"

/// The Wi-Fi lobby. A host sets the game up and sees who joins; a guest looks for the host, joins and follows it.
class BluetoothScene final : public Varlo::Client::VarloBehaviour, private Varlo::server::WiFiEvents {
public:
    explicit BluetoothScene(Ui::Node scene);

private:
    void VarloUpdate() override;
    void onBackClick() override;
    void OnSceneExit() override;
    void onApplicationQuit() override { m_wifi.destroy(true); }

    void onProblem(Problem problem) override;
    void onDevice(const std::vector<Varlo::server::BTDevice>& guests) override;
    void onServerFound(bool isFound) override;
    void onStart(const std::string& gameType) override { followHost(gameType, false); }
    void onContinue(const std::string& gameType) override { followHost(gameType, true); }
    void onAbortedByHost() override;
    void onUnknownCommand(const std::string& name) override { model.onUnknownWiFiCommand(name); }

    void takeRole(bool hosts);
    void onJoinClick();
    void followHost(const std::string& gameType, bool isContinue);
    void onStartClick(bool isResume);
    /// Takes the saved game's board. False, with the reason shown, when it cannot be played now.
    bool prepareResume(const std::string& savedGame);
    void openBoard(Scenes::Parameters parameters, const std::string& nickname);

    Varlo::server::WIFIManager& m_wifi = model.wifiManager;
    RulesForm rules{find("RulesForm")};
    ShopBar shops{find("ShopBar")};
    SliderRow numRobotsSlider{find("RobotsSlider")};
    Ui::Node nameInput = find("NameInputField");
    bool isHost = false;
    std::vector<Varlo::server::BTDevice> devices;
};
