#pragma once

#include "platform/ui/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

class QImage;

namespace Ui {

/// Pixels that are not a resource: a download, a screenshot, a file the user chose. Cheap to copy.
class Picture {
public:
    Picture() = default;
    explicit Picture(const QImage& image);

    /// Empty unless the bytes are a PNG, JPEG or GIF of a sane size.
    static Picture decode(std::string_view bytes);
    static Picture fromFile(const std::string& path);
    static Picture filled(int width, int height, Color color);

    explicit operator bool() const { return m_image != nullptr; }
    int width() const;
    int height() const;
    Color pixel(int x, int y) const;

    Picture scaled(int width, int height) const;
    Picture cropped(const Rect& area) const;
    std::string encodePNG() const;
    std::string encodeJPG() const;

    const QImage& image() const;

private:
    std::shared_ptr<const QImage> m_image;
};

} // namespace Ui
