#pragma once

#include <QQuickImageProvider>

#include <string>

namespace Ui {

class Picture;

/// Answers "image://pictures/<resource name>": draws vector pictures at the size asked for, derives "<name>_grey" from
/// "<name>", and gives an empty picture for a name that is missing.
class PictureProvider final : public QQuickImageProvider {
public:
    PictureProvider() : QQuickImageProvider(Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// Gives the pixels a name, until the holder is destroyed or lends others.
    static std::string lend(const Picture& picture, QObject* holder);
};

} // namespace Ui
