/*
 * Lays out the board's places as one or two rings and finds the place under a point. Each ring is
 * cut from the area in m_inside and leaves the area within it there, for the next ring or for
 * insideAt(). Axis does the arithmetic for one direction, and addRing() combines two of them into
 * rectangles.
 */
#include "board/view/BoardGeometry.h"

#include <algorithm>

using Ui::Rect;

namespace {

struct Span {
    double from = 0, length = 0;
};

// One axis of a ring: a corner, the tiles between, a corner.
struct Axis {
    Span whole;
    int tiles;
    double road, depth;

    bool isEdge(int index) const { return index == 0 || index == tiles + 1; }

    Span cell(int index) const {
        // With a road of 52 and a depth of 116 a corner takes 168; a length of 1236 then leaves 9
        // tiles of 100 each.
        const double corner = road + depth, step = (whole.length - 2 * corner) / tiles;
        if (isEdge(index))
            return {index == 0 ? whole.from : whole.from + whole.length - corner, corner};
        return {whole.from + corner + (index - 1) * step, step};
    }
    Span tile(int index) const {
        // The road runs along the outer side, so at the low end the tile starts after it and at
        // the high end before it.
        return isEdge(index) ? Span{cell(index).from + (index == 0 ? road : 0), depth} : cell(index);
    }
    Span roadside(int index) const { return {cell(index).from + (index == 0 ? 0 : depth), road}; }
};

Rect area(Span across, Span down) {
    return {across.from, down.from, across.length, down.length};
}

} // namespace

BoardGeometry::BoardGeometry(bool hasInnerRing) {
    // The outer ring has to come first, since the inner one is fitted into what it leaves.
    addRing(9, 52, {116, 96});
    if (hasInnerRing)
        addRing(5, 48, {104, 80});
}

// From the bottom right corner, clockwise.
void BoardGeometry::addRing(int tilesPerSide, double road, Ui::Vec2 depth) {
    const Axis x{{m_inside.x, m_inside.width}, tilesPerSide, road, depth.x};
    const Axis y{{m_inside.y, m_inside.height}, tilesPerSide, road, depth.y};
    int column = tilesPerSide + 1, row = tilesPerSide + 1;
    for (const auto& [right, down] : {std::pair(-1, 0), {0, -1}, {1, 0}, {0, 1}}) {
        // Each side takes its first corner and its tiles and leaves the next corner to the next
        // side: 40 places for 9 tiles a side, 24 for 5.
        for (int step = 0; step <= tilesPerSide; ++step, column += right, row += down) {
            const Rect standing =
                y.isEdge(row) ? area(x.tile(column), y.roadside(row)) : area(x.roadside(column), y.cell(row));
            m_places.push_back({area(x.cell(column), y.cell(row)), area(x.tile(column), y.tile(row)), standing});
        }
    }
    m_inside = {x.cell(1).from, y.cell(1).from, x.cell(1).length * tilesPerSide, y.cell(1).length * tilesPerSide};
}

// The index follows the order of addRing(), so the inner ring starts at 40. A point in the middle
// of the board has no place.
std::optional<int> BoardGeometry::placeAt(Ui::Vec2 point) const {
    const auto found = std::ranges::find_if(m_places, [&](const Place& place) { return place.cell.contains(point); });
    return found == m_places.end() ? std::nullopt : std::optional(static_cast<int>(found - m_places.begin()));
}

// Takes fractions of the innermost area: 0.5 and 0.5 give its centre.
Ui::Vec3 BoardGeometry::insideAt(double across, double down) const {
    return toWorld({m_inside.x + across * m_inside.width, m_inside.y + down * m_inside.height});
}
