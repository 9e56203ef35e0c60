/*
 * Runs the client side of the game connection: it keeps the link alive, reconnects after a loss,
 * and turns received frames into packets for the registered handlers. FireSocketClient is a thin
 * shell around a shared Session, which timers and delayed packets refer to weakly, so a late
 * callback finds either a living session or nothing. A received frame is parsed, then dispatched
 * at once, put off by its own timeout, or dropped. Outgoing commands are wrapped in an envelope
 * and serialised before the call returns.
 */
#include "protocol/FireSocketClient.h"

#include "foundation/core/EasyTimer.h"
#include "foundation/core/Utils.h"
#include "foundation/core/VarloTimer.h"
#include "platform/core/Log.h"
#include "protocol/WrapSerializer.h"
#include "protocol/connection/CoreClient.h"
#include "protocol/connection/FrameDecoder.h"
#include "protocol/connection/FrameReader.h"
#include "protocol/connection/PacketHandlers.h"

#include <atomic>

namespace FireSocket {

using namespace Packets;

namespace {

constexpr int KEEP_ALIVE_INTERVAL = 5000;
// Longer than two keep-alive intervals, so one lost answer does not end the connection: with pings
// at 0, 5000 and 10000, the deadline of the first falls at 11000, and a pong to any of the three
// stops it.
constexpr int PONG_DEADLINE = 11000;
constexpr int RECONNECT_PAUSE = 2000;
constexpr int MAX_DELAYED_PACKETS = 10000;
// What waits for its time is held by the size of its frame: room for two of the largest, which no game comes near.
constexpr std::size_t MAX_DELAYED_BYTES = 2 * Network::FrameReader::MAX_FRAME_SIZE;
// The game puts a command off by seconds; a longer delay would only hold memory.
constexpr int MAX_PACKET_DELAY = 60'000;

// Stops first, so that the time counts from now even if the timer was already running.
void restart(VarloTimer& timer) {
    timer.Stop();
    timer.Start();
}

} // namespace

/// What the listen thread and the timers share with the client, and may hold for a moment longer than it lives.
class FireSocketClient::Session final : public Network::CoreClient {
public:
    Session(std::string host, int port, Callbacks callbacks)
        : CoreClient(std::move(host), port), m_callbacks(std::move(callbacks)) {}

    // Not part of the constructor, because weak_from_this is empty until a shared_ptr owns the
    // session. Called from there, the listeners would never find it.
    void attachTimers() {
        m_keepAliveTimer.addListener(whileAlive(&Session::OnKeepAliveTick), false);
        m_pongTimer.addListener(whileAlive(&Session::OnPongTimeout), true);
        m_reconnectTimer.addListener(whileAlive(&Session::OnReconnect), true);
    }

    // The client's last call. The session itself may live on for a moment if a callback holds it,
    // so the handlers are cleared and the timers stopped here instead of being left to its
    // destructor.
    void end() {
        release();
        packetHandlers->clear();
        for (VarloTimer* timer : {&m_keepAliveTimer, &m_pongTimer, &m_reconnectTimer})
            timer->Stop();
    }

    void send(const OutPacket& envelope) { SendPacket(WrapSerializer::Serialize(envelope)); }
    // The armed deadline is itself the record of an unanswered ping, so there is no separate flag
    // to keep in step.
    bool awaitsPong() const { return isConnected() && m_pongTimer.isArmed(); }

    const std::shared_ptr<PacketHandlers> packetHandlers = std::make_shared<PacketHandlers>();

private:
    // Wraps a member function or a callable taking a Session&, for use by a timer. The weak
    // pointer avoids a cycle in which the session's own timers would keep it alive, and the lock
    // keeps the session in existence until the call returns. Once the session is gone, the wrapper
    // does nothing.
    template <class Call>
    std::function<void()> whileAlive(Call call) {
        return [weak = weak_from_this(), call = std::move(call)] {
            if (const auto self = weak.lock())
                std::invoke(call, static_cast<Session&>(*self));
        };
    }

    void OnConnected(bool isReconnect) override {
        // A deadline left over from the previous connection must not cut off the new one.
        m_pongTimer.Stop();
        m_reconnectTimer.Stop();
        restart(m_keepAliveTimer);
        if (m_callbacks.onConnectCallback)
            m_callbacks.onConnectCallback(isReconnect);
    }

    // The timer starts before the callback, which may throw or drop the client.
    void OnConnectionFailed() override {
        restart(m_reconnectTimer);
        if (m_callbacks.onFailedCallback)
            m_callbacks.onFailedCallback(true);
    }

    // Only a loss that is to be repaired arms the reconnect timer; after a final disconnect no new
    // attempt starts from here. The keep-alive timer may go on ticking, as its tick sends nothing
    // while disconnected.
    void OnDisconnected(bool isReconnect) override {
        Utils::trace("Disconnected from server");
        if (isReconnect) {
            Utils::trace("RECONNECTING in 2..");
            restart(m_reconnectTimer);
        }
        if (m_callbacks.onDisconnectCallback)
            m_callbacks.onDisconnectCallback(isReconnect);
    }

    bool blocksListenThread() const override { return PacketHandlers::isDispatching(); }

    // The deadline runs from the oldest ping still unanswered, and only a pong stops it: a server that stays connected
    // but says nothing, or never finishes a frame, is lost like one whose socket fails.
    void OnKeepAliveTick() {
        if (!isConnected())
            return m_pongTimer.Stop();
        // Leaves a deadline that is already running as it is; restart here would push it back with
        // each ping, and it would never be reached.
        m_pongTimer.Start();
        const OutPacketMessage nothing;
        send(OutPacket("ping", &nothing, 0));
    }

    void OnPongTimeout() {
        if (!isConnected())
            return;
        Utils::trace("OnPongTimeout #Disconnecting");
        // Asks for a reconnect, so a silent server leads into the same retry path as a broken
        // socket.
        Disconnect(true, true);
    }

    void OnReconnect() {
        Utils::trace("INIT NEW CONNECTION");
        requestReconnect();
    }

    // Keeps one bad frame from ending the receiving of others. The try block also covers handlers
    // that are dispatched at once, so a standard exception from a handler is traced here as an
    // illegal packet too. Only a frame that yields no packet, not one that throws, is reported
    // through onUnreadableFrame.
    void OnPacketReceived(std::string_view frame) override {
        try {
            if (const std::optional<Packet> packet = ToPacket(frame))
                receive(*packet, frame.size());
            else
                dropUnreadable(frame);
        } catch (const std::exception& error) {
            Utils::trace(std::string("Excep ") + error.what());
            Utils::trace("Received illegal packet from server: " + frameExcerpt(frame));
        }
    }

    void dropUnreadable(std::string_view frame) {
        Utils::trace("Received unhandable packet: " + frameExcerpt(frame));
        if (m_callbacks.onUnreadableFrame && !isReleased())
            m_callbacks.onUnreadableFrame();
    }

    // Decides the fate of a parsed packet. A pong is taken first, before the connection check, and
    // goes no further. A positive timeout delays the packet; zero or a negative one means dispatch
    // at once.
    void receive(const Packet& packet, std::size_t frameSize) {
        if (packet.name == Commands::PONG)
            return m_pongTimer.Stop();
        if (packet.name == Commands::GAME_STARTING)
            Utils::trace("Received game starting");
        if (!isConnected())
            Platform::log(Platform::LogType::Warning, "Skipping packet because we are disconnected: " + packet.name);
        else if (packet.message->timeout > 0)
            dispatchLater(packet, frameSize);
        else
            packetHandlers->dispatch(packet);
    }

    // Only the listen thread adds, so a check and its addition are not split by another.
    void dispatchLater(const Packet& packet, std::size_t size) {
        if (const char* refusal = refusalToHold(packet.message->timeout, size))
            return Utils::trace(std::string("[ERROR] ") + refusal + ", dropping " + packet.name);
        // Counted before the timer is set, so that an early expiry cannot subtract first and wrap
        // the unsigned byte total.
        ++m_delayedPackets;
        m_delayedBytes += size;
        EasyTimer::SetTimeout(whileAlive([packet, size](Session& session) { session.dispatchDelayed(packet, size); }),
                              packet.message->timeout, false);
    }

    // Returns the reason for a refusal, or null if the packet may wait. The limits themselves are
    // allowed: a delay of 60000 passes and 60001 does not, and with 9999 packets waiting one more
    // fits, with 10000 none. The expiry side only lowers the totals, so a value read late can
    // refuse too much but not admit too much.
    const char* refusalToHold(int delay, std::size_t size) const {
        if (delay > MAX_PACKET_DELAY)
            return "Delay too long";
        if (m_delayedPackets >= MAX_DELAYED_PACKETS)
            return "Too many delayed packets";
        if (m_delayedBytes + size > MAX_DELAYED_BYTES)
            return "Delayed packets too large";
        return nullptr;
    }

    void dispatchDelayed(const Packet& packet, std::size_t size) {
        // The room is given back before anything else, so it is also freed when the connection is
        // gone or a handler throws.
        --m_delayedPackets;
        m_delayedBytes -= size;
        if (isConnected())
            packetHandlers->dispatch(packet);
        else
            Utils::trace("Skipping TIMEOUT packet because we are disconnected: " + packet.name);
    }

    const Callbacks m_callbacks;
    VarloTimer m_keepAliveTimer{KEEP_ALIVE_INTERVAL};
    VarloTimer m_pongTimer{PONG_DEADLINE};
    VarloTimer m_reconnectTimer{RECONNECT_PAUSE};
    // Atomic because a packet is added on the listen thread but may be taken off on another.
    std::atomic<int> m_delayedPackets = 0;
    std::atomic<std::size_t> m_delayedBytes = 0;
};

FireSocketClient::FireSocketClient(std::string host, int port, Callbacks callbacks)
    : m_session(std::make_shared<Session>(std::move(host), port, std::move(callbacks))) {
    m_session->attachTimers();
}

// Ends the session explicitly, since dropping the pointer does not destroy it while a callback
// still holds it.
FireSocketClient::~FireSocketClient() {
    m_session->end();
}

void FireSocketClient::setHost(std::string host) {
    m_session->setHost(std::move(host));
}

// Those that may run a callback work on a copy of the pointer, because a callback may destroy the client.
bool FireSocketClient::Connect() {
    return std::shared_ptr(m_session)->Connect();
}

void FireSocketClient::ConnectInBackground() {
    m_session->ConnectInBackground();
}

void FireSocketClient::Disconnect(bool isReconnect, bool useUpdateDisconnect) {
    std::shared_ptr(m_session)->Disconnect(isReconnect, useUpdateDisconnect);
}

void FireSocketClient::update() {
    std::shared_ptr(m_session)->update();
}

void FireSocketClient::updateConnect() {
    std::shared_ptr(m_session)->updateConnect();
}

bool FireSocketClient::isConnecting() const {
    return m_session->isConnecting();
}

bool FireSocketClient::isConnected() const {
    return m_session->isConnected();
}

bool FireSocketClient::awaitsPong() const {
    return m_session->awaitsPong();
}

// The envelope only points to the message, which is enough because it is serialised before this
// returns. If that fails, the command is traced and dropped, and the caller is not told.
void FireSocketClient::Send(std::string_view cmdName, const OutPacketMessage& packet, int toRoomID) {
    try {
        m_session->send(OutPacket(cmdName, &packet, toRoomID));
    } catch (const JsonError&) {
        Utils::trace("[ERROR] Could not serialize: " + std::string(cmdName));
    }
}

void FireSocketClient::Send(std::string_view cmdName, int toRoomID) {
    Send(cmdName, OutPacketMessage(), toRoomID);
}

// Wraps twice: the inner packet has the command and its room, the outer one is named "game" and
// goes to room 0. For room 7, the 7 therefore stands only in the inner packet. Both live on the
// stack until they are serialised.
void FireSocketClient::SendGame(std::string_view cmdName, int toRoomID, const OutPacketMessage* gamepacket) {
    const OutPacket inner(cmdName, gamepacket, toRoomID);
    m_session->send(OutPacket(Commands::GAME, &inner, 0));
}

void FireSocketClient::SendGame(std::string_view cmdName, int toRoomID) {
    const OutPacketMessage nothing;
    SendGame(cmdName, toRoomID, &nothing);
}

// The handler also gets packets that were put off, once their time is up and if the client is
// still connected. One registered for "pong" is not called, because the session takes that command
// itself.
Platform::Subscription FireSocketClient::RegisterPacketHandler(std::string name, Handler handler) {
    return m_session->packetHandlers->add(std::move(name), std::move(handler));
}

} // namespace FireSocket
