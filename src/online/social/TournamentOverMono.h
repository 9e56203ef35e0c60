#pragma once

#include "foundation/dialogs/ModalPanel.h"
#include "protocol/messages/Tournament.h"

/// The final ranking of a tournament.
class TournamentOverMono final : public ModalPanel {
public:
    using Ranking = std::vector<FireSocket::Packets::TourPlayerCmd>;

    TournamentOverMono(Ui::Node node, const Ranking& topPlayers);

    /// Over whatever scene is open.
    static void show(const Ranking& topPlayers);
};
