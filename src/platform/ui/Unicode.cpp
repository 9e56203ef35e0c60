#include "platform/ui/Unicode.h"

#include "platform/ui/qt/Conversions.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <map>

namespace Ui::Unicode {

std::string toUpper(std::string_view text) {
    return toQt(text).toUpper().toStdString();
}

std::string toLower(std::string_view text) {
    return toQt(text).toLower().toStdString();
}

std::optional<std::string> domainToAscii(std::string_view domain) {
    const QString name = toQt(domain);
    // Qt would also refuse what is merely unusual in a name that is ASCII already.
    if (std::ranges::all_of(name, [](QChar c) { return c.unicode() < 128; }))
        return std::string(domain);
    const QByteArray ascii = QUrl::toAce(name);
    return ascii.isEmpty() ? std::nullopt : std::optional(ascii.toStdString());
}

namespace {

bool breaksAnywhere(char32_t c) {
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool isGap(char32_t c) {
    return QChar::isSpace(c) || c == 0x200B || c == 0x2060;
}

// Where a line may end even inside an unmarked run.
bool endsAClause(char32_t c) {
    return std::u32string_view(U"\u3001\u3002\uFF0C\uFF01\uFF1F\uFF1B\uFF1A").find(c) != std::u32string_view::npos;
}

// A numbered name such as "Robot 1" would otherwise leave its number alone on the next line. Qt breaks at every
// space but a no-break one, whatever joins it.
bool numbersAName(const QList<uint>& text, qsizetype at) {
    return text[at] == U' ' && at > 0 && at + 1 < text.size() && breaksAnywhere(text[at - 1]) &&
           QChar::isDigit(text[at + 1]);
}

} // namespace

std::string keepWordsWhole(std::string_view text) {
    const QList<uint> input = toQt(text).toUcs4();
    if (std::ranges::none_of(input, breaksAnywhere))
        return std::string(text);
    std::u32string output;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const char32_t c = input[i];
        if (i > 0) {
            const char32_t before = input[i - 1];
            if (!isGap(before) && !isGap(c) && (breaksAnywhere(before) || breaksAnywhere(c)) && !endsAClause(before))
                output += U'\u2060';
        }
        output += numbersAName(input, i) ? U'\u00A0' : c;
    }
    return QString::fromUcs4(output.data(), qsizetype(output.size())).toStdString();
}

std::string shortDate(std::time_t moment, std::string_view languageCode) {
    // The game's own codes, where they differ from the locale's.
    static const std::map<std::string_view, const char*> LOCALES{{"UA", "uk"}, {"PT", "pt_BR"}, {"ZH", "zh_CN"}};
    const auto special = LOCALES.find(languageCode);
    const QLocale locale(special != LOCALES.end() ? QString(special->second) : toQt(languageCode).toLower());
    // One pattern for every language, so that rows line up; only the month's name is the language's.
    return locale.toString(QDateTime::fromSecsSinceEpoch(moment), QStringLiteral("dd MMM HH:mm")).toStdString();
}

bool matchesWhole(std::string_view text, std::string_view pattern) {
    const QRegularExpression expression("(*LIMIT_MATCH=1000000)" + QRegularExpression::anchoredPattern(toQt(pattern)),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::UseUnicodePropertiesOption);
    return expression.match(toQt(text)).hasMatch();
}

} // namespace Ui::Unicode
