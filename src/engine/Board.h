#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Varlo::Server {

/// Arithmetic on cells. Every board has the outer ring, cells 0 to 39; "DeepBoard" adds the inner ring, 40 to 63, and
/// its stations join the two.
struct Rings {
    static constexpr int OUTER_CELLS = 40;
    static constexpr int INNER_CELLS = 24;

    static bool isInner(int cell) { return cell >= OUTER_CELLS; }
    /// So many cells further along the same ring; backwards when negative.
    static int ahead(int cell, int steps);
    /// Cells walked forwards; 0 between different rings.
    static int getLandsDifference(int landFrom, int landTo, bool areSamePositionsARound);
    static int getDeepLandsDifference(int landFrom, int landTo);

    static bool isTrainIndex(int cell) { return isOuterTrainIndex(cell) || isInnerTrainIndex(cell); }
    static bool isOuterTrainIndex(int cell) { return castTrainIndexToInner(cell) != cell; }
    static bool isInnerTrainIndex(int cell) { return castTrainIndexToOuter(cell) != cell; }
    // These leave any cell but a joining station as it is.
    static int castTrainIndexToOuter(int cell);
    static int castTrainIndexToInner(int cell);
    static int translateTrainIndex(int cell);
};

/// What stands on each cell of a board: a property id, or the name of a special place.
class Board {
public:
    static const std::vector<Board>& maps();
    /// Null for an unknown name.
    static const Board* find(std::string_view name);

    const std::string& name() const { return m_name; }
    const std::vector<std::string>& layout() const { return m_layout; }
    int size() const { return static_cast<int>(m_layout.size()); }
    bool contains(int cell) const { return cell >= 0 && cell < size(); }
    bool isDeep() const { return size() > Rings::OUTER_CELLS; }

    /// Empty, after a trace line, for a cell that the board lacks.
    std::string_view getPropertyNameByIndex(int cell) const;
    /// The first cell of that name, -1 when there is none. An inner station gives its outer cell.
    int getPropertyIndexByName(std::string_view id) const;

    /// "train11" and the other inner stations stand for the outer ones; any other name is its own id.
    static std::string_view propertyID(std::string_view placeName);

private:
    Board(std::string name, std::vector<std::string> layout) : m_name(std::move(name)), m_layout(std::move(layout)) {}

    std::string m_name;
    std::vector<std::string> m_layout;
};

/// A property as peers name it: "land5".
std::string placeKey(int cell);

} // namespace Varlo::Server
