#pragma once

#include "meta/coins/CoinsMenuMono.h"
#include "meta/shops/ShopBar.h"
#include "online/rooms/RoomScene.h"
#include "setup/RulesForm.h"
#include "setup/SeatsForm.h"

/// Sets up a room on the game server. Team rooms are unlocked once, for coins.
class CreateRoomScene final : public RoomScene {
public:
    explicit CreateRoomScene(Ui::Node scene);

private:
    void restoreChoices();
    void rememberChoices() const;
    void ThinkSliderChange() const;
    int getTimeSliderValue() const;

    void selectTab(bool isPlayers);
    void onTeamsTabClick();
    void offerTeams();
    void onChargeComplete(bool paid);
    void onCoinsClick();

    void onCreateClick();
    void handleCommand(const Packet& packet) override;
    void OnSceneExit() override;

    SeatsForm seats{find("TeamsTabs")};
    RulesForm rules{find("RulesForm")};
    SliderRow thinkSlider{find("ThinkSlider")};
    ShopBar shops{find("ShopBar")};
    Ui::Node createBtn = find("CreateButton");
    Ui::Node passInput = find("PasswordInputField");
    CoinsMenuMono coinsPanel{node().instantiate("CoinsPanel")};
    /// What the waiting room is told about the room that was asked for. The listen thread reads it.
    const std::shared_ptr<Guarded<Scenes::Parameters>> m_asked = std::make_shared<Guarded<Scenes::Parameters>>();
};
