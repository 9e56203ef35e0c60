#pragma once

#include "foundation/VarloBehaviour.h"
#include "meta/shops/ShopBar.h"
#include "setup/RulesForm.h"
#include "setup/SeatsForm.h"

/// What the solo and pass-and-play set-up screens have in common.
class LocalSetupScene : public Varlo::Client::VarloBehaviour {
protected:
    /// `modeParameters` tell the board scene which kind of game a new or resumed one is.
    LocalSetupScene(Ui::Node scene, const std::string& savedGameKey, Scenes::Parameters modeParameters);

    virtual void onStartClick() = 0;
    /// Opens the board with the choices of both forms, and these besides.
    void startGame(Scenes::Parameters parameters) const;

    SeatsForm seats{find("TeamsTabs")};
    RulesForm rules{find("RulesForm")};
    ShopBar shops{find("ShopBar")};

private:
    void openBoard(Scenes::Parameters parameters) const;
    void onBackClick() override;

    const Scenes::Parameters m_modeParameters;
};
