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
