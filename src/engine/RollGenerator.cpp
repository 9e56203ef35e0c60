/*
 * Draws the dice for a turn, at random or from the tutorial scripts. A scripted player's index is
 * shared by the whole process and moves on with each scripted roll. An id without a script, or
 * with a finished one, falls through to a random roll.
 */
#include "engine/RollGenerator.h"

#include "platform/core/Log.h"

const std::map<int, std::vector<DicePair>> RollGenerator::tutorialDices{
    {9, {{5, 3}, {1, 6}, {6, 3}, {5, 2}}},
    {-1, {{6, 3}, {4, 6}}},
    {-2, {{2, 5}, {5, 6}, {6, 3}}},
};

// Each scripted id gets its entry here, from the tutorialDices defined above it, so a later lookup
// never has to insert.
std::map<int, std::atomic<int>> RollGenerator::tutorialDiceIndexes = [] {
    std::map<int, std::atomic<int>> indexes;
    for (const auto& [playerID, script] : tutorialDices)
        indexes[playerID] = 0;
    return indexes;
}();

DicePair RollGenerator::rollDices(Platform::Random& random, int exclude, bool speedDice) {
    DicePair dice{random.between(1, 6), random.between(1, 6), speedDice ? random.between(1, 6) : 0};
    if (dice.sum() == exclude) {
        // Redraws without a loop: for a roll of 3 and 4 with 7 excluded, draws of 1 to 3 stand and
        // 4 and 5 become 5 and 6, so the 4 cannot come back.
        const int otherFace = random.between(1, 5);
        dice.dice2 = otherFace < dice.dice2 ? otherFace : otherFace + 1;
    }
    // Face 2 grants another roll, which a double does already.
    if (dice.isDouble() && dice.dice3 == 2)
        dice.dice3 = random.between(3, 6);
    return dice;
}

DicePair RollGenerator::getNextTutorialDices(Platform::Random& random, int clientID, int exclude) {
    if (const auto script = tutorialDices.find(clientID); script != tutorialDices.end()) {
        std::atomic<int>& index = tutorialDiceIndexes.at(clientID);
        // A scripted roll is returned as it stands: `exclude` has no say in it and `random` is not
        // touched.
        if (index < std::ssize(script->second))
            return script->second[index++];
    } else {
        Platform::log(Platform::LogType::Warning, "No dice index for " + std::to_string(clientID));
    }
    return rollDices(random, exclude, false);
}

void RollGenerator::resetTutorial() {
    for (auto& [playerID, index] : tutorialDiceIndexes)
        index = 0;
}
