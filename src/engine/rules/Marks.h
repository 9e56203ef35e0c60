#pragma once

#include "engine/rules/Estate.h"
#include "engine/rules/Rule.h"
#include "protocol/messages/SpecialField.h"

namespace Varlo::Server {

/// The cards that let the current player pick a cell, and what they leave there: the olympics and the lightning change
/// one rent, the trap and the bed hold one visitor, and the tornado takes a building.
class Marks : Rule {
public:
    using Rule::Rule;

    int olympicsLandID() const { return m_olympicsLandID; }
    int lightingLandID() const { return m_lightingLandID; }
    int trapLandID() const { return m_trapLandID; }
    int bedLandID() const { return m_bedLandID; }

    std::vector<int> getHitLands() const;
    /// For the lightning too.
    std::vector<int> getOlympicLands() const;
    std::vector<int> getTrapBedLands() const;

    // Each asks for the choice and finishes the turn, leaving time to make it.
    void offerTornado();
    void offerOlympics();
    void offerLighting();
    void offerTrapBed(bool isTrap);
    void withdrawChoices();

    void onHit(int senderID, const HitRequestCmd& request);
    void onOlympics(int senderID, const OlympicsRequestCmd& request);
    void onLighting(int senderID, const LightingRequestCmd& request);
    void onTrapBed(int senderID, const TrapBedRequestCmd& request);

    void placeOlympics(int cell, int timeout);
    void placeLighting(int cell, int timeout);
    void placeTrapBed(int cell, bool isTrap, int timeout);
    // True when the cell held the mark, which is then gone.
    bool useOlympics(int cell);
    bool useLighting(int cell);
    void catchVisitor(int cell, int timeout);

    void save(GameState& state) const;
    void restore(const GameState& state);

private:
    Properties unmortgagedLands() const;
    void finishAfterChoice(bool hasChoice);
    bool hasProperty(int cell, std::string_view action) const;
    Code checkHit(int senderID, int cell) const;
    Code checkChoice(int senderID, bool isAllowed, const std::vector<int>& options, int cell) const;
    /// True when the choice is answered as accepted.
    bool takesLandChoice(int senderID, int cell, bool isSelecting, std::string_view response,
                         std::string_view action) const;

    int m_olympicsLandID = 0;
    int m_lightingLandID = 0;
    int m_trapLandID = NO_CELL;
    int m_bedLandID = NO_CELL;
};

} // namespace Varlo::Server
