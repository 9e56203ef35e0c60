/*
 * Lets the player wind up the wheel by holding a button, and plays the spin to the sector that the
 * server names. Holding runs windUp() until the release sends the power reached; playerWheeled()
 * later starts spin(), which turns the wheel frame by frame through setRotation(). Both are
 * routines of this part, so stopRoutines() ends whichever is running, and close() brings the panel
 * back to rest.
 */
#include "board/BoardParts.h"

#include "foundation/SoundUtils.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"

#include <cmath>
#include <set>

namespace {

constexpr int SECTORS = 16;
constexpr double SECTOR = 360.0 / SECTORS;
constexpr double POWER_CYCLE = 3.43;
constexpr double SPIN_TIME = 8;
constexpr double RESULT_TIME = 3;
// Past the peg that the pointer ticked on when the sector came under it, leaning on the next one.
constexpr double EDGE_STOP = 18;
constexpr int SET_MONEY_SECTOR = 11;

} // namespace

WheelOfFortuneRotor::WheelOfFortuneRotor(BoardParts& board) : BoardPart(board, "WheelOfFortunePanel") {
    onPress(spinButton, [this] {
        stopRoutines();
        startRoutine(windUp());
    });
    onClick(spinButton, [this] { onSpinRelease(); });
    // A canceled press sends nothing and leaves the button there for another try.
    on(spinButton, "canceled", [this] { stopWindUp(); });
}

void WheelOfFortuneRotor::showWheel() {
    close();
    node().set("angle", Utils::randRange(0, 360));
    node().set("power", 0);
    spinButton.show();
    node().show();
    SoundUtils::instance().playSound(SoundUtils::TRAC_WHEEL);
}

// The power starts again with each wind of the spring, as its sound does.
Ui::Routine WheelOfFortuneRotor::windUp() {
    // Has no end of its own: stopWindUp() has to stop it.
    for (;;) {
        node().set("power", 0);
        SoundUtils::instance().playHeldSound(SoundUtils::WHEEL_WINDUP);
        co_await Ui::tweenTo(node(), "power", 100, POWER_CYCLE);
    }
}

void WheelOfFortuneRotor::stopWindUp() {
    stopRoutines();
    SoundUtils::instance().stopHeldSound();
}

void WheelOfFortuneRotor::onSpinRelease() {
    stopWindUp();
    spinButton.hide();
    // Even a tap too short to gain any power is sent as 1.
    board.sendGame(FireSocket::Packets::WheelRequest(std::max(1, node().get("power").toInt())));
}

void WheelOfFortuneRotor::playerWheeled(int index, int percents) {
    if (index < 0 || index >= SECTORS)
        return Utils::trace("[ERROR] The wheel has no sector " + std::to_string(index));
    const auto player = table.getPlayerByID(table.currentPlayerID);
    // This sector is good news only for a player with less than 1000; if the player is not found,
    // it counts as sad.
    const bool happy = index == SET_MONEY_SECTOR ? player && player->money < 1000
                                                 : std::set{1, 2, 5, 7, 10, 12, 13, 14}.contains(index);
    // Has to come before startRoutine(), because it stops the routines of this part.
    close();
    spinButton.hide();
    node().set("power", percents);
    node().show();
    startRoutine(spin(percents, index, happy));
}

Ui::Routine WheelOfFortuneRotor::spin(int perc, int resultIndex, bool happyOutcome) {
    // Two to five whole turns: a power of 60 gives 4, and 100 gives 5.
    const int numWholeSpins = 2 + std::clamp(perc / 25, 0, 3);
    // Sector 3 lies 13 sectors of 22.5 degrees on, at 292.5. The remainder keeps sector 0 from
    // adding a full turn.
    const double centre = 360 * numWholeSpins + (SECTORS - resultIndex) % SECTORS * SECTOR;
    // Half of the spins end 6.75 degrees past the centre, still within the 11.25 to the sector's
    // edge.
    const double degree = Utils::randRange(0, 1) == 1 ? centre - SECTOR / 2 + EDGE_STOP : centre;
    partTracked = 0;
    const auto turn = [this, degree](double progress) { setRotation(degree * progress); };
    co_await Ui::tween(SPIN_TIME, Ui::Ease::OutCubic, turn);

    node().set("happy", happyOutcome);
    node().set("resultText", Texts::get("wheel_" + std::to_string(resultIndex)));
    node().set("result", resultIndex);
    winMark.StartBlink();
    SoundUtils::instance().playSound(happyOutcome ? SoundUtils::WHEEL_RESULT_HAPPY : SoundUtils::WHEEL_RESULT_SAD);
    co_await Ui::wait(RESULT_TIME);
    close();
}

// Each peg bends the pointer, which then snaps back with a tick. A frame may pass several pegs: each ticks.
void WheelOfFortuneRotor::setRotation(double degrees) {
    // Shifted by half a sector because the pegs stand between sectors. The pointer bends over the
    // last 40 percent of the way to a peg: at 0.8 it is half bent.
    const double intoSector = std::fmod(degrees + SECTOR / 2, SECTOR) / SECTOR;
    const double bend = std::max(0.0, intoSector - 0.6) / 0.4;
    const int pegs = static_cast<int>(std::floor((degrees + SECTOR / 2) / SECTOR));
    // Going from 10 to 60 degrees in one frame raises the count from 0 to 3, so three ticks sound.
    for (; partTracked < pegs; ++partTracked)
        SoundUtils::instance().playSound(SoundUtils::TRAC_WHEEL);
    node().set("angle", degrees);
    node().set("bend", bend);
}

void WheelOfFortuneRotor::close() {
    stopWindUp();
    node().hide();
    winMark.stop();
    node().set("result", -1);
    node().set("bend", 0);
}
