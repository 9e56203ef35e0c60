/*
 * Carries the special fields of the board: the wheel, the shooting, the tornado, the olympics, the
 * lighting, and the trap or bed. For the last four, an Incoming message lists the places to choose
 * from, a request sends back one landID, and another Incoming message reports the place that was
 * hit or marked. The wheel and the shooting have a message without data as the prompt, and report
 * a result instead of a place.
 */
#pragma once

#include "protocol/Message.h"

namespace FireSocket::Packets {

struct WheelRequest : OutPacketMessage {
    static constexpr char name[] = "wheel";

    WheelRequest() = default;
    explicit WheelRequest(int percents) : percents(percents) {}

    /// The power of the spin.
    int percents = 0;

    WIRE_FIELDS(percents)
};

struct ShootRequest : OutPacketMessage {
    static constexpr char name[] = "shoot";

    ShootRequest() = default;
    // The chambers are text because the leading zeros count: "000011" is six chambers with two
    // loaded, while the number 11 would lose four of them. The length is not checked here.
    ShootRequest(bool isShoot, std::string numBullets) : isShoot(isShoot), numBullets(std::move(numBullets)) {}

    bool isShoot = false;
    /// Six chambers, "1" for a loaded one.
    Text numBullets;

    WIRE_FIELDS(isShoot, numBullets)
};

// The answer to TornadoPlease; landID is meant to be one of the places in its list, though nothing
// here compares them.
struct HitRequestCmd : OutPacketMessage {
    static constexpr char name[] = "hit";

    HitRequestCmd() = default;
    explicit HitRequestCmd(int landID) : landID(landID) {}

    int landID = 0;

    WIRE_FIELDS(landID)
};

struct OlympicsRequestCmd : OutPacketMessage {
    static constexpr char name[] = "olympics_request";

    OlympicsRequestCmd() = default;
    explicit OlympicsRequestCmd(int landID) : landID(landID) {}

    int landID = 0;

    WIRE_FIELDS(landID)
};

struct LightingRequestCmd : OutPacketMessage {
    static constexpr char name[] = "lighting_request";

    LightingRequestCmd() = default;
    explicit LightingRequestCmd(int landID) : landID(landID) {}

    int landID = 0;

    WIRE_FIELDS(landID)
};

struct TrapBedRequestCmd : OutPacketMessage {
    static constexpr char name[] = "trap_bed_request";

    TrapBedRequestCmd() = default;
    // The isTrap flag separates the trap (true) from the bed (false), and the same flag runs
    // through TrapBedSelectCmd, TrapBedCmd and ActivateTrapBedCmd.
    TrapBedRequestCmd(int landID, bool isTrap) : landID(landID), isTrap(isTrap) {}

    int landID = 0;
    bool isTrap = false;

    WIRE_FIELDS(landID, isTrap)
};

inline namespace Incoming {

struct WheelPleaseCmd : Message {};

struct WheelResponseCmd : Message {};

struct PlayerWheeled : Message {
    PlayerWheeled() = default;
    // There are 16 sectors, so 15 is the last valid index and 16 is already past the end. The
    // constructor stores the value as given.
    PlayerWheeled(int index, int percentage) : index(index), percentage(percentage) {}

    /// The sector where the wheel stops, 0 to 15.
    int index = 0;
    int percentage = 0;

    WIRE_FIELDS(index, percentage)
};

struct ShootPleaseCmd : Message {};

struct ShootResponseCmd : Message {};

struct PlayerShooted : Message {
    PlayerShooted() = default;
    PlayerShooted(bool isAlive, std::string numBullets) : isAlive(isAlive), numBullets(std::move(numBullets)) {}

    // A default message describes a survivor, with one loaded chamber out of six, unlike a default
    // ShootRequest, whose numBullets is empty.
    bool isAlive = true;
    Text numBullets = "000001";

    WIRE_FIELDS(isAlive, numBullets)
};

struct TornadoPlease : Message {
    TornadoPlease() = default;
    explicit TornadoPlease(std::vector<int> lands) : lands(std::move(lands)) {}

    List<int> lands;

    WIRE_FIELDS(lands)
};

struct HitResponseCmd : Message {};

struct Tornado : Message {
    Tornado() = default;
    explicit Tornado(int landID) : landID(landID) {}

    int landID = 0;

    WIRE_FIELDS(landID)
};

struct OlympicSelectCmd : Message {
    OlympicSelectCmd() = default;
    // The vector is taken by value and moved on, so a caller that passes a temporary or a moved
    // list pays for no copy of the elements.
    explicit OlympicSelectCmd(std::vector<int> lands) : lands(std::move(lands)) {}

    List<int> lands;

    WIRE_FIELDS(lands)
};

struct OlympicsResponseCmd : Message {};

struct OlympicsCmd : Message {
    OlympicsCmd() = default;
    explicit OlympicsCmd(int landID, int timeout = 0) : landID(landID) { this->timeout = timeout; }

    int landID = 0;

    WIRE_FIELDS(landID)
};

struct LightingSelectCmd : Message {
    LightingSelectCmd() = default;
    explicit LightingSelectCmd(std::vector<int> lands) : lands(std::move(lands)) {}

    List<int> lands;

    WIRE_FIELDS(lands)
};

struct LightingResponseCmd : Message {};

struct LightingCmd : Message {
    LightingCmd() = default;
    explicit LightingCmd(int landID, int timeout = 0) : landID(landID) { this->timeout = timeout; }

    int landID = 0;

    WIRE_FIELDS(landID)
};

struct TrapBedSelectCmd : Message {
    TrapBedSelectCmd() = default;
    TrapBedSelectCmd(std::vector<int> lands, bool isTrap) : lands(std::move(lands)), isTrap(isTrap) {}

    List<int> lands;
    bool isTrap = false;

    WIRE_FIELDS(lands, isTrap)
};

struct TrapBedResponseCmd : Message {};

struct TrapBedCmd : Message {
    TrapBedCmd() = default;
    // The order is place, flag, timeout. ActivateTrapBedCmd starts with the flag instead.
    TrapBedCmd(int landID, bool isTrap, int timeout = 0) : landID(landID), isTrap(isTrap) { this->timeout = timeout; }

    int landID = 0;
    bool isTrap = false;

    WIRE_FIELDS(landID, isTrap)
};

/// A player stepped on the trap or the bed, which frees its place.
struct ActivateTrapBedCmd : Message {
    ActivateTrapBedCmd() = default;
    // The flag comes first here but last on the wire. Since int and bool convert into each other,
    // the call (3, true) compiles and yields playerID 1 with isTrap true. The message has no
    // landID, so a receiver must know the place from elsewhere.
    ActivateTrapBedCmd(bool isTrap, int playerID, int timeout = 0) : playerID(playerID), isTrap(isTrap) {
        this->timeout = timeout;
    }

    int playerID = 0;
    bool isTrap = false;

    WIRE_FIELDS(playerID, isTrap)
};

} // namespace Incoming
} // namespace FireSocket::Packets
