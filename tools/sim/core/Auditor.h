#pragma once

#include "engine/SinglePlayerController.h"
#include "protocol/Messages.h"

#include <map>

namespace Sim {

using namespace FireSocket::Packets;
using namespace Varlo::Server;

/// Keeps its own books from the commands that everybody is sent, and holds the engine's state against them.
class Auditor {
public:
    void hear(std::string_view name, const MessagePtr& message);
    /// Opens the books on a game that has just started or been restored.
    void open(const Game& game);
    /// After each request or timer. Gives what is wrong, or the empty text.
    std::string audit(const Game& game);

    int numGameOvers() const { return m_numGameOvers; }

private:
    struct Holding {
        int level;
        bool isMortaged;
    };
    /// The game before the step under audit.
    struct Books {
        std::map<int, int> purses;
        std::vector<Holding> holdings;
        int parkingMoney = 0;
        int currentID = 0;
        int cell = 0;
        bool wasInJail = false;
        bool wasMoving = false;
    };
    /// What the commands of the step explain.
    struct Step {
        std::vector<std::pair<int, int>> payments;
        std::shared_ptr<const UpdateMoneyCmd> announced;
        /// A card or the wheel has decided the current player's money, and maybe that of the others.
        bool isLuck = false;
        bool touchesOthers = false;
        bool propertiesChangeForFree = false;
    };

    void transfer(int fromID, int toID, int amount);
    void hearCard(const std::string& cardID);
    void bookBuildings(const Game& game);
    bool isOwnChangeExplained(const Game& game, int change) const;
    std::string auditMoney(const Game& game);
    std::string auditOwners(const Game& game) const;
    std::string auditJail(const Game& game) const;
    std::string auditEnd(const Game& game) const;
    void turnPage(const Game& game);

    Books m_books;
    Step m_step;
    int m_housePricePercent = 100;
    bool m_isWheelSpinning = false;
    int m_numGameOvers = 0;
    std::vector<int> m_ranking;
};

} // namespace Sim
