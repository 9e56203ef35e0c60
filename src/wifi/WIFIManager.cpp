/*
 * Runs one session frame by frame: update() searches for a host by ping, hands the received
 * datagrams to the guest or host side, starts the server when its time has come, and then gives
 * host and guest their timed work. Without init() there is no session, and update() does nothing.
 * All state hangs on one shared Session, which a callback may end or replace, so later steps check
 * before they go on. destroy() tells the peers before clear() closes the sockets.
 */
#include "wifi/WIFIManager.h"

#include "foundation/core/Utils.h"
#include "platform/core/Log.h"

using namespace UDPCore;

namespace Varlo::server {

namespace {

constexpr std::chrono::seconds PING_INTERVAL(1);

// Wraps a single datagram, so one whose JSON cannot be read costs only itself and the rest of the
// batch is still handled. Other exceptions pass through.
template <class Handle>
void dropIfUnreadable(Handle handle) try {
    handle();
} catch (const JsonError& failure) {
    Utils::trace(std::string("[ERROR][BT] Exception ") + failure.what());
}

} // namespace

void WIFIManager::init(bool iHost) {
    // Once, as the datagrams' handlers were set up once.
    if (!std::exchange(m_initialized, true))
        Utils::trace("[WIFI] PONG registered");
    m_session = std::make_shared<Session>();
    m_session->iHost = iHost;
    if (iHost)
        m_session->createServerAt = Platform::clock().now() + PING_INTERVAL;
}

void WIFIManager::update(WiFiEvents& events) {
    // Held here, because any event may end the session.
    const std::shared_ptr<Session> session = m_session;
    // Compares the pointers, not just for null: a callback may call destroy() and then init(), and
    // the rest of this batch must not reach the new session.
    const auto running = [&] { return session && m_session == session; };
    if (!running())
        return;
    PingPong(events);
    for (const UDPEvent& event : session->udpComponent.receiveAsClient()) {
        if (running())
            dropIfUnreadable([&] { onClientDatagram(event, events); });
    }
    for (const UDPEvent& event : session->udpComponent.receiveAsHost()) {
        if (running())
            dropIfUnreadable([&] { session->host->handle(event, events); });
    }
    // Comes after the client's datagrams, so that a PONG from this same frame still keeps a second
    // host from starting.
    if (running())
        createServer(events);
    if (host())
        host()->update(events);
    if (guest())
        guest()->update(events);
}

void WIFIManager::PingPong(WiFiEvents& events) {
    Session& session = *m_session;
    if (Platform::clock().now() < session.nextPing)
        return;
    session.nextPing = Platform::clock().now() + PING_INTERVAL;
    if (!isOnNetwork()) {
        Utils::trace("[WIFI] Please Connect to Wifi Hotspot");
        Utils::trace("[WIFI]Please Connect to Wifi Hotspot ");
        if (std::exchange(session.serverFound, false))
            events.onServerFound(false);
    } else if (!session.udpComponent.connect()) {
        if (!std::exchange(session.socketFailed, true))
            events.onProblem(WiFiEvents::Problem::SocketFailed);
    } else if ((!session.serverFound && !session.host) || (session.guest && session.guest->asksAfterHost())) {
        // Sent while no host is found, and by a guest in play; a guest that has found its host but
        // is not yet playing stays quiet.
        session.udpComponent.EmitToServer(joinFields({"PING", "ping!"}));
    }
}

void WIFIManager::createServer(WiFiEvents& events) {
    Session& session = *m_session;
    if (!session.createServerAt || Platform::clock().now() < *session.createServerAt)
        return;
    // One attempt for each init(): whichever check fails below, the device does not try again by
    // itself.
    session.createServerAt.reset();
    if (!isOnNetwork())
        events.onProblem(WiFiEvents::Problem::NoNetwork);
    else if (session.serverFound)
        events.onProblem(WiFiEvents::Problem::AnotherHost);
    else if (!session.udpComponent.StartServer())
        events.onProblem(WiFiEvents::Problem::SocketFailed);
    else
        onServerRunning(session);
}

void WIFIManager::onServerRunning(Session& session) {
    const std::string address = Platform::localNetwork().broadcastAddress();
    Platform::log(Platform::LogType::Info,
                  "UDP Server listening on IP " + address + " and port " + std::to_string(UDPComponent::SERVER_PORT));
    Platform::log(Platform::LogType::Info, "------- server is running -------");
    session.host.emplace(session.udpComponent);
}

void WIFIManager::onClientDatagram(const UDPEvent& event, WiFiEvents& events) {
    Session& session = *m_session;
    const bool fromOurHost = session.guest && session.guest->host() == event.anyIP;
    if (event.name() == "PONG" && (fromOurHost || !session.guest)) {
        // In a game the guest asks every second whether its host is there.
        const bool isNews = !std::exchange(session.serverFound, true);
        if (isNews)
            Utils::trace("[WIFI] receive pong - SERVER FOUND");
        // The first host to answer is taken, and a later PONG from another is dropped. The guest
        // must exist before onServerFound(), so that the screen can already join through guest().
        // A device that is to host only notes serverFound, which makes createServer() report
        // AnotherHost.
        if (!session.iHost && !session.guest)
            session.guest.emplace(session.udpComponent, event.anyIP);
        if (isNews && !session.iHost)
            events.onServerFound(true);
        if (session.guest)
            session.guest->handle(event, events);
    } else if (!fromOurHost) {
        Utils::trace("[WIFI] Dropped a datagram from " + event.anyIP.text());
    } else if (event.name() == "game_aborted_by_host") {
        Utils::trace("[WIFI] OnGameAbortedByHost!");
        // Cleared before the callback, so that the screen may begin a new session from there.
        clear();
        events.onAbortedByHost();
    } else {
        session.guest->handle(event, events);
    }
}

void WIFIManager::destroy(bool isDisconnect) {
    Utils::trace("[WIFI] MANAGER.DESTROY, isDisconnect: " + Utils::boolText(isDisconnect));
    const std::string_view reason = isDisconnect ? "socket end" : "quit";
    if (host())
        host()->abort(reason);
    else if (guest())
        m_session->udpComponent.EmitToServer(joinFields({"leave", reason}));
    clear();
}

void WIFIManager::clear() {
    Utils::trace("[WIFI] MANAGER.CLEAR");
    if (const auto session = std::exchange(m_session, nullptr)) {
        // Closed explicitly, because update() may still hold the session and so delay its
        // destructor.
        session->udpComponent.CloseServer();
        session->udpComponent.disconnect();
    }
}

} // namespace Varlo::server
