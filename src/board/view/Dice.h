#pragma once

#include "board/view/ToyBox.h"
#include "platform/ui/Component.h"

/// The dice, which tumble into the middle of the board.
class Dice final : public Ui::Component {
public:
    explicit Dice(ToyBox& toys);

    /// Two faces, or three with the speed die. A face outside 1 to 6 is traced, and nothing rolls.
    void playDices(const std::vector<int>& faces, const std::string& diceID);
    void hideDices();
    /// The faces that point up, of the dice that are shown and at rest.
    std::vector<int> shownFaces() const;

private:
    struct Die {
        /// Carries the position and the turn on the table, so that the body's own turn is only about its faces.
        Ui::Node holder;
        Ui::Node body;
    };

    Ui::Routine tumble(Die die, int face, Ui::Vec3 rest, double lateness);

    ToyBox& m_toys;
    std::vector<Die> m_dice;
};
