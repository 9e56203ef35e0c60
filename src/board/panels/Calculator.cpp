/*
 * Collects digits as text and hands the number to a callback on Enter. The buttons and open()
 * change the text through setOutput(), which keeps the display in step with it.
 */
#include "board/panels/Calculator.h"

#include "foundation/core/Utils.h"

namespace {
constexpr std::size_t MAX_DIGITS = 5;
}

Calculator::Calculator(Ui::Node node, std::function<void(int)> onComplete) : Component(std::move(node)) {
    // Digits past the fifth are dropped: 6 after "12345" leaves "12345".
    for (char digit = '0'; digit <= '9'; ++digit)
        onClick(std::string("Buttons/") + digit, [this, digit] { setOutput((output + digit).substr(0, MAX_DIGITS)); });
    onClick("Buttons/C", [this] { setOutput(""); });
    onClick("Buttons/Enter", [this, onComplete = std::move(onComplete)] {
        onComplete(Utils::parseInt(output));
        // The constructor's parameter hides the method node() and has been moved from, hence
        // this->.
        this->node().hide();
    });
}

void Calculator::open() {
    setOutput("");
    node().show();
}

void Calculator::setOutput(std::string digits) {
    output = std::move(digits);
    find("ResultText").setText(output.empty() ? "0" : output);
}
