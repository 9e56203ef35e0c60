/*
 * Asks the device for a rough position and writes the outcome to the trace. The coroutine starts
 * the service, looks at its status once a second for at most 20 seconds, then reports a timeout, a
 * failure or the position.
 */
#include "foundation/CoarseLocation.h"

#include "foundation/core/Utils.h"
#include "platform/ui/DeviceServices.h"

namespace {
constexpr double ACCURACY_METRES = 500;
constexpr int PATIENCE_SECONDS = 20;
} // namespace

Ui::Routine CoarseLocation::GetLocation() {
    using Status = Ui::Location::Status;
    Ui::Location& service = Ui::location();
    if (_ran || !service.isEnabledByUser())
        co_return;
    // Set after the test, so a call made while location is switched off uses nothing up, and
    // before the first wait, so a second call cannot overlap.
    _ran = true;
    service.start(ACCURACY_METRES, ACCURACY_METRES);

    int secondsLeft = PATIENCE_SECONDS;
    for (; service.status() == Status::Initializing && secondsLeft > 0; --secondsLeft)
        co_await Ui::wait(1);

    if (secondsLeft == 0) {
        Utils::trace("[LOCATION] Timed out");
    } else if (service.status() == Status::Failed) {
        Utils::trace("[LOCATION] Unable to determine device location");
    } else {
        const Ui::Location::Fix fix = service.lastFix();
        std::string line = "[LOCATION] Location: " + std::to_string(fix.latitude);
        for (const double value : {fix.longitude, fix.altitude, fix.horizontalAccuracy, fix.timestamp})
            line += " " + std::to_string(value);
        Utils::trace(line);
        service.stop();
    }
}
