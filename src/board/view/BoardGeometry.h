#pragma once

#include "platform/ui/Geometry.h"

#include <optional>
#include <vector>

/// Where everything lies on the board. Each ring is a row of tiles with a road around it, on which the pawns walk, so
/// that they never stand on a name. The face has its origin at the top left; the world has it in the middle, Y up.
class BoardGeometry {
public:
    static constexpr double WIDTH = 1182;
    static constexpr double HEIGHT = 998;
    static constexpr double THICKNESS = 26;

    struct Place {
        /// The tile with its piece of road.
        Ui::Rect cell;
        Ui::Rect tile;
        Ui::Rect road;
    };

    explicit BoardGeometry(bool hasInnerRing);

    int size() const { return static_cast<int>(m_places.size()); }
    bool contains(int place) const { return place >= 0 && place < size(); }
    const Place& operator[](int place) const { return m_places.at(place); }
    /// What the innermost ring encloses.
    const Ui::Rect& inside() const { return m_inside; }
    std::optional<int> placeAt(Ui::Vec2 point) const;

    static Ui::Vec3 toWorld(Ui::Vec2 point) { return {point.x - WIDTH / 2, 0, point.y - HEIGHT / 2}; }
    static Ui::Vec2 toFace(Ui::Vec3 point) { return {point.x + WIDTH / 2, point.z + HEIGHT / 2}; }
    /// A spot in the middle of the board, in fractions of its width and height.
    Ui::Vec3 insideAt(double across, double down) const;

private:
    void addRing(int tilesPerSide, double road, Ui::Vec2 depth);

    std::vector<Place> m_places;
    Ui::Rect m_inside{0, 0, WIDTH, HEIGHT};
};
