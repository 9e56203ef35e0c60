/*
 * Builds the toys' meshes from simple solids, joined with + and placed by moving and turning.
 * Private helpers make the die pips, the gabled buildings and the rounded slabs. Order matters in
 * these chains: a part moved before a turn swings around the axis, and parts added after
 * `outlined` get no ink line.
 */
#include "board/view/Toys.h"

#include "board/view/BoardGeometry.h"
#include "board/view/Palette.h"

#include <cmath>
#include <map>
#include <numbers>

using namespace Palette;
using Ui::Mesh;

namespace {

constexpr double LINE = 1.6;

// On the top face.
Mesh pips(int count, Ui::Color color) {
    const Mesh pip = Mesh::cylinder(6.2, 0.6, color, 12).moved({0, Toys::DIE_SIDE / 2, 0});
    const auto pair = [&](double x, double z) { return pip.moved({x, 0, z}) + pip.moved({-x, 0, -z}); };
    // Odd counts start with a centre pip and pairs fill the rest: 5 is the centre plus both
    // diagonals, 6 is both diagonals plus the middle row.
    Mesh face = count % 2 == 1 ? pip : Mesh();
    if (count >= 2)
        face += pair(15, -15);
    if (count >= 4)
        face += pair(15, 15);
    return count == 6 ? face + pair(15, 0) : face;
}

// The roof rises as far as it reaches sideways, a slope of 45 degrees: a house 11 deep has eaves
// at 7, so its gable is 14 wide and 7 high. The quarter turn lays the ridge along X.
Mesh building(Ui::Vec3 size, Ui::Color walls, Ui::Color roof) {
    const double eaves = size.z / 2 + 1.5;
    const Mesh plinth = Mesh::box({size.x + 3, 0.5, size.z + 5}, INK);
    return plinth + Mesh::box(size, walls) +
           Mesh::extrude({{-eaves, 0}, {eaves, 0}, {0, eaves}}, size.x + 2, roof).turnedY(90).moved({0, size.y, 0});
}

// Walks the corners anticlockwise, a quarter turn at each, so the order of the sign pairs must
// match `quarter`. The first point is (size.x / 2, size.y / 2 - radius). A radius above half the
// shorter side would make the outline cross itself.
Mesh roundedSlab(Ui::Vec2 size, double radius, double height, Ui::Color color) {
    constexpr int STEPS = 5;
    std::vector<Ui::Vec2> outline;
    int quarter = 0;
    for (const auto& [x, y] : {std::pair(1, 1), {-1, 1}, {-1, -1}, {1, -1}}) {
        for (int step = 0; step <= STEPS; ++step) {
            const double angle = (quarter + double(step) / STEPS) * std::numbers::pi / 2;
            outline.push_back({x * (size.x / 2 - radius) + radius * std::cos(angle),
                               y * (size.y / 2 - radius) + radius * std::sin(angle)});
        }
        ++quarter;
    }
    return Mesh::extrude(outline, height, color).turnedX(-90).moved({0, height / 2, 0});
}

} // namespace

Mesh Toys::blankDie(Ui::Color color) {
    return Mesh::roundedCube(DIE_SIDE, 9, color).outlined(2.6, INK);
}

Mesh Toys::die(const std::string& diceID) {
    static const std::map<std::string, std::pair<Ui::Color, Ui::Color>> SKINS{
        {"DiceBlack", {CHARCOAL, WHITE}}, {"DiceBlue", {SKY, WHITE}},    {"DiceGreen", {LEAF, WHITE}},
        {"DicePink", {PINK, INK}},        {"DicePurple", {PLUM, WHITE}}, {"DiceOrange", {TANGERINE, INK}},
        {"DiceRed", {CORAL, WHITE}},      {"DiceYellow", {SUN, INK}},
    };
    const auto skin = SKINS.find(diceID);
    const auto [body, dots] = skin == SKINS.end() ? std::pair(WHITE, INK) : skin->second;
    // Each number is drawn on the top face and then turned to its side. Opposite faces add up to
    // 7, such as 3 on the right and 4 on the left.
    return blankDie(body) + pips(1, dots) + pips(2, dots).turnedX(90) + pips(3, dots).turnedZ(-90) +
           pips(4, dots).turnedZ(90) + pips(5, dots).turnedX(-90) + pips(6, dots).turnedX(180);
}

Mesh Toys::house() {
    return building({14, 12, 11}, CREAM, LEAF).outlined(LINE, INK) + Mesh::box({4, 7, 1}, WOOD).moved({0, 0, 5.5});
}

Mesh Toys::hotel() {
    Mesh toy = building({52, 14, 12}, CREAM, CORAL).outlined(2, INK);
    for (const double x : {-18.0, -6.0, 6.0, 18.0})
        toy += Mesh::box({7, 7, 1}, SKY).moved({x, 3, 6});
    return toy;
}

Mesh Toys::jailCell(Ui::Vec2 floor) {
    constexpr double HEIGHT = 64;
    constexpr int BARS = 6;
    Mesh toy;
    for (const double z : {-floor.y / 2, floor.y / 2}) {
        // The cast keeps the division from truncating: on a floor 100 wide the six bars stand at
        // -50, -30, -10, 10, 30 and 50.
        for (int bar = 0; bar < BARS; ++bar)
            toy += Mesh::cylinder(1.8, HEIGHT, CHARCOAL, 6).moved({floor.x * (double(bar) / (BARS - 1) - 0.5), 0, z});
        toy +=
            (Mesh::box({floor.x + 6, 4, 4}, CHARCOAL) + Mesh::box({floor.x + 6, 4, 4}, CHARCOAL).moved({0, HEIGHT, 0}))
                .moved({0, 0, z});
    }
    for (const double x : {-floor.x / 2, floor.x / 2})
        toy += Mesh::box({4, 4, floor.y}, CHARCOAL).moved({x, HEIGHT, 0});
    return toy;
}

Mesh Toys::trapPlate() {
    return (Mesh::box({5, 4, 50}, CHARCOAL) + Mesh::cylinder(8, 5, CORAL, 10)).outlined(LINE, INK);
}

Mesh Toys::trapJaw() {
    const Mesh tooth = Mesh::lathe({{4.5, 0}, {0, 12}}, WHITE, 6).moved({0, 3, 0});
    Mesh toy;
    // Each piece goes out 23 from the hinge before its turn, which spreads the five along an arc
    // on the +X side. Neighbours lie about 14 apart, so pieces 17 long leave no gaps.
    for (const double angle : {-72.0, -36.0, 0.0, 36.0, 72.0})
        toy += (Mesh::box({6, 4, 17}, STEEL) + tooth).moved({23, 0, 0}).turnedY(angle);
    return toy.outlined(LINE, INK);
}

Mesh Toys::bed() {
    return (Mesh::box({46, 9, 28}, WOOD) + Mesh::box({4, 26, 28}, WOOD).moved({-24, 0, 0}) +
            Mesh::box({30, 7, 29}, SKY).moved({8, 8, 0}) + Mesh::box({13, 8, 20}, WHITE).moved({-14, 9, 0}))
        .outlined(LINE, INK);
}

Mesh Toys::lightning() {
    const Mesh bolt = Mesh::extrude({{-7, 0}, {12, 22}, {3, 22}, {9, 36}, {-4, 36}, {-10, 16}, {-1, 16}}, 6, SUN);
    const Mesh puff = Mesh::sphere(10, STEEL, 10);
    return (bolt + puff.moved({-12, 42, 0}) + puff.moved({0, 47, 0}) + puff.moved({12, 42, 0})).outlined(LINE, INK);
}

Mesh Toys::torch() {
    return (Mesh::lathe({{0, 0}, {10, 0}, {4, 6}, {5, 20}, {14, 27}, {14, 31}, {0, 31}}, SUN, 10) +
            Mesh::lathe({{6, 30}, {10, 37}, {7, 45}, {0, 56}}, CORAL, 6))
        .outlined(LINE, INK);
}

Mesh Toys::tornado() {
    Mesh toy;
    // Radii grow from 7 to 43, but the scaling flattens every ring to a height of 20. With 16 from
    // ring to ring, neighbours overlap by 4.
    for (int ring = 0; ring < 7; ++ring) {
        const double radius = 7 + ring * 6.0;
        toy += Mesh::sphere(radius, ring % 2 == 0 ? WHITE : STEEL, 12)
                   .scaled({1, 10 / radius, 1})
                   .moved({7 * std::sin(ring), 8 + ring * 16.0, 0});
    }
    return toy.outlined(LINE, INK);
}

Mesh Toys::coin() {
    return Mesh::cylinder(11, 4, SUN, 10).outlined(LINE, INK);
}

Mesh Toys::signpost() {
    return (Mesh::cylinder(4, 30, WOOD, 8) + Mesh::box({112, 48, 6}, WOOD).moved({0, 26, 0})).outlined(2, INK);
}

Mesh Toys::deck(Ui::Color color) {
    Mesh toy;
    // The cards turn by -10, -5 and 0 degrees, so the top one lies straight, and it alone carries
    // the colour. The face is 1 higher than the ink slab and 3 narrower on each side, which leaves
    // an ink border.
    for (int card = 0; card < 3; ++card) {
        const Mesh edged =
            roundedSlab({98, 128}, 12, 4, INK) + roundedSlab({92, 122}, 10, 5, card == 2 ? color : CREAM);
        toy += edged.turnedY(card * 5 - 10).moved({0, card * 6.0, 0});
    }
    return toy;
}

Mesh Toys::halo() {
    return Mesh::lathe({{33, 0.5}, {33, 2}, {26, 2}, {26, 0.5}}, SUN, 20).outlined(LINE, INK);
}

Mesh Toys::boardSlab(Ui::Color color) {
    // Hollow: the face covers the middle, and pixels that are drawn twice cost dearly without a GPU.
    const Ui::Vec2 outer{BoardGeometry::WIDTH + 24, BoardGeometry::HEIGHT + 24};
    // The extra 3 is what rises above Y = 0 once the rim is lowered by THICKNESS.
    const double height = BoardGeometry::THICKNESS + 3;
    Mesh rim;
    for (const double side : {-1.0, 1.0}) {
        rim += roundedSlab({outer.x, 14}, 6, height, color).moved({0, 0, side * (outer.y / 2 - 7)});
        rim += roundedSlab({14, outer.y}, 6, height, color).moved({side * (outer.x / 2 - 7), 0, 0});
    }
    return rim.moved({0, -BoardGeometry::THICKNESS, 0}).outlined(3, INK);
}
