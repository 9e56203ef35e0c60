#pragma once

#include "platform/ui/Component.h"

/// Shows a picture from the web in its object. When that fails the object keeps what it showed.
class LoadImage final : public Ui::Component {
public:
    using Component::Component;

    /// The loader of that object, added on first use.
    static LoadImage& of(const Ui::Node& image);

    /// Replaces a download that is still under way.
    void load(const std::string& url);
    /// An avatar is an address only if it begins with http:// or https://; any other text is a path of the web service.
    /// The empty text loads nothing.
    void loadAvatar(const std::string& avatar);
};
