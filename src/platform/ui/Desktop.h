#pragma once

#include <string>

namespace Ui {

class Picture;

/// What the game hands to the rest of the user's computer.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Opens the address in the browser, without a shell. Anything that canOpen refuses is refused.
    virtual bool openURL(const std::string& url);
    /// A web address with a real host, or a mail address: not a placeholder of an unconfigured build.
    static bool canOpen(const std::string& url);
    virtual void copyToClipboard(const std::string& text);
    virtual void copyToClipboard(const Picture& picture);

    static std::string deviceModel();
    static std::string operatingSystem();
};

/// The real desktop, unless a Platform::ScopedService<Desktop> replaces it.
Desktop& desktop();

} // namespace Ui
