#pragma once

#include "foundation/Scenes.h"
#include "setup/SliderRow.h"

struct RuleChoices {
    int startMoney = 0;
    bool rentInJail = false;
    bool preboughtLands = false;
    bool fastMode = false;
    bool speedDice = false;
    bool auctionMode = false;
    bool strategyCards = false;
    /// 0 for no target.
    int capitalWin = 0;
    int rentalWin = 0;

    /// As the board scene reads them.
    Scenes::Parameters toParameters() const;
};

/// The half of a set-up screen that all game modes share.
class RulesForm final : public Ui::Component {
public:
    explicit RulesForm(Ui::Node node);

    RuleChoices choices() const;

    /// The switches, under the preference keys of one screen: "solo", "ptp", "bt" or "mp".
    void restoreSwitches(const std::string& prefix) const;
    void rememberSwitches(const std::string& prefix) const;

    /// Most screens remember the money as a position: 1 is $1000 and each further one adds $500.
    void restoreMoneyPosition(const std::string& key) const;
    void rememberMoneyPosition(const std::string& key) const;
    void setMoney(int amount) const { moneySlider.setValue(amount); }
    /// Team-mates share one purse, which starts twice as full.
    void doubleMoney(bool doubled);
    /// Shows the start money, and offers the capital targets above it anew, with none chosen.
    void MoneySliderChange();

private:
    int getMoneySliderValue() const;

    SliderRow moneySlider{find("MoneySlider")};
    Ui::Node capitalCombo = find("CapitalsComboBox");
    Ui::Node rentalCombo = find("WinRentalsComboBox");
    bool m_doubled = false;
};
