#pragma once

#include "platform/ui/Geometry.h"

/// A camera that shows the whole board as large as a viewport of any shape allows.
/// It fits both the flat camera (Varlo2DCamera) and the 3D one (Varlo3DCamera), so no screen shape needs a table.
class BoardCamera {
public:
    /// The flat view looks straight down through a long lens.
    BoardCamera(bool is3D, Ui::Vec2 viewport);

    /// Degrees below the horizon, and degrees from the top of the viewport to its bottom.
    double pitch() const { return m_pitch; }
    double fieldOfView() const { return m_fieldOfView; }
    double distance() const { return m_distance; }
    Ui::Vec3 position() const;

    Ui::Vec2 project(Ui::Vec3 point) const;
    /// The point of the board's plane that is seen there.
    Ui::Vec3 unproject(Ui::Vec2 point) const;

private:
    Ui::Rect boardBounds() const;
    Ui::Vec3 forward() const;
    Ui::Vec3 up() const;
    double focalLength() const;

    double m_pitch;
    double m_fieldOfView;
    Ui::Vec2 m_viewport;
    double m_distance = 20000;
    Ui::Vec3 m_target;
};
