#pragma once

#include "board/view/BoardCamera.h"
#include "board/view/Dice.h"
#include "board/view/Pawns.h"
#include "board/view/Props.h"
#include "board/view/Tiles.h"

/// The board in 3D, or flat. It draws what it is told and decides nothing.
class BoardView final : public Ui::Component {
public:
    BoardView(Ui::Node node, const Ui::Node& drawnCard, const TableState& table);

    void setView(bool is3D);
    bool is3DView() const { return m_is3D; }

    void playLuckCard(const std::string& text) { flipCard("chance", text); }
    void playChestCard(const std::string& text) { flipCard("chest", text); }
    void putCardAway();

    /// In window pixels.
    Ui::Vec2 screenPointOfPlace(int place) const;
    /// Where the whole tile of the place is drawn in the window.
    Ui::Rect screenRectOfPlace(int place) const;
    Ui::Vec2 screenPointOfPawn(int playerID) const;

    struct Tap {
        std::optional<int> place;
        /// The players whose figures are near it, the nearest first.
        std::vector<int> pawns;
    };
    std::function<void(const Tap&)> onTap = [](const Tap&) {};

private:
    /// Refits the camera to the viewport, at every resize too (Varlo2DCamera, Varlo3DCamera).
    void updateGame();
    void update() override;
    void traceScreen();
    void tapped(Ui::Vec2 point) const;
    Ui::Vec2 viewportPointOfPawn(int playerID) const;
    Ui::Vec2 toCanvas(Ui::Vec3 point) const;
    Ui::Vec2 toWindow(Ui::Vec2 viewportPoint) const;
    void flipCard(const std::string& deck, const std::string& text);
    Ui::Routine showCard();

    const TableState& m_table;
    Ui::Node m_viewport = find("Viewport");
    Ui::Node m_drawnCard;
    ToyBox m_toys;
    bool m_is3D = true;
    double m_screenWidth = 0;
    BoardCamera m_camera{true, {1, 1}};
    Ui::RoutineHandle m_cardFlip;

public:
    Tiles tiles;
    Pawns pawns{m_toys, m_table};
    Dice dice{m_toys};
    Props props{m_toys, m_table};
};
