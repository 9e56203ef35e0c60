/*
 * Hands out each device service: the one installed through ScopedService, or else the base class
 * with its desktop behaviour.
 */
#include "platform/ui/DeviceServices.h"

#include "platform/core/Service.h"
#include "platform/ui/Desktop.h"

namespace Ui {

using Platform::ScopedService;

Advertising& advertising() {
    return ScopedService<Advertising>::currentOr<Advertising>();
}

PushNotifications& pushNotifications() {
    return ScopedService<PushNotifications>::currentOr<PushNotifications>();
}

ShareSheet::Outcome ShareSheet::share(const std::string& text, const std::string& /*app*/) {
    // The text goes through desktop(), so a replaced Desktop receives it too; the app's name has
    // no effect here.
    desktop().copyToClipboard(text);
    return Outcome::Copied;
}

ShareSheet& shareSheet() {
    return ScopedService<ShareSheet>::currentOr<ShareSheet>();
}

SocialSignIn& socialSignIn() {
    return ScopedService<SocialSignIn>::currentOr<SocialSignIn>();
}

Location& location() {
    return ScopedService<Location>::currentOr<Location>();
}

} // namespace Ui
