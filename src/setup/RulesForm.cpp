/*
 * Turns the rule controls of a set-up screen into RuleChoices and scene parameters, and keeps
 * switches and start money in the preferences. The SWITCHES table drives all handling of the
 * on/off rules. The money slider feeds the capital targets, so each change of the amount rebuilds
 * that list and drops the choice made in it.
 */
#include "setup/RulesForm.h"

#include "foundation/core/Texts.h"
#include "platform/core/Preferences.h"

#include <algorithm>
#include <array>

using Platform::preferences;
using std::to_string;

namespace {

// Ties a control to its preference key, its scene parameter and its member in RuleChoices. One
// more row is enough for reading, storing, restoring and passing on a further switch.
struct Switch {
    const char* control;
    const char* preference;
    const char* parameter;
    bool RuleChoices::*value;
};

// clang-format off
constexpr Switch SWITCHES[]{
    {"RentImprovedToggle",      "RentInJail",     "rentInJail",     &RuleChoices::rentInJail},
    {"PreboughtImprovedToggle", "PreboughtLands", "preboughtLands", &RuleChoices::preboughtLands},
    {"FastToggle",              "FastMode",       "fastMode",       &RuleChoices::fastMode},
    {"SpeedDiceToggle",         "SpeedDice",      "speedDice",      &RuleChoices::speedDice},
    {"AuctionModeToggle",       "AuctionMode",    "auctionMode",    &RuleChoices::auctionMode},
    {"StrategyCardsToggle",     "StrategyCards",  "strategyCards",  &RuleChoices::strategyCards},
};
// clang-format on

// The first entry is "no target". Capital targets lie this far above the start money.
using Targets = std::array<int, 7>;
constexpr Targets CAPITAL_GAINS{0, 500, 1000, 2000, 3000, 5000, 10000};
constexpr Targets RENTAL_TARGETS{0, 500, 1000, 2000, 3000, 5000, 10000};

constexpr int MONEY_PER_POSITION = 500;

// The row chosen in the combo box is the index into targets, so both must keep the same order.
// With base 2000, row 2 of CAPITAL_GAINS gives 2000 + 1000 = 3000, while row 0 gives 0 and not the
// base. An index outside the array makes at() throw.
int targetOf(const Ui::Node& combo, const Targets& targets, int base) {
    const int target = targets.at(combo.get("currentIndex").toInt());
    return target == 0 ? 0 : base + target;
}

void populate(const Ui::Node& combo, const Targets& targets, int base) {
    Ui::Value::List names;
    for (const int target : targets)
        names.emplace_back(target == 0 ? Texts::get("NO TARGET") : "$ " + to_string(base + target));
    combo.set("options", names);
    combo.set("currentIndex", 0);
}

} // namespace

Scenes::Parameters RuleChoices::toParameters() const {
    Scenes::Parameters parameters{
        {"startMoney", to_string(startMoney)},
        {"parkingPays", "true"},
        {"capitalWin", to_string(capitalWin)},
        {"rentalWin", to_string(rentalWin)},
    };
    for (const Switch& rule : SWITCHES)
        parameters[rule.parameter] = Scenes::flag(this->*rule.value);
    return parameters;
}

RulesForm::RulesForm(Ui::Node node) : Component(std::move(node)) {
    // Rental targets do not depend on the start money, so they are filled in once.
    populate(rentalCombo, RENTAL_TARGETS, 0);
    moneySlider.onChange([this] { MoneySliderChange(); });
    // Called directly because no slider step has changed yet, and the capital list would stay
    // unfilled.
    MoneySliderChange();
}

RuleChoices RulesForm::choices() const {
    // Comes first, since the capital target below is added to it, with any doubling included.
    RuleChoices chosen{.startMoney = getMoneySliderValue()};
    for (const Switch& rule : SWITCHES)
        chosen.*rule.value = find(rule.control).get("checked").toBool();
    chosen.capitalWin = targetOf(capitalCombo, CAPITAL_GAINS, chosen.startMoney);
    chosen.rentalWin = targetOf(rentalCombo, RENTAL_TARGETS, 0);
    return chosen;
}

void RulesForm::restoreSwitches(const std::string& prefix) const {
    for (const Switch& rule : SWITCHES)
        find(rule.control).set("checked", preferences().getInt(prefix + rule.preference) == 1);
}

void RulesForm::rememberSwitches(const std::string& prefix) const {
    const RuleChoices chosen = choices();
    for (const Switch& rule : SWITCHES)
        preferences().setInt(prefix + rule.preference, chosen.*rule.value ? 1 : 0);
}

// Position 3, the default, gives (3 + 1) * 500 = 2000. The clamp keeps a stored value between 1000
// and 5000.
void RulesForm::restoreMoneyPosition(const std::string& key) const {
    setMoney((std::clamp(preferences().getInt(key, 3), 1, 9) + 1) * MONEY_PER_POSITION);
}

void RulesForm::rememberMoneyPosition(const std::string& key) const {
    // Reads the slider itself, not the doubled amount, so the position is the same with and
    // without teams.
    preferences().setInt(key, moneySlider.value() / MONEY_PER_POSITION - 1);
}

void RulesForm::doubleMoney(bool doubled) {
    // Refreshes only on a real change; a repeated call would otherwise clear the chosen capital
    // target.
    if (std::exchange(m_doubled, doubled) != doubled)
        MoneySliderChange();
}

int RulesForm::getMoneySliderValue() const {
    return moneySlider.value() * (m_doubled ? 2 : 1);
}

void RulesForm::MoneySliderChange() {
    moneySlider.showText("$ " + to_string(getMoneySliderValue()));
    populate(capitalCombo, CAPITAL_GAINS, getMoneySliderValue());
}
