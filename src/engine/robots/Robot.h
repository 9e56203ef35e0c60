/*
 * Declares the robot's side of the message exchange: reactionTo picks a handler without needing a
 * Robot, and the returned function runs it on one built for that reaction.
 */
#pragma once

#include "engine/robots/RobotMind.h"

namespace Varlo::Server {

/// What a robot answers to each command.
class Robot : public RobotMind {
public:
    using RobotMind::RobotMind;
    using Reaction = void (*)(Robot& robot, const Message& command);

    /// Null when the command asks nothing of that robot.
    static Reaction reactionTo(int id, std::string_view name, const Message& command);

private:
    void onTurn(const CurrentPlayerCmd& command);
    void onFinish(const FinishTurnCmd& command);
    void onForSale(const BuyAuctionCmd& command);
    void onBid(const PlayerBidCmd& command);
    void onBidRefused(const Message& response);
    void onOffer(const OfferCmd& offer);
    void onTornado(const TornadoPlease& command);
    void onOlympics(const OlympicSelectCmd& command);
    void onLighting(const LightingSelectCmd& command);
    void onTrapBed(const TrapBedSelectCmd& command);
    void onWheel(const Message&);
    void onRoulette(const Message&);
    void onChooseDice(const Message&);
    void onBuilt(const Message&);

    /// 0 to fold.
    int chooseBid(const Property& lot, int highestBid) const;
    // Rent or tax due on the cell that many steps ahead; 0 for a property that no opponent owns.
    int costOfLanding(int steps) const;
    // Empty when no opponent's land among the cells has a rent above 0.
    std::optional<int> dearestOfOpponents(const std::vector<int>& cells) const;
};

} // namespace Varlo::Server
