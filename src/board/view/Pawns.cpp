/*
 * Walks the pawns along the road and spreads out those that share a place. standOn records where a
 * pawn stands and rearranges both the place it left and the one it reached. The place is empty
 * during a walk, so arrange leaves a walking pawn alone. Each pawn has a walk and a motion
 * routine; both write the figure's position and size, so a walk stops the motion first. onJailTrip
 * and onArrival report a walk's stages.
 */
#include "board/view/Pawns.h"

#include "engine/Constants.h"
#include "foundation/SoundUtils.h"
#include "foundation/core/Utils.h"

using Varlo::Server::JAIL_CELL;
using Varlo::Server::Rings;

namespace {

constexpr double SLOW_STEP = 0.22;
constexpr double FAST_STEP = 0.15;
constexpr double RING_HOP_TIME = 0.3;
constexpr double MAKING_ROOM_TIME = 0.15;
constexpr double HOP_HEIGHT = 38;

// A station is walked to on the pawn's own ring; the hop to the other comes last.
int onSameRing(int currentIndex, int place) {
    // Gives the station's index on the ring the pawn is on, so that the walk can be counted
    // without changing rings.
    return Rings::isInner(currentIndex) ? Rings::castTrainIndexToInner(place) : Rings::castTrainIndexToOuter(place);
}

} // namespace

Pawns::Pawns(ToyBox& toys, const TableState& table) : Component(toys.world), m_toys(toys), m_table(table) {}

void Pawns::add(const Varlo::Model::PlayerVO& player) {
    Pawn& pawn = playerPawns[player.playerID];
    // Adding a known player again replaces the figure. Its routines hold the old node, so they are
    // stopped before it is destroyed.
    pawn.motion.stop();
    pawn.walk.stop();
    pawn.figure.destroy();
    const auto shape = [&] { return Toys::pawn(player.pawnID, TableState::seatColor(player)); };
    pawn.figure = m_toys.add(node(), "Pawn " + player.colorID + player.pawnID, shape, "Pawn");
    pawn.halo = m_toys.add(pawn.figure, "Halo", Toys::halo);
    pawn.halo.hide();
    pawn.isHorse = player.pawnID == "horse";
    // An invalid place falls back to 0, since the geometry's lookup would throw.
    const int place = m_table.checkPlace(player.placeIndex) ? player.placeIndex : 0;
    pawn.figure.set("position", middleOf(place));
    standOn(pawn, place);
}

Ui::Vec3 Pawns::middleOf(int place) const {
    return BoardGeometry::toWorld(m_toys.geometry[place].road.center());
}

void Pawns::standOn(Pawn& pawn, std::optional<int> place) {
    // The list is filled from left to right: the exchange stores the new place and yields the old
    // one. By the time arrange runs, the pawn no longer counts at the old place, and those left
    // there close up.
    for (const auto changed : {std::exchange(pawn.place, place), place}) {
        if (changed)
            arrange(*changed);
    }
}

// Along the road, in two rows and smaller when there are many.
void Pawns::arrange(int place) {
    std::vector<Pawn*> standing;
    for (auto& [playerID, pawn] : playerPawns) {
        if (pawn.place == place)
            standing.push_back(&pawn);
    }
    const int count = static_cast<int>(standing.size());
    // Five pawns give two rows and (5 + 2 - 1) / 2 = 3 columns, rounded down.
    const int rows = count > 2 ? 2 : 1, columns = (count + rows - 1) / rows;
    const double size = count <= 1 ? 1 : count == 2 ? 0.88 : count <= 4 ? 0.66 : 0.54;
    const Ui::Rect road = m_toys.geometry[place].road;
    for (int i = 0; i < count; ++i) {
        // Pawns fill a column before the next one starts. Of five, the first two stand at 0.32 / 3
        // = 0.11 and 0.68 / 3 = 0.23 along the road, a quarter and three quarters across it.
        const int column = i / rows, row = i % rows;
        // The rows are staggered, so that no figure stands right behind another.
        const double along = (column + 0.5 + (rows == 2 ? (row - 0.5) * 0.36 : 0)) / columns,
                     across = (row + 0.5) / rows;
        const bool lengthwise = road.width > road.height;
        const Ui::Vec2 spot{road.x + road.width * (lengthwise ? along : across),
                            road.y + road.height * (lengthwise ? across : along)};
        // The new hop starts from wherever the figure is now, so cutting the old one short causes
        // no jump.
        standing[i]->motion.stop();
        standing[i]->motion =
            startRoutine(hop(standing[i]->figure, BoardGeometry::toWorld(spot), size, 0, MAKING_ROOM_TIME));
    }
}

Ui::Routine Pawns::hop(Ui::Node figure, Ui::Vec3 target, double size, double lift, double seconds) {
    // Read at the call, before the tween starts to change them.
    const Ui::Vec3 from = figure.get("position").toVec3();
    const double fromSize = figure.get("size").toDouble();
    return Ui::tween(seconds, Ui::Ease::Linear, [=](double t) {
        // The arc is a parabola with its peak halfway, where 4 * 0.5 * 0.5 = 1 gives the full
        // lift. A lift of 0 slides the figure along the ground.
        figure.set("position", from * (1 - t) + target * t + Ui::Vec3{0, 4 * lift * t * (1 - t), 0});
        figure.set("size", fromSize * (1 - t) + size * t);
    });
}

void Pawns::PawnMovement(const Varlo::Model::PlayerVO& player, const Walk& walk) {
    const auto found = playerPawns.find(player.playerID);
    // A walk refused here makes no call of onArrival.
    if (found == playerPawns.end() || !m_table.checkPlace(player.placeIndex) || !m_table.checkPlace(walk.moveToIndex))
        return;
    Pawn& pawn = found->second;
    pawn.walk.stop();
    pawn.walk = startRoutine(walkRoutine(player.playerID, player.placeIndex, walk));
}

bool Pawns::isFast(int currentIndex, const Walk& walk) const {
    const int target = onSameRing(currentIndex, walk.moveToIndex);
    // Going back is fast only on the way to jail. Going forward, the count must exceed the limit:
    // if that were 12, 12 steps would be slow and 13 fast.
    return walk.isBackward ? target == JAIL_CELL
                           : Rings::getLandsDifference(currentIndex, target, false) > m_table.model.SPEED_MOVE_AFTER_X;
}

// The walk is taken by value, because the routine goes on after the caller's object may be gone.
Ui::Routine Pawns::walkRoutine(int playerID, int currentIndex, Walk walk) {
    if (walk.delaySecs > 0)
        co_await Ui::wait(walk.delaySecs);
    // This reference must last through the waits below. Adding players does not move the entries
    // of a std::map; in a vector it could.
    Pawn& pawn = playerPawns.at(playerID);
    pawn.motion.stop();
    standOn(pawn, std::nullopt);
    if (walk.isJail && walk.moveToIndex == JAIL_CELL) {
        SoundUtils::instance().playSound(SoundUtils::SIRENE);
        onJailTrip(playerID);
    }

    const int target = onSameRing(currentIndex, walk.moveToIndex);
    const bool fast = isFast(currentIndex, walk);
    Utils::trace("[INFO] PawnMovement NUM SQUARES " +
                 std::to_string(Rings::getLandsDifference(currentIndex, target, false)));
    // By the clock, so that slow frames do not make the pawn late for what happens where it lands.
    double due = Ui::frameTime();
    // On one ring the pawn goes place by place. With a station on the other ring it walks to the
    // partner and then hops across. Any other place on the other ring differs in ring from the
    // start, so the first step jumps straight there.
    for (int place = currentIndex; place != walk.moveToIndex;) {
        const bool toPartnerStation = place == target;
        const bool changesRing = toPartnerStation || Rings::isInner(place) != Rings::isInner(target);
        place = changesRing ? walk.moveToIndex : Rings::ahead(place, walk.isBackward ? -1 : 1);
        // A station's partner is one step away; any other place on the other ring is a longer jump.
        due += changesRing && !toPartnerStation ? RING_HOP_TIME : fast ? FAST_STEP : SLOW_STEP;
        if (!fast)
            SoundUtils::instance().playSound(changesRing && pawn.isHorse ? SoundUtils::HORSE_MOVE : SoundUtils::MOVE);
        // The hop gets only the time left: if the last slow step ended 0.03 late, this one takes
        // 0.19 seconds instead of 0.22. Size 1 undoes any shrinking from a crowded place.
        Ui::Routine step = hop(pawn.figure, middleOf(place), 1, fast && !changesRing ? HOP_HEIGHT / 4 : HOP_HEIGHT,
                               due - Ui::frameTime());
        co_await step;
    }
    // Comes before onArrival, so that a listener asking placeOf already gets the new place.
    standOn(pawn, walk.moveToIndex);
    onArrival(walk);
}

void Pawns::Bankrupt(int playerID) {
    if (playerPawns.contains(playerID))
        startRoutine(sink(playerID));
}

Ui::Routine Pawns::sink(int playerID) {
    co_await Ui::wait(2);
    Pawn& pawn = playerPawns.at(playerID);
    pawn.motion.stop();
    // The pawn keeps its entry but no place, so the others close up while it shrinks.
    standOn(pawn, std::nullopt);
    co_await Ui::tweenTo(pawn.figure, "size", 0.01, 2.2, Ui::Ease::InElastic);
    pawn.figure.hide();
}

void Pawns::highlight(const std::vector<int>& playerIDs) {
    // Every halo is set either way, so an empty list clears them all.
    for (const auto& [playerID, pawn] : playerPawns)
        pawn.halo.setShown(std::ranges::find(playerIDs, playerID) != playerIDs.end());
}

void Pawns::setShield(int playerID, bool raised) {
    if (const auto found = playerPawns.find(playerID); found != playerPawns.end())
        found->second.figure.set("shielded", raised);
}

std::optional<Ui::Vec3> Pawns::positionOf(int playerID) const {
    const auto found = playerPawns.find(playerID);
    return found == playerPawns.end() ? std::nullopt : std::optional(found->second.figure.get("position").toVec3());
}

// An unknown player and one who is walking both give nothing.
std::optional<int> Pawns::placeOf(int playerID) const {
    const auto found = playerPawns.find(playerID);
    return found == playerPawns.end() ? std::nullopt : found->second.place;
}
