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
    if (!mOwnerLifetime.expired() && mOwner->node())
        return mOwner->startRoutine(send(*this));
    if (OnFail)
        OnFail({.error = "No owner"});
    return {};
}

Ui::Routine WWWClient::send(WWWClient client) {
    auto www = open(client.mUrl, client.mForm);
    const double deadline = Ui::frameTime() + client.Timeout;
    do
        co_await Ui::nextFrame();
    while (!www->isDone() && (client.Timeout <= 0 || Ui::frameTime() < deadline));

    if (!www->isDone()) {
        www.reset();
        if (client.OnDisposed)
            client.OnDisposed();
    } else if (const FinishedDelegate& callback = www->error().empty() ? client.OnDone : client.OnFail) {
        callback({www->text(), www->error()});
    }
}
