/*
 * Sends a web request as a routine on its owner, polling once a frame until it is done or out of
 * time. The routine takes copies of the address and form but shares the settings, so the client
 * object need not outlive the call.
 */
#include "foundation/WWWClient.h"

#include "platform/ui/Http.h"

namespace {

std::unique_ptr<Ui::HttpRequest> open(const std::string& url, const Platform::FormFields& form) {
    if (form.empty())
        return std::make_unique<Ui::HttpRequest>(url, Ui::HttpRequest::Headers(), std::nullopt);
    const Ui::HttpRequest::Headers headers{{"Content-Type", "application/x-www-form-urlencoded"}};
    return std::make_unique<Ui::HttpRequest>(url, headers, Platform::encodeForm(form));
}

} // namespace

WWWClient::WWWClient(Ui::Component* owner, std::string url) : mOwner(owner), mUrl(std::move(url)) {
    if (owner)
        mOwnerLifetime = owner->lifetime();
}

void WWWClient::AddData(std::string fieldName, std::string value) {
    mForm.emplace_back(std::move(fieldName), std::move(value));
}

void WWWClient::onFailOrTimeout(const FinishedDelegate& callback) {
    OnFail = callback;
    OnDisposed = [callback] { callback({.error = "Timed out"}); };
}

Ui::RoutineHandle WWWClient::Request() const {
    // The lifetime is tested first, since the owner's pointer may be dangling once it has expired.
    if (!mOwnerLifetime.expired() && mOwner->node())
        return mOwner->startRoutine(send(mUrl, mForm, m_settings));
    if (OnFail)
        OnFail({.error = "No owner"});
    return {};
}

Ui::Routine WWWClient::send(std::string url, Platform::FormFields form, std::shared_ptr<const Settings> settings) {
    auto www = open(url, form);
    const double start = Ui::frameTime();
    do
        co_await Ui::nextFrame();
    while (!www->isDone() && (settings->Timeout <= 0 || Ui::frameTime() - start < settings->Timeout));

    // Completion is asked again before the clock counts, so a reply that arrives in the last frame
    // still wins. On a time-out the request is destroyed before the callback runs.
    if (!www->isDone()) {
        www.reset();
        if (settings->OnDisposed)
            settings->OnDisposed();
    } else if (const FinishedDelegate& callback = www->error().empty() ? settings->OnDone : settings->OnFail) {
        callback({www->text(), www->error()});
    }
}
