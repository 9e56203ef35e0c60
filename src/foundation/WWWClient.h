#pragma once

#include "platform/core/Url.h"
#include "platform/ui/Component.h"

/// What a web request came back with.
struct WebReply {
    std::string text;
    /// Empty on success.
    std::string error;
};

/// One request to the web service. Fill it in and call Request(); the object itself may then go. It ends with at most
/// one callback, in a later frame, and with none if its owner is gone by then. Main thread only.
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

    /// Seconds; 0 or less waits as long as the network does.
    double Timeout = -1;
    FinishedDelegate OnDone;
    /// The transfer failed, or the status was 400 or above.
    FinishedDelegate OnFail;
    /// The time ran out.
    DisposedDelegate OnDisposed;

private:
    static Ui::Routine send(WWWClient client);

    Ui::Component* mOwner;
    std::weak_ptr<const void> mOwnerLifetime;
    std::string mUrl;
    Platform::FormFields mForm;
};
