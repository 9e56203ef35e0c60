#pragma once

#include "board/BoardPart.h"
#include "foundation/widgets/Blink.h"

/// The wheel of fortune: the own player holds SPIN to wind it up, and everyone watches it stop.
class WheelOfFortuneRotor final : public BoardPart {
public:
    explicit WheelOfFortuneRotor(BoardParts& board);

    void showWheel();
    /// A sector that the wheel lacks is traced and skipped.
    void playerWheeled(int index, int percents);
    void close();

private:
    Ui::Routine windUp();
    void stopWindUp();
    void onSpinRelease();
    Ui::Routine spin(int perc, int resultIndex, bool happyOutcome);
    void setRotation(double degrees);

    Ui::Node spinButton = find("SpinButton");
    Blink winMark{find("CenterWinImage"), {.interval = 0.25, .defaultState = false}};
    // Pegs of the current spin whose tick has sounded.
    int partTracked = 0;
};
