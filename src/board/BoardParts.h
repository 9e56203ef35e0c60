#pragma once

#include "board/Tutorial.h"
#include "board/hud/ActionBar.h"
#include "board/hud/LandSelection.h"
#include "board/hud/Seats.h"
#include "board/hud/StrategyHand.h"
#include "board/hud/TurnClock.h"
#include "board/hud/TurnControls.h"
#include "board/panels/AuctionPanel.h"
#include "board/panels/ChatPanel.h"
#include "board/panels/ForSalePanel.h"
#include "board/panels/FriendsCache.h"
#include "board/panels/GameOverPanel.h"
#include "board/panels/InfoPanels.h"
#include "board/panels/Notices.h"
#include "board/panels/PlayerOptionsMono.h"
#include "board/panels/RussianRoulette.h"
#include "board/panels/SidePanels.h"
#include "board/panels/TradePanel.h"
#include "board/panels/WheelOfFortuneRotor.h"
#include "board/view/BoardView.h"
#include "meta/achievements/AchievementPopups.h"
#include "meta/achievements/AchievementsManager.h"

/// Everything on the board scene, and the little that concerns all of it.
struct BoardParts {
    /// The request may be null.
    using Send = std::function<void(std::string_view cmdName, const FireSocket::Packets::OutPacketMessage* request)>;

    BoardParts(Ui::Node scene, Send send);

    template <class Request>
    void sendGame(const Request& request) const {
        sendRequest(Request::name, &request);
    }

    void removePanels();
    /// Nothing that a turn has left open reaches into the next, or into the end of the game.
    void clearLastTurn();
    /// The options and the choice of a trade partner.
    void hideMenus() const;
    bool isDealing() const { return forSale.isOpen() || auction.isOpen(); }
    /// A panel is open that the action buttons wait for. The for-sale and auction panels count only with `includeAll`.
    bool hasActivePanels(bool includeAll) const;
    /// The same but for the jail panel, beside which a prisoner may still play what his hand offers.
    bool hasActivePanelsBesideJail(bool includeAll) const;
    void SetStatus(const std::string& text) { status.FadeIn(text); }

    const Ui::Node scene;
    const Send sendRequest;
    TableState table;
    BoardView view{scene.find("BoardView"), scene.find("DrawnCard"), table};

    Seats seats{*this};
    StatusMono status{scene.find("StatusImage")};
    TurnClock clock{*this};
    TurnControls turn{*this};
    ActionBar actions{*this};
    LandSelection selection{*this};
    StrategyHand hand{*this};

    ForSalePanel forSale{*this};
    AuctionPanel auction{*this};
    Notices notices{*this};
    InfoPanels info{*this};
    TradePanel trade{*this};
    WheelOfFortuneRotor wheel{*this};
    RussianRoulette roulette{*this};
    ChatPanel chat{*this};
    FriendsCache friends{scene};
    PlayerOptionsMono playerOptions{*this};
    GameOverPanel gameOver{*this};
    SidePanels sidePanels{*this};
    AchievementPopups achievementsHolder{scene.find("AchievementsPanel")};
    Varlo::server::AchievementsManager& achievements = Varlo::server::AchievementsManager::getInstance();

    /// Only in the tutorial game.
    std::optional<Tutorial> tutorial;

private:
    void onTap(const BoardView::Tap& tap);
};
