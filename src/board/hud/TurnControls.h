#pragma once

#include "board/BoardPart.h"
#include "board/hud/Fades.h"

/// The steps of the own turn: getting out of jail, immunity, the roll, the choice of a die, and ending it.
class TurnControls final : public BoardPart {
public:
    explicit TurnControls(BoardParts& board);

    /// Marks the player everywhere, and starts the clock of a networked game.
    void setTurn(const std::shared_ptr<TableState::Player>& player, int overrideRemainingSecs);

    void showRollButton(bool shown) const;
    void initFastGameTimer();
    void cancelFastPlay() { greenBarMono.clear(); }
    /// The end-turn button if the player can end it, else the bankruptcy button.
    void setEndButton(bool show, bool canEnd);

    void showJailPanel(const TableState::Player& player) const;
    void hideJailPanel() const { jailPanel.hide(); }
    bool isJailPanelOpen() const { return jailPanel.isShown(); }

    void showDiceChoice();
    void closeDiceChoice();
    void ShowShieldAfter(double delaySeconds);

private:
    void update() override;
    void onGreenBarComplete();
    void onRollClick();
    void onEndTurnClick();
    void onBankruptClick();
    void onImmunityClick();
    void closeJailPanel(const std::string& escapeType);

    Ui::Node rollButtonImage = find("RollButtonImage");
    Ui::Node finishTurnButton = find("FinishTurnButton");
    Ui::Node bankruptButton = find("BankruptButton");
    Ui::Node immunityButton = find("ImmunityButton");
    Ui::Node jailPanel;
    Ui::Node chooseDicePanel;
    GreenBarMono greenBarMono{find("GreenBarImage"), [this] { onGreenBarComplete(); }};
    GreenBarMono m_diceChoiceBar{chooseDicePanel.find("GreenBarImage"), {}};
};
