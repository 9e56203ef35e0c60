/*
 * Shows and moves the board's other toys: the jail cell, the parking sign, the marks on places,
 * the trap and bed, and short effects. The lasting ones are built hidden in the constructor, then
 * placed and shown when called for. The tornado and coins are made for each use, and their
 * routines destroy them. jailDown and m_trapClosed hold the state last asked for, so that a
 * repeated command does not restart the motion.
 */
#include "board/view/Props.h"

#include "board/view/Palette.h"
#include "engine/Constants.h"
#include "foundation/SoundUtils.h"
#include "foundation/core/Utils.h"

#include <cmath>

using Ui::Ease;
using Ui::Vec3;

namespace {

// The height above the yard from which the cell drops and to which it returns.
constexpr double JAIL_RAISED = 420;
constexpr double JAIL_VOLUME = 0.5;
constexpr double JAWS_SHUT = 72;
constexpr int COINS = 9;

void play(const char* sound, double volume = -1) {
    SoundUtils::instance().playSound(sound, volume);
}

} // namespace

Props::Props(ToyBox& toys, const TableState& table) : Component(toys.world), m_toys(toys), m_table(table) {
    const Ui::Rect yard = toys.geometry[Varlo::Server::JAIL_CELL].road;
    jail = hidden(
        "Jail",
        [&] {
            return Toys::jailCell({yard.width, yard.height - 4});
        },
        "Building");
    jail.set("position", BoardGeometry::toWorld(yard.center()) + Vec3{0, JAIL_RAISED, 0});
    tabela = hidden("Tabela", Toys::signpost, "ParkingSign");
    const Ui::Rect parking = toys.geometry[Varlo::Server::PARKING_CELL].tile;
    tabela.set("position", BoardGeometry::toWorld({parking.center().x, parking.y + 62}));
    olympics = hidden("OlympicsTabela", Toys::torch, "LeaningToy");
    lighting = hidden("Lighting", Toys::lightning, "LeaningToy");
    bed = hidden("Bed1", Toys::bed, "Building");
    trap = hidden("Trap", Toys::trapPlate, "Toy");
    // The second jaw is the first one turned about the vertical, so the two need opposite angles
    // to close. As children of the trap they move and hide with it.
    m_jaws = {toys.add(trap, "Hinge1", Toys::trapJaw),
              toys.add(trap, "Hinge2", [] { return Toys::trapJaw().turnedY(180); })};

    // The fractions 0.12 and 0.88 also appear in BoardView::flipCard, where the drawn card starts
    // from its deck; they must be changed together.
    for (const auto& [name, color, across] :
         {std::tuple("chance", Palette::PLUM, 0.12), {"chest", Palette::TANGERINE, 0.88}}) {
        const Ui::Node deck = toys.add(
            node(), name, [color = color] { return Toys::deck(color); }, "Deck");
        deck.set("position", toys.geometry.insideAt(across, 0.5));
        deck.set("picture", std::string("Images/places/") + name);
    }
}

Ui::Node Props::hidden(const char* name, const std::function<Ui::Mesh()>& shape, const char* layout) {
    const Ui::Node prop = m_toys.add(node(), name, shape, layout);
    prop.hide();
    return prop;
}

void Props::playJailCellDown() {
    // The exchange sets the flag and yields its old value, so a second call in a row ends here
    // without a sound.
    if (std::exchange(jailDown, true))
        return;
    play(SoundUtils::JAIL_DOWN, JAIL_VOLUME);
    jail.show();
    // A lift still under way would hide the cell at its end, even after it had come down again.
    m_jailMotion.stop();
    m_jailMotion = startRoutine(Ui::tweenTo(jail, "y", 6, 1, Ease::OutBounce));
}

void Props::playJailCellUp() {
    if (!std::exchange(jailDown, false))
        return;
    play(SoundUtils::JAIL_UP, JAIL_VOLUME);
    m_jailMotion.stop();
    m_jailMotion = startRoutine(liftJailCell());
}

Ui::Routine Props::liftJailCell() {
    // The cell is hidden only once it is up, so its rise can be seen.
    co_await Ui::tweenTo(jail, "y", JAIL_RAISED, 0.6, Ease::InQuart);
    jail.hide();
}

void Props::setParkingMoney(int parkingMoney) {
    // A negative amount leaves the sign as it was.
    if (parkingMoney < 0)
        return;
    // Must be asked before setShown below. From 0 to 200 the sign grows into view; from 200 to 300
    // only its text changes.
    if (parkingMoney > 0 && !tabela.isShown()) {
        tabela.set("size", 0.01);
        startRoutine(Ui::tweenTo(tabela, "size", 0.85, 1, Ease::OutBack));
    }
    tabela.setShown(parkingMoney > 0);
    tabela.setText("$" + std::to_string(parkingMoney));
}

// Marks stand on the road, to one side, where they hide neither the name nor a visitor.
bool Props::putOn(const Ui::Node& prop, int landID, const char* sound, double across) {
    // An invalid place leaves the prop where it was, without a sound.
    if (!m_table.checkPlace(landID))
        return false;
    const Ui::Rect road = m_toys.geometry[landID].road;
    // `across` is a fraction of the road's longer side, counted from its middle: on a road 100
    // wide and less high, -0.3 puts the mark 30 to the left. The olympics and lighting marks use
    // opposite signs, so both fit on one place.
    const Vec3 aside = road.width > road.height ? Vec3{across * road.width, 0, 0} : Vec3{0, 0, across * road.height};
    prop.set("position", BoardGeometry::toWorld(road.center()) + aside);
    prop.set("size", 0.01);
    prop.show();
    startRoutine(Ui::tweenTo(prop, "size", 1, 0.4, Ease::OutBack));
    play(sound);
    return true;
}

void Props::setOlympics(int landID) {
    // Starting from 0 lets a repeated call spin again; three whole turns end facing as they began.
    olympics.set("spin", 0);
    if (putOn(olympics, landID, SoundUtils::OLYMPICS, -0.3))
        startRoutine(Ui::tweenTo(olympics, "spin", 3 * 360, 2, Ease::OutCubic));
}

void Props::setLighting(int landID) {
    putOn(lighting, landID, SoundUtils::LIGHTING, 0.3);
}

void Props::setTrapBed(int landID, bool isTrap) {
    Utils::trace("Setting trap/bed. IsTrap:" + Utils::boolText(isTrap));
    if (isTrap) {
        // A trap that was just sprung may still be waiting in removeTrap, whose end would hide the
        // newly set one.
        m_trapMotion.stop();
        // A swing from 0 to 0 merely lays both jaws open.
        m_trapMotion = startRoutine(swingJaws(0, 0));
        m_trapClosed = false;
    }
    putOn(isTrap ? trap : bed, landID, isTrap ? SoundUtils::TRAP_SET : SoundUtils::BED_SET, 0);
}

Ui::Routine Props::swingJaws(double from, double to) {
    return Ui::tween(0.25, Ease::Linear, [=, this](double t) {
        // Halfway from 0 to 72 the jaws stand at 36 and -36.
        m_jaws[0].set("eulerRotation", Vec3{0, 0, from + (to - from) * t});
        m_jaws[1].set("eulerRotation", Vec3{0, 0, -from - (to - from) * t});
    });
}

void Props::clearTrapBed(bool isTrap) const {
    Utils::trace("Clearing trap/bed. IsTrap: " + Utils::boolText(isTrap));
    (isTrap ? trap : bed).hide();
}

void Props::closeTrapBed(bool isTrap) {
    Utils::trace("Closing trap/bed. IsTrap: " + Utils::boolText(isTrap));
    play(isTrap ? SoundUtils::TRAP_CLOSE : SoundUtils::BED_SET);
    // The sound plays each time, but the jaws swing only if they were open; the bed has nothing to
    // close.
    if (isTrap && !std::exchange(m_trapClosed, true))
        m_trapMotion = startRoutine(swingJaws(0, JAWS_SHUT));
}

void Props::openRemoveTrap() {
    play(SoundUtils::TRAP_OPEN);
    if (std::exchange(m_trapClosed, false))
        m_trapMotion = startRoutine(removeTrap());
}

Ui::Routine Props::removeTrap() {
    co_await swingJaws(JAWS_SHUT, 0);
    // The open trap stays in view for a moment, so it is gone about a second after the call.
    co_await Ui::wait(0.75);
    trap.hide();
}

void Props::playTornado(int landID) {
    if (!m_table.checkPlace(landID))
        return;
    // Each call makes its own funnel, so several can whirl at once.
    const Ui::Node funnel = m_toys.add(node(), "TornadoParticle", Toys::tornado, "LeaningToy");
    funnel.set("position", BoardGeometry::toWorld(m_toys.geometry[landID].tile.center()));
    startRoutine(whirl(funnel));
}

Ui::Routine Props::whirl(Ui::Node funnel) {
    const auto step = [funnel](double t) {
        funnel.set("spin", 2400 * t);
        // Grows to full size in the first sixth of the time and shrinks in the last. The lower
        // bound keeps the size above zero at both ends.
        funnel.set("size", std::clamp(6 * std::min(t, 1 - t), 0.01, 1.0));
    };
    co_await Ui::tween(2.5, Ease::Linear, step);
    funnel.destroy();
}

void Props::playParticle(Vec3 pawnPosition) {
    play(SoundUtils::COIN_DROP);
    // Steps of 2.4 radians, about 137 degrees, scatter the coins around the pawn without two
    // taking the same direction.
    for (int coin = 0; coin < COINS; ++coin)
        startRoutine(toss(m_toys.add(node(), "CashParticle", Toys::coin), pawnPosition, coin * 2.4));
}

Ui::Routine Props::toss(Ui::Node coin, Vec3 from, double direction) {
    const Vec3 flight{80 * std::cos(direction), 0, 60 * std::sin(direction)};
    const auto step = [=](double t) {
        // The coin starts 30 above the given point, is 15 + 150 = 165 above it halfway, and ends
        // level with it.
        coin.set("position", from + flight * t + Vec3{0, 30 * (1 - t) + 600 * t * (1 - t), 0});
        coin.set("eulerRotation", Vec3{700 * t, direction * 60, 0});
    };
    // Later coins fly longer, from 0.9 seconds for the first to 0.9 + 19.2 / 40 = 1.38 for the
    // ninth, so they do not land together.
    co_await Ui::tween(0.9 + direction / 40, Ease::Linear, step);
    coin.destroy();
}
