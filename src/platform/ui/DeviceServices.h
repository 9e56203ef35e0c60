#pragma once

#include "platform/core/Subscription.h"

#include <functional>
#include <string>
#include <vector>

/// Services that phones have and desktops lack. Each base class is the desktop form: it answers "unavailable" at once
/// or does nothing. A port or a test installs its own with Platform::ScopedService. Events arrive on the main thread.
namespace Ui {

inline constexpr const char* UNAVAILABLE = "unavailable";

class Advertising {
public:
    virtual ~Advertising() = default;

    /// The callback gets the service's first error, or the empty text.
    virtual void initialize(const std::string& /*appKey*/, const std::function<void(const std::string& error)>& done) {
        done(UNAVAILABLE);
    }
    virtual void setUserID(const std::string& /*userID*/) {}
    virtual void showBanner(bool /*onTheLeft*/) {}
    virtual void hideBanner() {}
    virtual void showFullScreen() {}
    virtual void closeFullScreen() {}
    /// A rewarded advertisement was watched to its end.
    virtual Platform::Subscription onRewardEarned(std::function<void()> /*listener*/) { return {}; }
};

class PushNotifications {
public:
    struct Notification {
        std::string templateID;
        std::string templateName;
        std::string json;
        std::string additionalDataJson;
    };
    using Listener = std::function<void(const Notification&)>;

    virtual ~PushNotifications() = default;

    /// False when there is no service.
    virtual bool initialize(const std::string& /*appID*/) { return false; }
    virtual void login(const std::string& /*externalUserID*/) {}
    virtual void logout() {}
    virtual void addAlias(const std::string& /*label*/, const std::string& /*id*/) {}
    virtual void setLanguage(const std::string& /*code*/) {}
    virtual Platform::Subscription onClicked(Listener /*listener*/) { return {}; }
    /// One arrived while the game is in front; it shows only if display() is called.
    virtual Platform::Subscription onWillDisplay(Listener /*listener*/) { return {}; }
    virtual void display(const Notification& /*notification*/) {}
};

class ShareSheet {
public:
    enum class Outcome { Shared, Copied };

    virtual ~ShareSheet() = default;

    /// The names of the messaging apps on the device, in the order to offer them.
    virtual std::vector<std::string> installedApps() const { return {}; }
    /// Without an app the system's chooser opens. The desktop has none, and copies the text to the clipboard.
    virtual Outcome share(const std::string& text, const std::string& app);
};

class SocialSignIn {
public:
    struct Result {
        enum class Status { SignedIn, Cancelled, Faulted } status = Status::Faulted;
        std::string error;
        std::string userID, displayName, familyName, email, imageURL, idToken;
    };

    virtual ~SocialSignIn() = default;

    /// The callback may run on any thread.
    virtual void signIn(const std::function<void(const Result&)>& done) { done({.error = UNAVAILABLE}); }
};

class Location {
public:
    enum class Status { Initializing, Running, Failed };
    struct Fix {
        double latitude = 0, longitude = 0, altitude = 0, horizontalAccuracy = 0, timestamp = 0;
    };

    virtual ~Location() = default;

    virtual bool isEnabledByUser() const { return false; }
    virtual void start(double /*accuracyMetres*/, double /*updateDistanceMetres*/) {}
    virtual void stop() {}
    virtual Status status() const { return Status::Failed; }
    virtual Fix lastFix() const { return {}; }
};

Advertising& advertising();
PushNotifications& pushNotifications();
ShareSheet& shareSheet();
SocialSignIn& socialSignIn();
Location& location();

} // namespace Ui
