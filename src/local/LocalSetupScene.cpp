/*
 * Opens the board either from a saved game or from the two forms. Resuming goes straight to
 * openBoard, while starting passes through the subclass's onStartClick, which can add its own
 * parameters through startGame.
 */
#include "local/LocalSetupScene.h"

#include "platform/core/Preferences.h"

LocalSetupScene::LocalSetupScene(Ui::Node scene, const std::string& savedGameKey, Scenes::Parameters modeParameters)
    : VarloBehaviour(std::move(scene)), m_modeParameters(std::move(modeParameters)) {
    const std::string savedGame = Platform::preferences().getString(savedGameKey);
    find("ResumeButton").setEnabled(savedGame.size() > 3);
    onClick("ResumeButton", [this, savedGame] { openBoard({{"restoreGame", savedGame}}); });
    onClick("StartButton", [this] {
        onStartClick();
        // Comes after onStartClick, so that settings stored there are written too.
        Platform::preferences().flush();
    });
}

void LocalSetupScene::startGame(Scenes::Parameters parameters) const {
    // merge keeps keys already present, so the caller's parameters win over the form's.
    parameters.merge(rules.choices().toParameters());
    parameters["numPlayers"] = std::to_string(seats.selectedNumPlayers());
    parameters["isTeams"] = Scenes::flag(seats.isTeams());
    openBoard(std::move(parameters));
}

void LocalSetupScene::openBoard(Scenes::Parameters parameters) const {
    parameters.insert(m_modeParameters.begin(), m_modeParameters.end());
    parameters["isSinglePlayer"] = "true";
    Scenes::Load("QuorbelScene", std::move(parameters));
}

void LocalSetupScene::onBackClick() {
    Scenes::Load("InitScene");
}
