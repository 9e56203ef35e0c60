/*
 * Throws the dice onto the board and reads back which faces are up. playDices clears the last
 * throw, adds any dice it lacks and starts one tumble for each face. The holder takes the flight
 * and the turn about the vertical, and the body takes the turn that brings the face up. shownFaces
 * measures the bodies themselves, so a die counts once it lies flat.
 */
#include "board/view/Dice.h"

#include "board/view/Palette.h"
#include "foundation/core/Utils.h"

#include <array>
#include <cmath>
#include <numbers>

using Ui::Vec3;

namespace {

constexpr double ROLL_TIME = 1.3;
constexpr double DICE_SPACING = 104;
constexpr std::size_t SPEED_DIE = 2;

// The turn that brings each face to the top.
constexpr std::array<Vec3, 6> FACE_UP{{{0, 0, 0}, {-90, 0, 0}, {0, 0, 90}, {0, 0, -90}, {90, 0, 0}, {180, 0, 0}}};

} // namespace

Dice::Dice(ToyBox& toys) : Component(toys.world), m_toys(toys) {}

void Dice::playDices(const std::vector<int>& faces, const std::string& diceID) {
    // Comes before the check, so a refused throw also clears the table.
    hideDices();
    if (std::ranges::any_of(faces, [](int face) { return face < 1 || face > 6; }))
        return Utils::trace("[ERROR] Some dice is 0. dice1Val:" + std::to_string(faces[0]) +
                            " dice2Val: " + std::to_string(faces[1]));

    // Dice are kept for later throws. After a throw of three, a throw of two leaves the third
    // hidden.
    while (m_dice.size() < faces.size()) {
        const Ui::Node holder = node().instantiate("Pivot");
        const bool isSpeedDie = m_dice.size() == SPEED_DIE;
        m_dice.push_back({holder, m_toys.add(
                                      holder, "SpeedDice", [] { return Toys::blankDie(Palette::SUN); },
                                      isSpeedDie ? "SpeedDie" : "Toy")});
    }
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // The look can change with diceID at each throw, while the speed die keeps the body it was
        // made with.
        if (i != SPEED_DIE)
            m_dice[i].body.set("geometry", m_toys.shape("Die " + diceID, [&] { return Toys::die(diceID); }));
        // Centres the row: two dice lie at -52 and 52, three at -104, 0 and 104.
        const double across = (double(i) - double(faces.size() - 1) / 2) * DICE_SPACING;
        const Vec3 rest =
            m_toys.geometry.insideAt(0.5, 0.61) + Vec3{across, Toys::DIE_SIDE / 2, i % 2 == 0 ? 0.0 : 14.0};
        startRoutine(tumble(m_dice[i], faces[i], rest, 0.12 * double(i)));
    }
}

Ui::Routine Dice::tumble(Die die, int face, Vec3 rest, double lateness) {
    const Vec3 thrownFrom = rest + Vec3{rest.x * 0.6 + 120, 0, 170};
    // The lateness also sets the final turn, so that the dice do not lie parallel: 0 gives 14
    // degrees, 0.12 gives -8.8.
    const double skew = 14 - 190 * lateness;
    die.holder.show();
    return Ui::tween(ROLL_TIME + lateness, Ui::Ease::Linear, [=](double t) {
        // Falls from 1 to 0. Whatever is multiplied by it is gone at the end, which leaves exactly
        // the resting position and the turn for the face.
        const double left = (1 - t) * (1 - t);
        // The cosine is zero at t = 1/7, 3/7, 5/7 and 1, so the die touches down four times, from
        // ever lower bounces.
        const double bounce = std::abs(std::cos(t * 3.5 * std::numbers::pi)) * left;
        die.holder.set("position", rest * (1 - left) + thrownFrom * left + Vec3{0, 210 * bounce + 14 * (1 - t), 0});
        die.holder.set("eulerRotation", Vec3{0, skew + 260 * left, 0});
        die.body.set("eulerRotation", FACE_UP.at(face - 1) + Vec3{810, 0, 500} * left);
    });
}

void Dice::hideDices() {
    stopRoutines();
    for (const Die& die : m_dice)
        die.holder.hide();
}

std::vector<int> Dice::shownFaces() const {
    std::vector<int> faces;
    for (const Die& die : m_dice) {
        // The body's axes as the scene sees them: 1 lies on its top, 2 opposite its forward, 3 on its right.
        const std::array heights{die.body.get("up").toVec3().y, -die.body.get("forward").toVec3().y,
                                 die.body.get("right").toVec3().y};
        for (int axis = 0; axis < 3 && die.holder.isShown(); ++axis) {
            // A die tilted by more than about 2.6 degrees is left out. An axis pointing down shows
            // the opposite face: axis 1 gives 2 upwards and 5 downwards.
            if (std::abs(heights[axis]) > 0.999)
                faces.push_back(heights[axis] > 0 ? axis + 1 : 6 - axis);
        }
    }
    return faces;
}
