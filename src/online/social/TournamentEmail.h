#pragma once

#include "platform/ui/Component.h"

/// Asks for the e-mail address without which the web service lets nobody into a tournament.
class TournamentEmail final : public Ui::Component {
public:
    using Component::Component;

    /// The error line may be empty.
    void showProblematicEmail(const std::string& errorLine);

private:
    void send(const std::string& email);
    void onSetEmailResult(const std::string& reply);
};
