#pragma once

#include "engine/rules/Rule.h"
#include "engine/rules/Timers.h"

namespace Varlo::Server {

/// Acts for a player of a Wi-Fi game who does not answer in time. In other games it is never armed.
class AnswerTimer : Rule {
public:
    using Rule::Rule;

    void startTurn(int delay);
    void startBid();
    void cancel();

private:
    void initAnswerTimer(int timeout);
    void turnFinished();
    void rollForPlayer();
    void endTurn();

    Timers::Handle m_turnTimerWiFi;
};

} // namespace Varlo::Server
