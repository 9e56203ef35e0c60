/*
 * Builds the same text twice, plain and as HTML, and keeps the two in step through each operation.
 */
#include "platform/ui/Markup.h"

#include <array>
#include <cstdio>

namespace Ui {

namespace {
constexpr Color HIGHLIGHT{214, 48, 64};
}

Markup::Markup(const std::string& literal) : m_plain(literal) {
    for (const char c : literal) {
        switch (c) {
        case '<': m_html += "&lt;"; break;
        case '>': m_html += "&gt;"; break;
        case '&': m_html += "&amp;"; break;
        case '\n': m_html += "<br>"; break;
        default: m_html += c;
        }
    }
}

Markup Markup::colored(Color color, const Markup& text) {
    // The tag takes 22 characters and a closing zero, so 32 are enough. HIGHLIGHT gives #D63040;
    // alpha is left out.
    std::array<char, 32> tag{};
    std::snprintf(tag.data(), tag.size(), "<font color=\"#%02X%02X%02X\">", color.r, color.g, color.b);
    Markup result = text;
    // The inner HTML is escaped already, so it is wrapped as it stands and colours can nest.
    result.m_html = tag.data() + text.m_html + "</font>";
    return result;
}

Markup Markup::highlight(const Markup& text) {
    return colored(HIGHLIGHT, text);
}

Markup& Markup::operator+=(const Markup& other) {
    m_plain += other.m_plain;
    m_html += other.m_html;
    return *this;
}

} // namespace Ui
