#pragma once

#include "platform/core/Url.h"
#include "platform/ui/Component.h"

/// What a web request came back with.
struct WebReply {
    std::string text;
    /// Empty on success.
    std::string error;
};

/// One request to the web service. Fill it in and call Request(); the object itself may then go, and what is set on it
/// or on a copy of it before its end still counts. It ends with at most one callback, in a later frame, and with none
/// if its owner is gone by then. Main thread only.
class WWWClient {
public:
    using FinishedDelegate = std::function<void(const WebReply&)>;
    using DisposedDelegate = std::function<void()>;

    /// Without an owner, Request() fails at once.
    WWWClient(Ui::Component* owner, std::string url);

    /// One field or more makes it a form POST.
    void AddData(std::string fieldName, std::string value);
    /// Sets OnFail and OnDisposed alike, for callers to whom a time-out is just another failure.
    void onFailOrTimeout(const FinishedDelegate& callback);
    /// Stopping the routine aborts the request, without a callback.
    Ui::RoutineHandle Request() const;

private:
    struct Settings {
        double Timeout = -1;
        FinishedDelegate OnDone;
        FinishedDelegate OnFail;
        DisposedDelegate OnDisposed;
    };
    // Shared by the copies and by the request under way, so that what is set after Request() still takes effect.
    std::shared_ptr<Settings> m_settings = std::make_shared<Settings>();

public:
    /// Seconds from Request(), read on every frame; 0 or less waits as long as the network does.
    double& Timeout = m_settings->Timeout;
    FinishedDelegate& OnDone = m_settings->OnDone;
    /// The transfer failed, or the status was 400 or above.
    FinishedDelegate& OnFail = m_settings->OnFail;
    /// The time ran out.
    DisposedDelegate& OnDisposed = m_settings->OnDisposed;

private:
    static Ui::Routine send(std::string url, Platform::FormFields form, std::shared_ptr<const Settings> settings);

    Ui::Component* mOwner;
    std::weak_ptr<const void> mOwnerLifetime;
    std::string mUrl;
    Platform::FormFields mForm;
};
