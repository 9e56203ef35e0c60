#pragma once

#include "board/TableState.h"
#include "board/view/ToyBox.h"
#include "platform/ui/Component.h"

/// The players' figures, which walk the road and make room for each other. Unknown players and places are skipped.
class Pawns final : public Ui::Component {
public:
    struct Walk {
        int moveToIndex = 0;
        bool isBackward = false;
        bool isJail = false;
        double delaySecs = 0;
    };

    Pawns(ToyBox& toys, const TableState& table);

    /// Puts the player's figure on its `placeIndex`.
    void add(const Varlo::Model::PlayerVO& player);
    /// Walks it from its `placeIndex`, in place of any walk it is still on.
    void PawnMovement(const Varlo::Model::PlayerVO& player, const Walk& walk);
    /// The bankrupt player's figure sinks away (BankruptMono).
    void Bankrupt(int playerID);

    /// Rings these players' figures, and no others.
    void highlight(const std::vector<int>& playerIDs);
    bool isHighlighted(int playerID) const {
        return playerPawns.contains(playerID) && playerPawns.at(playerID).halo.isShown();
    }
    void setShield(int playerID, bool raised);

    /// Where the figure is drawn.
    std::optional<Ui::Vec3> positionOf(int playerID) const;
    /// The place it stands on; nothing while it walks.
    std::optional<int> placeOf(int playerID) const;

    std::function<void(int playerID)> onJailTrip = [](int) {};
    std::function<void(const Walk&)> onArrival = [](const Walk&) {};

private:
    struct Pawn {
        Ui::Node figure;
        Ui::Node halo;
        std::optional<int> place;
        bool isHorse = false;
        Ui::RoutineHandle walk;
        /// Making room for another.
        Ui::RoutineHandle motion;
    };

    Ui::Routine walkRoutine(int playerID, int currentIndex, Walk walk);
    Ui::Routine hop(Ui::Node figure, Ui::Vec3 target, double size, double lift, double seconds);
    Ui::Routine sink(int playerID);
    bool isFast(int currentIndex, const Walk& walk) const;
    void standOn(Pawn& pawn, std::optional<int> place);
    void arrange(int place);
    Ui::Vec3 middleOf(int place) const;

    ToyBox& m_toys;
    const TableState& m_table;
    std::map<int, Pawn> playerPawns;
};
