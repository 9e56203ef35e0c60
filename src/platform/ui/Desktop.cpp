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
    const QUrl address(toQt(url));
    const bool allowed = QStringList{"http", "https", "mailto"}.contains(address.scheme());
    if (allowed && !Platform::isPlaceholderHost(address.host().toStdString()))
        return QDesktopServices::openUrl(address);
    Platform::log(Platform::LogType::Warning, "Not opening " + url);
    return false;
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
