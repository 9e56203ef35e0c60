/*
 * Wraps a QImage in a shared handle that is never modified, and converts it to and from encoded
 * bytes. File contents pass through decode, and its result, like a filled or cropped image, goes
 * through the constructor, which turns a null QImage into the empty picture. Size, pixel and
 * encoding calls read through image(), so an empty picture acts there as a null image.
 */
#include "platform/ui/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace Ui {

namespace {

constexpr int MAX_SIDE = 8192;

std::string encode(const QImage& image, const char* format) {
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data().toStdString();
}

} // namespace

Picture::Picture(const QImage& image) : m_image(image.isNull() ? nullptr : std::make_shared<QImage>(image)) {}

Picture Picture::decode(std::string_view bytes) {
    QBuffer buffer;
    buffer.setData(bytes.data(), static_cast<int>(bytes.size()));
    QImageReader reader(&buffer);
    // Applies the orientation stored in a photo, which may swap width and height.
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    // Vector formats can refer to local files and take unbounded time to draw.
    if (format != "png" && format != "jpeg" && format != "gif")
        return {};
    // The reader takes the size from the header where it can, so a 9000 by 10 image is refused
    // before its pixels are decoded; 8192 by 8192 still passes.
    if (reader.size().width() > MAX_SIDE || reader.size().height() > MAX_SIDE)
        return {};
    return Picture(reader.read());
}

Picture Picture::fromFile(const std::string& path) {
    constexpr qint64 LARGEST_FILE = 64 << 20;
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? decode(file.read(LARGEST_FILE).toStdString()) : Picture();
}

Picture Picture::filled(int width, int height, Color color) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgba(color.r, color.g, color.b, color.a));
    return Picture(image);
}

const QImage& Picture::image() const {
    // Static, so that the reference returned for an empty picture stays valid.
    static const QImage none;
    return m_image ? *m_image : none;
}

int Picture::width() const {
    return image().width();
}

int Picture::height() const {
    return image().height();
}

Color Picture::pixel(int x, int y) const {
    // The point must lie inside the picture; elsewhere QImage leaves the result undefined.
    const QRgb value = image().pixel(x, y);
    return {std::uint8_t(qRed(value)), std::uint8_t(qGreen(value)), std::uint8_t(qBlue(value)),
            std::uint8_t(qAlpha(value))};
}

Picture Picture::scaled(int width, int height) const {
    return m_image ? Picture(m_image->scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)) : *this;
}

Picture Picture::cropped(const Rect& area) const {
    return Picture(image().copy(QRectF(area.x, area.y, area.width, area.height).toRect()));
}

std::string Picture::encodePNG() const {
    return encode(image(), "PNG");
}

std::string Picture::encodeJPG() const {
    return encode(image(), "JPG");
}

} // namespace Ui
