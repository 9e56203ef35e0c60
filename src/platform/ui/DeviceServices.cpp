#include "platform/ui/DeviceServices.h"

#include "platform/core/Service.h"

namespace Ui {

using Platform::ScopedService;

Advertising& advertising() {
    return ScopedService<Advertising>::currentOr<Advertising>();
}

PushNotifications& pushNotifications() {
    return ScopedService<PushNotifications>::currentOr<PushNotifications>();
}

SocialSignIn& socialSignIn() {
    return ScopedService<SocialSignIn>::currentOr<SocialSignIn>();
}

Location& location() {
    return ScopedService<Location>::currentOr<Location>();
}

} // namespace Ui
