/*
 * Fits a camera to the board, converts between the coordinate systems around it, and turns taps
 * into a place and the pawns nearby. World points pass through m_camera to viewport points;
 * toCanvas then adds the viewport's offset, while toWindow scales them to window pixels. A tap
 * takes the opposite way, through unproject and toFace. The conversions rely on the camera that
 * updateGame last built, so it runs again whenever the viewport's size or the view changes. The
 * drawn card has its own routine, which is replaced when another card comes.
 */
#include "board/view/BoardView.h"

#include "board/view/Palette.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "platform/ui/Stage.h"

#include <cmath>

using Ui::Vec2;
using Ui::Vec3;

namespace {

// The camera sees a leaning figure from this far above its front.
constexpr double FIGURE_VIEW_ANGLE = 32;
// In viewport units, so a figure's reach for a finger does not depend on how far away the camera
// stands.
constexpr double PAWN_REACH = 44;
constexpr double CARD_READING_TIME = 3.4;

} // namespace

// Members are built in the order the header declares them, so m_toys must stay above tiles, pawns,
// dice and props, which are built from it.
BoardView::BoardView(Ui::Node node, const Ui::Node& drawnCard, const TableState& table)
    : Component(std::move(node)), m_table(table), m_drawnCard(drawnCard), m_toys(find("World"), table.board.isDeep()),
      tiles(find("BoardCanvas"), m_toys, table, this->node()) {
    const Ui::Node& view = this->node();
    Utils::trace("boardSetup: " + table.boardID() +
                 " canvasID: " + (table.boardID() == "ChristmasBoard" ? "regular" : table.boardID()));
    view.set("boardID", table.boardID());
    view.set("inside", m_toys.geometry.inside());
    view.set("nameSet", table.board.isDeep() ? "" : TableState::getNameType());
    view.set("smooth3D", Ui::Stage::current().hasGpu());
    m_toys.add(m_toys.world, "Rim", [&] { return Toys::boardSlab(view.get("rimColor").toColor()); });

    on(m_viewport, "widthChanged", [this] { updateGame(); });
    on(m_viewport, "heightChanged", [this] { updateGame(); });
    onArguments(m_viewport, "tapped", [this](const Ui::Value::List& arguments) { tapped(arguments[0].toVec2()); });
    // The handlers above answer later size changes; this call makes the first fit.
    updateGame();
    traceScreen();
}

void BoardView::update() {
    // traceScreen stores the new width, so one resize is traced once and not again at the next
    // update.
    if (const double width = Ui::Stage::current().windowSize().x; width != m_screenWidth) {
        Utils::trace("Game resized");
        traceScreen();
    }
}

void BoardView::setView(bool is3D) {
    m_is3D = is3D;
    updateGame();
}

void BoardView::updateGame() {
    m_camera = BoardCamera(m_is3D, {m_viewport.get("width").toDouble(), m_viewport.get("height").toDouble()});
    const Ui::Node camera = find("Main Camera");
    camera.set("position", m_camera.position());
    camera.set("eulerRotation", Vec3{-m_camera.pitch(), 0, 0});
    camera.set("fieldOfView", m_camera.fieldOfView());
    // A perspective camera needs a near plane in front of it: at a distance of 800 the subtraction
    // gives -200, and 1 is used instead.
    camera.set("clipNear", std::max(1.0, m_camera.distance() - 1000));
    camera.set("clipFar", m_camera.distance() + 1000);
    // A pitch of 50 gives a lean of 18; at a pitch of 32 the figures stand straight.
    m_toys.world.set("lean", m_camera.pitch() - FIGURE_VIEW_ANGLE);

    // The width is that of the upper edge, which a tilted camera draws narrower than the lower
    // one, so the rectangle does not stick out at the sides.
    const Vec2 topLeft = toCanvas(m_toys.geometry.insideAt(0, 0)), topRight = toCanvas(m_toys.geometry.insideAt(1, 0));
    const double bottom = toCanvas(m_toys.geometry.insideAt(0, 1)).y;
    node().set("ring", Ui::Rect{topLeft.x, topLeft.y, topRight.x - topLeft.x, bottom - topLeft.y});
}

// Support learns from these which shape of screen a report came from.
void BoardView::traceScreen() {
    const Vec2 window = Ui::Stage::current().windowSize();
    m_screenWidth = window.x;
    // The lower bound keeps a window of no height from dividing by zero.
    const double ratio = window.x / std::max(window.y, 1.0);
    Utils::trace("Res " + std::to_string(int(window.x)) + "x" + std::to_string(int(window.y)) + " aspect " +
                 std::to_string(ratio));
    // The ranges leave gaps: 1024x768 gives 1.333 and is named, while 1280x800 gives 1.6 and gets
    // no extra line.
    if (ratio > 1.32 && ratio < 1.34)
        Utils::trace("ASPECT 1.333.. (iPad)");
    else if (ratio > 1.48 && ratio < 1.55)
        Utils::trace("ASPECT 1.5 (iPhone 4)");
    else if (ratio > 1.65 && ratio < 1.68)
        Utils::trace("ASPECT 1.666..67 (S3 Mini, Nexus 4, ..)");
}

// There is no scaling here, so the result is in the units of the viewport's parent and not in
// window pixels.
Vec2 BoardView::toCanvas(Vec3 point) const {
    const Vec2 seen = m_camera.project(point);
    return {m_viewport.get("x").toDouble() + seen.x, m_viewport.get("y").toDouble() + seen.y};
}

Vec2 BoardView::toWindow(Vec2 viewportPoint) const {
    const Ui::Rect area = m_viewport.screenRect();
    // One scale serves both axes. A viewport 1000 units wide that is drawn 500 pixels wide gives
    // 0.5, so x 200 lands 100 pixels from its left edge. The viewport's own width must not be
    // zero.
    const double scale = area.width / m_viewport.get("width").toDouble();
    return {area.x + viewportPoint.x * scale, area.y + viewportPoint.y * scale};
}

// The place must exist, as the geometry's checked lookup throws for any other.
Vec2 BoardView::screenPointOfPlace(int place) const {
    return toWindow(m_camera.project(BoardGeometry::toWorld(m_toys.geometry[place].tile.center())));
}

Ui::Rect BoardView::screenRectOfPlace(int place) const {
    const Ui::Rect tile = m_toys.geometry[place].tile;
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    // Perspective turns the tile into a trapezium, so two opposite corners would not do; the
    // result is the box around all four.
    for (const Vec2 corner : {Vec2{tile.x, tile.y}, Vec2{tile.x + tile.width, tile.y},
                              Vec2{tile.x, tile.y + tile.height}, Vec2{tile.x + tile.width, tile.y + tile.height}}) {
        const Vec2 drawn = toWindow(m_camera.project(BoardGeometry::toWorld(corner)));
        left = std::min(left, drawn.x), right = std::max(right, drawn.x);
        top = std::min(top, drawn.y), bottom = std::max(bottom, drawn.y);
    }
    return {left, top, right - left, bottom - top};
}

// Aims 20 above the point where the figure stands, at its body instead of its foot. A player
// without a figure gets a point near the middle of the board.
Vec2 BoardView::viewportPointOfPawn(int playerID) const {
    return m_camera.project(pawns.positionOf(playerID).value_or(Vec3()) + Vec3{0, 20, -4});
}

Vec2 BoardView::screenPointOfPawn(int playerID) const {
    return toWindow(viewportPointOfPawn(playerID));
}

void BoardView::tapped(Vec2 point) const {
    Utils::trace("[INFO] pointer down on the board");
    const auto distanceOf = [&](int playerID) {
        const Vec2 figure = viewportPointOfPawn(playerID);
        return std::hypot(figure.x - point.x, figure.y - point.y);
    };
    Tap tap{.place = m_toys.geometry.placeAt(BoardGeometry::toFace(m_camera.unproject(point)))};
    for (const auto& player : m_table.players) {
        if (distanceOf(player->playerID) < PAWN_REACH)
            tap.pawns.push_back(player->playerID);
    }
    // The distance serves as the sort key, so of two pawns 30 and 12 away the second comes first.
    std::ranges::sort(tap.pawns, {}, distanceOf);
    onTap(tap);
}

void BoardView::flipCard(const std::string& deck, const std::string& text) {
    // Any deck other than "chance" is handled as the chest.
    const bool isChance = deck == "chance";
    Utils::trace(isChance ? "#playLuckCard" : "#playChestCard");
    m_drawnCard.set("deck", toCanvas(m_toys.geometry.insideAt(isChance ? 0.12 : 0.88, 0.5)));
    m_drawnCard.set("front", toCanvas(m_toys.geometry.insideAt(0.5, 0.45)));
    m_drawnCard.set("tone", isChance ? Palette::PLUM : Ui::Color{238, 116, 32});
    m_drawnCard.set("title", Texts::get(deck));
    m_drawnCard.setPicture("Images/places/" + deck);
    m_drawnCard.setText(text);
    // An earlier card's routine would otherwise run on and hide this one when its own time was up.
    m_cardFlip.stop();
    m_cardFlip = startRoutine(showCard());
}

Ui::Routine BoardView::showCard() {
    // A flip that was stopped may have left progress halfway, so it starts from 0 before the card
    // is seen. The whole showing takes 0.6 + 3.4 + 0.35 = 4.35 seconds.
    m_drawnCard.set("progress", 0);
    m_drawnCard.show();
    co_await Ui::tweenTo(m_drawnCard, "progress", 1, 0.6, Ui::Ease::InOutSine);
    co_await Ui::wait(CARD_READING_TIME);
    co_await Ui::tweenTo(m_drawnCard, "progress", 0, 0.35, Ui::Ease::InQuad);
    m_drawnCard.hide();
}

void BoardView::putCardAway() {
    m_cardFlip.stop();
    m_drawnCard.hide();
}
