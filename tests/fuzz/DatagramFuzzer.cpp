#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "platform/core/Service.h"
#include "platform/core/VirtualClock.h"
#include "wifi/WiFiGuest.h"
#include "wifi/WiFiHost.h"

namespace {

struct Screen final : Varlo::server::WiFiEvents {};

} // namespace

// Each line is a datagram from one peer, to a host and to a guest. The transport has no sockets, so nothing is sent.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Config::LOGS_ENABLED = false;
    Platform::VirtualClock clock;
    const Platform::ScopedService<Platform::Clock> installed(clock);
    const Platform::Endpoint peer{"10.0.0.2", 3001};
    const UDPCore::UDPComponent transport;
    Varlo::server::WiFiHost host(transport);
    Varlo::server::WiFiGuest guest(transport, peer);
    guest.onBoardLoaded();
    Screen screen;
    for (const std::string& line : Utils::split({reinterpret_cast<const char*>(data), size}, "\n")) {
        if (line.empty())
            host.announceGame("regular");
        const UDPCore::UDPEvent event({line, peer});
        try {
            host.handle(event, screen);
            guest.handle(event, screen);
        } catch (const JsonError&) {
            continue;
        }
        host.update(screen);
        guest.update(screen);
        clock.advance(std::chrono::seconds(1));
    }
    return 0;
}
