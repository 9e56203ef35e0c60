#pragma once

#include "platform/ui/Geometry.h"

#include <string>
#include <string_view>

namespace Ui {

/// Text with coloured passages. A plain string converts to markup that shows it literally, so a name or a reply from
/// outside can never style a dialog.
class Markup {
public:
    Markup() = default;
    Markup(const std::string& literal);
    Markup(const char* literal) : Markup(std::string(literal)) {}

    static Markup colored(Color color, const Markup& text);
    /// In the highlight colour of the theme.
    static Markup highlight(const Markup& text);

    Markup& operator+=(const Markup& other);
    friend Markup operator+(Markup left, const Markup& right) { return left += right; }

    /// What a reader sees.
    const std::string& plain() const { return m_plain; }
    const std::string& html() const { return m_html; }

private:
    std::string m_plain;
    std::string m_html;
};

} // namespace Ui
