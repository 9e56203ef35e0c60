#pragma once

#include "engine/robots/RobotMind.h"

namespace Varlo::Server {

/// The deals that a robot seeks, and those that it accepts.
class RobotTrader : public RobotMind {
public:
    using RobotMind::RobotMind;

    enum Outcome {
        NOTHING,
        /// Another robot has sold at once.
        BOUGHT,
        /// It wants something from a person, and has asked now or earlier.
        ASKED,
    };

    /// Makes one deal or one offer at most.
    Outcome seekDeal();
    bool likes(const CurrentPlayerOffer& offer) const;

private:
    std::vector<int> opponents() const;
    Outcome seekLand();
    Outcome seekStation();
    Outcome buyFromRobot(int sellerID, const Property& property, int price);
    bool hasBeenRefused(const Property& property) const;
    TradeOfferRequestCmd offerForLand(int ownerID, const Property& wanted) const;
    TradeOfferRequestCmd cashOffer(int ownerID, const Property& wanted, int price) const;
    Outcome ask(const TradeOfferRequestCmd& offer, const Property& wanted);
    Properties propertiesAt(const std::vector<int>& cells) const;
};

} // namespace Varlo::Server
