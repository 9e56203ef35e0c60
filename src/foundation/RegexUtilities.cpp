#include "foundation/RegexUtilities.h"

#include "platform/ui/Unicode.h"

namespace {

// Mail cannot carry a longer address, even counting four bytes to the character.
constexpr std::size_t MAX_BYTES = 1024;

// Each character can be matched in one way only, so nothing backtracks far.
constexpr std::string_view ADDRESS =
    R"re((?:".+?(?<!\\)"|[0-9a-z](?:\.(?!\.)|[-!#$%&'*+/=?^`{}|~\w])*+(?<=[0-9a-z]))@)re"
    R"((?:\[(?:\d{1,3}\.){3}\d{1,3}\]|(?:[0-9a-z][-\w]*+\.)+[0-9a-z][-0-9a-z]{0,22}[0-9a-z]))";

} // namespace

bool RegexUtilities::IsValidEmail(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == text.npos || text.size() > MAX_BYTES)
        return false;
    const auto domain = Ui::Unicode::domainToAscii(text.substr(at + 1));
    return domain && Ui::Unicode::matchesWhole(std::string(text.substr(0, at + 1)) + *domain, ADDRESS);
}
