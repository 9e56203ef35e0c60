/*
 * Passes addresses, clipboard content and system facts between the game and Qt. An address has to
 * get through canOpen before QDesktopServices sees it. Callers reach the object through desktop(),
 * so a replacement can take over the virtual calls, while the static ones stay as they are.
 */
#include "platform/ui/Desktop.h"

#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "platform/core/Url.h"
#include "platform/ui/Picture.h"
#include "platform/ui/qt/Conversions.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QSysInfo>
#include <QUrl>

namespace Ui {

bool Desktop::openURL(const std::string& url) {
    if (canOpen(url))
        return QDesktopServices::openUrl(QUrl(toQt(url)));
    Platform::log(Platform::LogType::Warning, "Not opening " + url);
    return false;
}

bool Desktop::canOpen(const std::string& url) {
    const QUrl address(toQt(url));
    // A mail address has no host: QUrl puts what follows "mailto:" into the path.
    if (address.scheme() == "mailto")
        return !address.path().isEmpty();
    // QUrl lower-cases the scheme, so "HTTPS" passes too, while "file" and other schemes are
    // refused.
    const bool isWeb = address.scheme() == "http" || address.scheme() == "https";
    return isWeb && !address.host().isEmpty() && !Platform::isPlaceholderHost(address.host().toStdString());
}

void Desktop::copyToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQt(text));
}

void Desktop::copyToClipboard(const Picture& picture) {
    QGuiApplication::clipboard()->setImage(picture.image());
}

std::string Desktop::deviceModel() {
    return "PC (" + QSysInfo::currentCpuArchitecture().toStdString() + ")";
}

std::string Desktop::operatingSystem() {
    return QSysInfo::prettyProductName().toStdString();
}

Desktop& desktop() {
    return Platform::ScopedService<Desktop>::currentOr<Desktop>();
}

} // namespace Ui
