/*
 * Builds the pawns' meshes from simple solids and picks one by its ID. Each figure is modelled
 * around the vertical axis, with its foot near y 0 and its face towards positive z. Toys::pawn
 * lifts it onto a disc in the seat's colour and outlines the two together. The plain pawn carries
 * its colour itself and gets no disc.
 */
#include "board/view/Palette.h"
#include "board/view/Toys.h"

#include <map>

using namespace Palette;
using Ui::Mesh;

namespace {

// Both the thickness of the disc and the lift of the figure, so that the figure stands exactly on
// top.
constexpr double BASE_HEIGHT = 7;

Mesh spot(double radius, Ui::Color color, Ui::Vec3 at) {
    return Mesh::sphere(radius, color, 8).moved(at);
}

// `apart` is measured from the middle, so 8 puts the eyes 16 from each other.
Mesh eyes(double apart, double y, double z, double radius = 2.8) {
    return spot(radius, INK, {-apart, y, z}) + spot(radius, INK, {apart, y, z});
}

// With radius 22 around y 23 the ball ends 1 above the ground. Features for a face must lie about
// 22 from that centre to show.
Mesh head(Ui::Color color) {
    return Mesh::sphere(22, color).moved({0, 23, 0});
}

Mesh grin() {
    return Mesh::extrude({{-11, 0}, {-7, -6}, {0, -9}, {7, -6}, {11, 0}}, 5, INK).moved({0, 20, 20});
}

// The profile lists radius and height, and it begins and ends at radius 0 to close the shape. The
// ball reaches down to 50 - 13 = 37, inside the collar that ends at 41, so no gap shows.
Mesh plain(Ui::Color color) {
    return Mesh::lathe({{0, 0}, {21, 0}, {21, 6}, {15, 11}, {10, 22}, {7.5, 35}, {13, 37}, {13, 40}, {0, 41}}, color) +
           Mesh::sphere(13, color).moved({0, 50, 0});
}

Mesh ball() {
    Mesh toy = head(WHITE);
    int stripe = 0;
    // Each stripe is a slightly larger ball squeezed sideways, so it breaks through the white one
    // as a band in front and behind. Scaling and turning work about the origin and must come
    // before the move to y 23.
    for (const Ui::Color color : {CORAL, SUN, SKY})
        toy += Mesh::sphere(23.5, color).scaled({0.62, 0.96, 1}).turnedY(60 * stripe++).moved({0, 23, 0});
    return toy;
}

Mesh football() {
    // The patch spans 20 to 22.5 from the ball's centre and so stands half a unit out of its
    // surface. One faces front, and five more are tilted 60 degrees from it, 72 apart.
    const Mesh patch = Mesh::cylinder(7, 2.5, INK, 5).moved({0, 20, 0}).turnedX(90);
    Mesh patches = patch;
    for (int i = 0; i < 5; ++i)
        patches += patch.turnedX(60).turnedZ(72 * i);
    return head(WHITE) + patches.turnedX(-15).moved({0, 23, 0});
}

Mesh beer() {
    const Mesh handle = Mesh::extrude({{0, 0}, {13, 3}, {13, 25}, {0, 28}, {0, 22}, {7, 20}, {7, 8}, {0, 6}}, 6, CREAM);
    return Mesh::cylinder(15, 38, SUN) + handle.moved({14, 5, 0}) + spot(11, WHITE, {-7, 41, 2}) +
           spot(12, WHITE, {6, 42, 0}) + spot(8, WHITE, {1, 37, 10});
}

Mesh heels() {
    // The outline is one loop: from x -3 the sole climbs to 22, then comes down again as the heel
    // between 17 and 21.
    return Mesh::extrude({{-24, 0},
                          {-3, 0},
                          {12, 22},
                          {16, 22},
                          {17, 0},
                          {21, 0},
                          {24, 30},
                          {21, 46},
                          {10, 36},
                          {-4, 13},
                          {-14, 12}},
                         14, CORAL) +
           spot(5, SUN, {-12, 13, 5});
}

Mesh ironTower() {
    return Mesh::extrude({{-19, 0},
                          {-10, 0},
                          {-5, 10},
                          {5, 10},
                          {10, 0},
                          {19, 0},
                          {9, 20},
                          {4, 38},
                          {1.5, 62},
                          {-1.5, 62},
                          {-4, 38},
                          {-9, 20}},
                         9, WOOD) +
           Mesh::box({26, 4, 14}, SUN).moved({0, 17, 0}) + Mesh::box({15, 4, 12}, SUN).moved({0, 36, 0});
}

Mesh leaningTower() {
    // The core is 56 high and the four floors take 4 * (9 + 3) = 48, so its top 8 stand out above
    // them.
    Mesh toy = Mesh::cylinder(7, 56, CREAM, 10);
    for (int floor = 0; floor < 4; ++floor)
        toy += (Mesh::cylinder(11, 9, CREAM, 10) + Mesh::cylinder(13.5, 3, STEEL, 10).moved({0, 9, 0}))
                   .moved({0, 12.0 * floor, 0});
    // Leaning comes last, so that the floors are stacked along a straight axis first.
    return toy.turnedZ(-12);
}

Mesh skull() {
    Mesh toy = Mesh::sphere(20, CREAM).moved({0, 29, 0}) + Mesh::box({22, 16, 24}, CREAM).moved({0, 0, 4});
    for (const double x : {-4.0, 4.0})
        toy += Mesh::box({1.6, 8, 2}, INK).moved({x, 1, 16});
    return toy + eyes(8, 28, 14.5, 6.5) + spot(2.6, INK, {0, 19, 16.5});
}

Mesh devil() {
    // Raised by 18 before it is tilted, the horn swings about the ball's centre, and its root
    // stays below the surface at 22.
    const Mesh horn = Mesh::lathe({{6, 0}, {4, 9}, {0, 18}}, CREAM, 8).moved({0, 18, 0});
    return head(CORAL) + (horn.turnedZ(32) + horn.turnedZ(-32)).moved({0, 23, 0}) + eyes(8, 29, 18.5, 3.4) + grin();
}

Mesh smile() {
    // An eye's centre is about 21 from the ball's centre, so with radius 3.4 it bulges some 2.4
    // out of the head.
    return head(SUN) + eyes(8, 29, 18.5, 3.4) + grin();
}

Mesh palm() {
    // The fronds start at 44, just below the trunk's top at 46, so that they join it.
    const Mesh frond = Mesh::extrude({{0, 0}, {12, 1}, {25, -11}, {21, 4}, {10, 9}}, 9, LEAF).moved({0, 44, 0});
    Mesh toy = Mesh::lathe({{7, 0}, {5, 20}, {4, 46}}, WOOD, 8) + spot(4.5, WOOD, {4, 40, 5});
    for (int i = 0; i < 6; ++i)
        toy += frond.turnedY(60 * i);
    return toy;
}

Mesh chip() {
    Mesh toy = Mesh::cylinder(23, 8, CORAL) + Mesh::cylinder(12, 9, CREAM);
    for (int i = 0; i < 6; ++i)
        toy += Mesh::box({8, 9, 7}, WHITE).moved({0, 0, 19}).turnedY(60 * i);
    // The chip is built lying down, then tipped up and raised by its radius of 23 to stand on its
    // edge; -4 centres its thickness of 8.
    return toy.turnedX(90).moved({0, 23, -4});
}

Mesh horse() {
    const Mesh mane = Mesh::extrude({{12, 4}, {22, 6}, {21, 32}, {12, 50}, {3, 50}, {11, 30}}, 7, WOOD);
    return Mesh::extrude({{-13, 0}, {16, 0}, {15, 28}, {8, 46}, {2, 57}, {-3, 48}, {-23, 33}, {-20, 24}, {-5, 28}}, 13,
                         {240, 196, 140}) +
           mane + spot(2.8, INK, {-5, 40, 6});
}

} // namespace

Mesh Toys::pawn(const std::string& pawnID, Ui::Color seatColor) {
    static const std::map<std::string, Mesh (*)()> FIGURES{
        {"ball", ball},        {"beer", beer},         {"heels", heels}, {"football", football},
        {"eifell", ironTower}, {"pisa", leaningTower}, {"skull", skull}, {"devil", devil},
        {"smile", smile},      {"palm", palm},         {"chip", chip},   {"horse", horse},
    };
    // The free pawn is the plain one, yellow on any seat.
    static const std::map<std::string, Ui::Color> PLAIN{{"default_yellow", {255, 194, 51}}};
    if (const auto plainColor = PLAIN.find(pawnID); plainColor != PLAIN.end())
        return plain(plainColor->second).outlined(2.2, INK);
    const auto figure = FIGURES.find(pawnID);
    // An ID that names no figure still gives a usable pawn, the plain one in the seat's colour.
    if (figure == FIGURES.end())
        return plain(seatColor).outlined(2.2, INK);
    return (Mesh::cylinder(21, BASE_HEIGHT, seatColor) + figure->second().moved({0, BASE_HEIGHT, 0}))
        .outlined(1.8, INK);
}
