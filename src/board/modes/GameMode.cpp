/*
 * Stores, clears or restores the text of the game kept on this device, and builds the options of a
 * game from the scene's parameters. Modes without an engine or a key have nothing to store.
 */
#include "board/modes/GameMode.h"

#include "foundation/Scenes.h"
#include "foundation/core/Utils.h"
#include "platform/core/Preferences.h"

GameMode::Saving GameMode::saveGame() const {
    const std::string key = savedGameKey();
    // The engine may have decided the game before the board has heard of it.
    const bool isOver = board.table.gameOver || (engine() && engine()->isDecided());
    const std::string text = engine() && !isOver ? engine()->save() : "";
    // Without a text a running game leaves the earlier save alone, while a finished one goes on to
    // overwrite it with an empty text.
    if (key.empty() || (text.empty() && !isOver))
        return Saving::NothingToSave;

    Platform::Preferences& preferences = Platform::preferences();
    const std::string earlier = preferences.getString(key);
    preferences.setString(key, text);
    // Only a real save that cannot be written is undone, by putting the earlier text back.
    // Clearing a finished game reports NothingToSave even if the flush fails.
    if (preferences.flush() || text.empty())
        return text.empty() ? Saving::NothingToSave : Saving::Saved;
    preferences.setString(key, earlier);
    return Saving::Failed;
}

Varlo::Server::GameOptions optionsFromParameters() {
    // Negative numbers become 0, so "-5" gives 0.
    const auto number = [](const char* key) { return std::max(0, Utils::parseInt(Scenes::getParam(key))); };
    const ModelLocator& model = ModelLocator::getInstance();
    return {
        .numPlayers = number("numPlayers"),
        .startMoney = number("startMoney"),
        .rules{
            .receiveRentInJail = Scenes::getFlag("rentInJail"),
            .profitFreeParking = Scenes::getFlag("parkingPays"),
            .preboughtLands = Scenes::getFlag("preboughtLands"),
            .fastMode = Scenes::getFlag("fastMode"),
            .speedDice = Scenes::getFlag("speedDice"),
            .auctionMode = Scenes::getFlag("auctionMode"),
            .strategyCards = Scenes::getFlag("strategyCards"),
            .capitalWin = number("capitalWin"),
            .rentalWin = number("rentalWin"),
            .isTeams = Scenes::getFlag("isTeams"),
        },
        .gameType = model.gameType.get(),
        .selectedPawn = model.selectedPawn,
        .selectedDice = model.selectedDice,
    };
}
