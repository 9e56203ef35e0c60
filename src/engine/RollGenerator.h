#pragma once

#include "platform/core/Random.h"

#include <atomic>
#include <map>
#include <vector>

struct DicePair {
    int dice1 = 0;
    int dice2 = 0;
    /// The speed die; 0 when there is none.
    int dice3 = 0;

    int sum() const { return dice1 + dice2; }
    bool isDouble() const { return dice1 > 0 && dice1 == dice2; }
    /// The first die for 1, the second for 2, and both for any other index.
    int stepsOf(int diceIndex) const { return diceIndex == 1 ? dice1 : diceIndex == 2 ? dice2 : sum(); }
};

class RollGenerator {
public:
    /// The rolls that the tutorial's lessons are built on, by player id.
    static const std::map<int, std::vector<DicePair>> tutorialDices;
    /// How many of its scripted rolls each of those players has made. Its keys are fixed; any thread may read it.
    static std::map<int, std::atomic<int>> tutorialDiceIndexes;

    /// The first two dice never add up to `exclude`. They are drawn in order, one number each.
    static DicePair rollDices(Platform::Random& random, int exclude, bool speedDice);
    /// The player's next scripted roll; a random one once it has none left.
    static DicePair getNextTutorialDices(Platform::Random& random, int clientID, int exclude);
    static void resetTutorial();
};
