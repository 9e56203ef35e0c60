/*
 * Supplies images to QML by name, from pixels lent at run time or from resources. A request is
 * decoded from its URL form and passed to imageNamed(), which tries loans, then resources, then a
 * derived grey version, and at last gives one transparent pixel. lend() fills the shared map of
 * loans, where each holder has at most one entry.
 */
#include "platform/ui/qt/PictureProvider.h"

#include "platform/core/Log.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Resources.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

#include <map>

namespace Ui {

namespace {

constexpr std::string_view GREY = "_grey";

struct Loan {
    std::string name;
    Picture picture;
};
std::map<QObject*, Loan> loans;

// A side of zero or less is left free: a 100x50 picture requested at width 200 becomes 200x100. A
// very flat picture could round down to no height, hence the minimum of one pixel.
QSize fitted(QSize natural, QSize requested) {
    if (requested.width() <= 0 && requested.height() <= 0)
        return natural;
    const auto side = [](int length) { return length > 0 ? length : 4096; };
    return natural.scaled(side(requested.width()), side(requested.height()), Qt::KeepAspectRatio).expandedTo({1, 1});
}

QImage draw(std::string_view bytes, QSize requested) {
    // The array borrows the bytes without copying, so they must outlive this call's work. PNG data
    // keeps its own size, whatever was requested.
    const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (bytes.starts_with("\x89PNG"))
        return QImage::fromData(data);
    QSvgRenderer renderer(data);
    QImage image(fitted(renderer.defaultSize(), requested), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage desaturated(QImage image) {
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Squeezes brightness into 70 to 240: black gives 70 and white 70 + 170 = 240. Alpha
            // is kept.
            const int faded = 70 + qGray(pixel) * 2 / 3;
            image.setPixel(x, y, qRgba(faded, faded, faded, qAlpha(pixel)));
        }
    }
    return image;
}

QImage imageNamed(const std::string& name, QSize requested) {
    for (const auto& [holder, loan] : loans) {
        if (loan.name == name && loan.picture)
            return loan.picture.image();
    }
    if (const auto bytes = Resources::load(name))
        return draw(*bytes, requested);
    // Reached only when no resource bears the full name, so a supplied grey picture wins over a
    // derived one. Lent pictures can be greyed this way too.
    if (name.ends_with(GREY))
        return desaturated(imageNamed(name.substr(0, name.size() - GREY.size()), requested));
    // A warning, since peers name pictures too.
    Platform::log(Platform::LogType::Warning, "Missing picture: " + name);
    return Picture::filled(1, 1, {0, 0, 0, 0}).image();
}

} // namespace

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QImage image = imageNamed(QUrl::fromPercentEncoding(id.toUtf8()).toStdString(), requestedSize);
    *size = image.size();
    return image;
}

std::string PictureProvider::lend(const Picture& picture, QObject* holder) {
    static int lastLoan = 0;
    // Connected once per holder; lending again just replaces the entry, and the old name stops
    // resolving.
    if (!loans.contains(holder))
        QObject::connect(holder, &QObject::destroyed, [holder] { loans.erase(holder); });
    // A new name each time, because Qt caches pictures by name.
    return (loans[holder] = {"lent/" + std::to_string(++lastLoan), picture}).name;
}

} // namespace Ui
