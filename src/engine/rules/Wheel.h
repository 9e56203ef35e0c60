#pragma once

#include "engine/rules/Estate.h"
#include "engine/rules/Rule.h"
#include "protocol/messages/SpecialField.h"

namespace Varlo::Server {

/// The wheel of fortune. The slot is drawn at the spin, and takes effect when the wheel has come to rest on it.
class Wheel : Rule {
public:
    using Rule::Rule;

    void onSpin(int senderID, const WheelRequest& request);

private:
    void handleWheel(std::string_view slot);
    void setMoney(int amount);
    void takeFromRichest();
    void giveToPoorest();
    void goToParking();
    void winLand();
    void changeBuildings(int change);
    void changeMortgage(bool mortaging);
    void finishWithMoney();
    void finishWithProperties();
};

} // namespace Varlo::Server
