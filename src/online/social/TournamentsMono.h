#pragma once

#include "foundation/ModelLocator.h"
#include "foundation/dialogs/ModalPanel.h"
#include "online/social/TournamentEmail.h"

#include <deque>

/// The lobby's lists of upcoming and finished tournaments, where the player registers or withdraws.
class TournamentsMono final : public ModalPanel {
public:
    explicit TournamentsMono(Ui::Node node);

    /// Opens the panel on a fresh list of the upcoming ones.
    void show();

private:
    void update() override;

    void requestTours(bool isUpcoming);
    static JsonNode readList(const std::string& reply);
    void onTournamentsResult(bool isUpcoming, const JsonNode& tournaments);
    void invalidateList(bool isUpcoming, const JsonNode& tournaments);
    void addUpcoming(const JsonNode& tournament);
    void onJoinClick(const Ui::Node& row, bool isJoin);
    void onTourJoinResult(bool isJoin, const std::string& reply);

    ModelLocator& model = ModelLocator::getInstance();
    Ui::Node holder = find("ListCanvas/TournamentsCanvas");
    TournamentEmail m_email{node()};
    Ui::RoutineHandle m_listRequest;
    /// The game server's counts name no tournament, so they go to the rows in the order of asking.
    std::deque<Ui::Node> m_awaitingCount;
};
