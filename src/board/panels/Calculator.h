#pragma once

#include "platform/ui/Component.h"

/// A keypad for an exact amount. It hides itself on Enter.
class Calculator final : public Ui::Component {
public:
    Calculator(Ui::Node node, std::function<void(int)> onComplete);

    void open();

private:
    void setOutput(std::string digits);

    std::string output;
};
