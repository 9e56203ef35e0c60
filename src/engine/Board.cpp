/*
 * Does the ring arithmetic for cells and looks up boards and places by name. To step along the
 * inner ring, a cell is shifted down to start at 0, wrapped by the ring's size and shifted back,
 * while a table of joined stations links the two rings.
 */
#include "engine/Board.h"

#include "engine/Trace.h"

#include <algorithm>

namespace Varlo::Server {

namespace {

struct Junction {
    int outer;
    int inner;
};
constexpr Junction JUNCTIONS[] = {{5, 43}, {15, 49}, {25, 55}, {35, 61}};

// In C++ % keeps the sign of a negative left operand, hence the second pass: wrap(-3, 40) is (-3 +
// 40) % 40 = 37.
int wrap(int position, int ringSize) {
    return (position % ringSize + ringSize) % ringSize;
}

} // namespace

int Rings::ahead(int cell, int steps) {
    // Three steps on from 62 are 22 + 3 = 25, which wraps to 1 and gives cell 41.
    return isInner(cell) ? OUTER_CELLS + wrap(cell - OUTER_CELLS + steps, INNER_CELLS)
                         : wrap(cell + steps, OUTER_CELLS);
}

int Rings::getLandsDifference(int landFrom, int landTo, bool areSamePositionsARound) {
    if (landFrom == landTo)
        return areSamePositionsARound ? OUTER_CELLS : 0;
    if (isInner(landFrom) != isInner(landTo))
        return 0;
    // From 38 to 3 the difference is -35, which wraps to 5 cells forwards.
    return wrap(landTo - landFrom, isInner(landFrom) ? INNER_CELLS : OUTER_CELLS);
}

int Rings::getDeepLandsDifference(int landFrom, int landTo) {
    if (!isInner(landFrom))
        trace("[ERROR] DEEP LANDS DIFFERENCE ISNT DEEP: ", landFrom, " | ", landTo);
    return landTo - landFrom + (landTo < landFrom ? INNER_CELLS : 0);
}

int Rings::castTrainIndexToOuter(int cell) {
    const auto* junction = std::ranges::find(JUNCTIONS, cell, &Junction::inner);
    return junction == std::end(JUNCTIONS) ? cell : junction->outer;
}

int Rings::castTrainIndexToInner(int cell) {
    const auto* junction = std::ranges::find(JUNCTIONS, cell, &Junction::outer);
    return junction == std::end(JUNCTIONS) ? cell : junction->inner;
}

int Rings::translateTrainIndex(int cell) {
    return isInner(cell) ? castTrainIndexToOuter(cell) : castTrainIndexToInner(cell);
}

const Board* Board::find(std::string_view name) {
    const auto board = std::ranges::find(maps(), name, &Board::name);
    return board == maps().end() ? nullptr : &*board;
}

std::string_view Board::getPropertyNameByIndex(int cell) const {
    if (contains(cell))
        return m_layout[cell];
    trace("[ERROR] getPropertyNameByIndex returns null for index: ", cell);
    return "";
}

int Board::getPropertyIndexByName(std::string_view id) const {
    const auto cell = std::ranges::find(m_layout, propertyID(id));
    return cell == m_layout.end() ? -1 : static_cast<int>(cell - m_layout.begin());
}

std::string_view Board::propertyID(std::string_view placeName) {
    constexpr std::string_view INNER_STATIONS[] = {"train11", "train22", "train33", "train44"};
    // The view is only shortened, "train11" to "train1", so the result still points at the
    // caller's characters and is valid no longer than they are.
    if (std::ranges::find(INNER_STATIONS, placeName) != std::end(INNER_STATIONS))
        placeName.remove_suffix(1);
    return placeName;
}

std::string placeKey(int cell) {
    return "land" + std::to_string(cell);
}

} // namespace Varlo::Server
