#pragma once

#include "board/BoardPart.h"

/// The buttons for what a player may do besides rolling, and the choice of whom to trade with.
class ActionBar final : public BoardPart {
public:
    explicit ActionBar(BoardParts& board);

    void updateButtons() const;
    void hideTradeButtons() const { tradeButtons.hide(); }

    /// The tutorial opens these one by one.
    struct Gates {
        bool build = true, sell = true, trade = true, mortgage = true, redeem = true;
    } tutorialEnabled;

private:
    void update() override { updateButtons(); }
    void explainBuilding() const;
    void onTradeClick();
    void onTradePlayerSelected(const TableState::Player& partner);

    Ui::Node buildButton = find("BuildButton");
    Ui::Node sellButton = find("SellButton");
    Ui::Node mortgageButton = find("MortgageButton");
    Ui::Node redeemButton = find("RedeemButton");
    Ui::Node tradeButton = find("TradeButton");
    Ui::Node travelButton;
    Ui::Node tradeButtons;
};
