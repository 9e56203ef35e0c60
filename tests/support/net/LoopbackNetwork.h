#pragma once

#include "platform/core/UdpSocket.h"

#include <unistd.h>

namespace Support {

/// A local network on a loopback address of this process's own. A broadcast reaches that address and nothing else.
struct LoopbackNetwork : Platform::LocalNetwork {
    std::string address() const override { return isConnected ? own : ""; }
    std::string broadcastAddress() const override { return address(); }
    std::unique_ptr<Platform::UdpSocket> open(int port) const override {
        return std::make_unique<Platform::UdpSocket>(Platform::Endpoint{own, port});
    }

    bool isConnected = true;
    const std::string own = "127." + std::to_string(1 + (getpid() >> 16)) + '.' + std::to_string(getpid() >> 8 & 255) +
                            '.' + std::to_string(getpid() & 255);
};

} // namespace Support
