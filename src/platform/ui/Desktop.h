#pragma once

#include <string>

namespace Ui {

class Picture;

/// What the game hands to the rest of the user's computer.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Opens the address in the browser, without a shell. Anything but a web or mail address is refused.
    virtual bool openURL(const std::string& url);
    virtual void copyToClipboard(const std::string& text);
    virtual void copyToClipboard(const Picture& picture);

    static std::string deviceModel();
    static std::string operatingSystem();
};

/// The real desktop, unless a Platform::ScopedService<Desktop> replaces it.
Desktop& desktop();

} // namespace Ui
