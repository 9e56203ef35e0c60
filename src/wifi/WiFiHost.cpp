/*
 * Keeps the list of guests and takes the game through its stages: Lobby admits, Closed refuses
 * newcomers, Loading waits for the boards, Playing passes requests on. Datagrams come in through
 * handle(), which finds the sender by its endpoint and gives requests to processData(). Commands
 * go the other way: the send operations only queue them in each guest's outbox, where they wait
 * for the next update(). The mutex guards the list against other threads that send, and it cannot
 * be taken twice by one thread, so a method that locks it must be called without it.
 */
#include "wifi/WiFiHost.h"

#include "engine/SinglePlayerServer.h"
#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "protocol/Messages.h"

using namespace FireSocket::Packets;
using namespace UDPCore;
using std::to_string;

namespace Varlo::server {

namespace {

constexpr std::chrono::seconds ANNOUNCEMENT_INTERVAL(1);
// A board loads in seconds. A guest that has not answered for this long has gone without a word, as a phone that closes
// the game or leaves the network does. A ready guest waits as long for its host, counted from its own later start.
constexpr std::chrono::seconds ANSWER_WAIT(30);

// Robots have negative ids, and 0 is the bank's.
bool isGuestID(int playerID) {
    // Keeps a joiner from taking an id that the engine already uses: of -1, 0 and PLAYER_ID, none
    // passes.
    return playerID > 0 && playerID != Server::SinglePlayerServer::PLAYER_ID;
}

bool isMeantForGuests(std::string_view name) {
    return std::ranges::find(Commands::WiFiDisabledAck, name) != Commands::WiFiDisabledAck.end();
}

bool isOverlongChat(const Payload& request) {
    const auto* chat = request.as<ChatRoomRequestCmd>();
    return chat && Platform::Utf8::length(chat->message) > Config::CHAT_MESSAGE_MAX;
}

} // namespace

void WiFiHost::handle(const UDPEvent& event, WiFiEvents& events) {
    Guest* const sender = guestAt(event.anyIP);
    if (event.name() == "PING") {
        Platform::log(Platform::LogType::Info, "receive ping from game client");
        // Answered whoever asks, since a device that is still searching has no seat yet.
        m_transport.EmitToClient(joinFields({"PONG", "pong!"}), event.anyIP);
        Platform::log(Platform::LogType::Info, "[INFO] PONG message sended to connected player");
    } else if (event.name() == "ack_cmd" && sender) {
        const std::lock_guard lock(m_mutex);
        sender->outbox.acknowledge(event.field(1));
    } else if (event.name() == "leave" && sender) {
        OnReceiveLeaveDisconnect(*sender, shortened(event.field(1)), events);
    } else if (event.name() == "leave") {
        Utils::trace("[WIFI] ERROR. Quitter not found. " + event.anyIP.text());
    } else if (!sender && event.name() != JoinBluetoothGame::name) {
        Utils::trace("[ERROR] Connection id " + event.anyIP.text() + " not found");
    } else if (Commands::OpRequestCodeToPacketType.find(event.name())) {
        processData(event, events);
    } else {
        // A guest of a newer version may know more; nothing here can take it, and the player can do nothing about it.
        Utils::trace("[WIFI] Request cmd does not exist: " + shortened(event.name()) + " from " + event.anyIP.text());
    }
}

void WiFiHost::processData(const UDPEvent& event, WiFiEvents& events) {
    const Envelope envelope(event);
    const auto request = envelope.decode(Commands::OpRequestCodeToPacketType);
    // A guest sends a numbered request twice under one id, 600 ms apart, and the second copy ends
    // here. Address and name belong to the key, because two guests may draw the same id. A request
    // with an empty id is never compared, so each copy of it counts.
    if (!envelope.id.empty() && !alreadyReceivedIDs.add(event.anyIP.text() + envelope.name + envelope.id))
        return;
    // Handled before the sender is looked up, because a newcomer is not in the list yet.
    if (const auto* join = request->as<JoinBluetoothGame>())
        return admit(*join, event.anyIP, events);

    Guest* const sender = guestAt(event.anyIP);
    if (!sender || isMeantForGuests(envelope.name) || isOverlongChat(*request))
        return Utils::trace("[WIFI] Dropped " + envelope.name + " from " + event.anyIP.text());
    // A guest may answer more than one announcement. A bt_game_ready that comes after the start
    // fits neither branch and is ignored, as is any other request before the start.
    if (envelope.name == BluetoothGameReady::name && m_stage == Stage::Loading) {
        Utils::trace("[WIFI] bt_game_ready received");
        sender->device.ready = true;
        startIfAllReady(events);
    } else if (envelope.name != BluetoothGameReady::name && m_stage == Stage::Playing) {
        events.onRequest(sender->device.playerID, envelope.name, *request);
    }
}

void WiFiHost::admit(const JoinBluetoothGame& join, const Platform::Endpoint& sender, WiFiEvents& events) {
    Utils::trace("[WIFI] join_bt_game iHost:True gameStarted: " + Utils::boolText(m_stage == Stage::Playing));
    Guest* const known = guestWithID(join.playerID);
    // The port is left out of the comparison, since a game that was restarted may send from a new
    // one. The id alone is not enough: from another address it is refused.
    const bool returns = known && known->device.connection.address == sender.address;
    if (returns && m_stage == Stage::Playing)
        return restoreGame(*known, sender, events);

    // With eight guests in the list a ninth is refused, but one of the eight may join again while
    // the lobby is open, which overwrites its entry.
    const bool isNew =
        !known && isGuestID(join.playerID) && !guestAt(sender) && clientDevices.size() < MOST_WIFI_GUESTS;
    if (m_stage != Stage::Lobby || !(returns || isNew))
        return Utils::trace("[WIFI] Refused the join of " + sender.text());
    {
        // emplace_back may move the whole list, so other threads must be kept out, and a Guest
        // pointer obtained earlier must not be used afterwards.
        const std::lock_guard lock(m_mutex);
        Guest& guest = known ? *known : clientDevices.emplace_back();
        guest.device = {join.playerID, sender, shortened(join.nick), shortened(join.pawnID), shortened(join.diceID)};
        guest.supportsQueueID = join.clientWiFiVersion >= 2;
    }
    events.onDevice(guests());
}

void WiFiHost::restoreGame(Guest& guest, const Platform::Endpoint& sender, WiFiEvents& events) {
    Utils::trace("[WIFI] restoring player:" + guest.device.connection.text());
    {
        const std::lock_guard lock(m_mutex);
        // Has to be false before sendToClient(), which gives a quitter nothing. The outbox is
        // emptied first as well, so that the call to continue is all it holds.
        guest.device.quitted = false;
        guest.device.connection = sender;
        guest.outbox.clear();
        sendToClient(guest, BluetoothGameContinuing::name, BluetoothGameContinuing(m_gameType, true, WIFI_VERSION));
    }
    events.onGuestRejoined(guest.device.playerID);
}

void WiFiHost::OnReceiveLeaveDisconnect(Guest& guest, const std::string& reason, WiFiEvents& events) {
    // Copied, because the erase below can destroy or overwrite guest. For the same reason a caller
    // must not use its own pointer after this returns.
    const int playerID = guest.device.playerID;
    Utils::trace("[WIFI] WIFI USER LEFT " + to_string(playerID));
    {
        const std::lock_guard lock(m_mutex);
        guest.device.quitted = true;
        guest.outbox.clear();
        // Only a running game keeps a seat for someone who may come back.
        if (m_stage != Stage::Playing)
            std::erase_if(clientDevices, [](const Guest& other) { return other.device.quitted; });
    }
    if (m_stage <= Stage::Closed)
        return events.onDevice(guests());
    // In play the quitters keep their entries, so this asks whether all have quit. While loading
    // they have been erased, and it is true just for an empty list, which startIfAllReady() would
    // take for a list of ready guests.
    const bool wasLast = std::ranges::all_of(clientDevices, [](const Guest& other) { return other.device.quitted; });
    if (m_stage == Stage::Playing)
        sendToParticipants(Commands::USER_LEFT_RESPONSE, share(UserLeftCmd(playerID, reason)));
    else if (!wasLast)
        startIfAllReady(events);
    // May come after onAllReady(): if two guests are ready and the third leaves, the game starts
    // first and the departure is reported next.
    events.onGuestLeft(playerID, reason, wasLast);
}

void WiFiHost::announceGame(const std::string& gameType) {
    Utils::trace("[WIFI] Sending bt_game_starting. All clients support QUEUES: " +
                 Utils::boolText(allClientsSupportQueueID()));
    // Nothing is sent here. While this stage lasts, update() queues the call for each guest that
    // is not ready, and again every second.
    m_stage = Stage::Loading;
    m_gameType = gameType;
    m_answersDue = Platform::clock().now() + ANSWER_WAIT;
}

void WiFiHost::startIfAllReady(WiFiEvents& events) {
    if (!std::ranges::all_of(clientDevices, [](const Guest& guest) { return guest.device.ready; }))
        return;
    m_stage = Stage::Playing;
    events.onAllReady();
}

void WiFiHost::dropSilentGuests(WiFiEvents& events) {
    // The ids are collected first, because each departure erases an entry and shifts those behind
    // it. With two silent guests the first departure still leaves one unready; the second starts
    // the game, if anyone remains.
    std::vector<int> silent;
    for (const Guest& guest : clientDevices) {
        if (!guest.device.ready)
            silent.push_back(guest.device.playerID);
    }
    for (const int playerID : silent) {
        Utils::trace("[WIFI] No answer to bt_game_starting from " + to_string(playerID));
        if (Guest* guest = guestWithID(playerID))
            OnReceiveLeaveDisconnect(*guest, "socket end", events);
    }
}

void WiFiHost::update(WiFiEvents& events) {
    if (m_stage == Stage::Loading && Platform::clock().now() >= m_answersDue)
        dropSilentGuests(events);
    // Taken only now, since dropSilentGuests() leads to methods that lock it themselves.
    const std::lock_guard lock(m_mutex);
    const bool announces = m_stage == Stage::Loading && Platform::clock().now() >= m_nextAnnouncement;
    if (announces)
        m_nextAnnouncement = Platform::clock().now() + ANNOUNCEMENT_INTERVAL;
    for (Guest& guest : clientDevices) {
        if (announces && !guest.device.ready)
            sendToClient(guest, BluetoothGameStarting::name, BluetoothGameStarting(m_gameType, WIFI_VERSION));
        guest.outbox.flush([&](const std::string& data) { m_transport.EmitToClient(data, guest.device.connection); });
    }
}

void WiFiHost::abort(std::string_view reason) {
    const std::lock_guard lock(m_mutex);
    for (Guest& guest : clientDevices) {
        const Platform::Endpoint& connection = guest.device.connection;
        guest.outbox.flushAll([&](const std::string& data) { m_transport.EmitToClient(data, connection); });
        // Sent directly and not queued: WIFIManager::destroy() closes the sockets right after
        // this, so no later update() could deliver it.
        m_transport.EmitToClient(joinFields({"game_aborted_by_host", reason}), connection);
    }
}

std::vector<BTDevice> WiFiHost::guests() const {
    std::vector<BTDevice> devices;
    std::ranges::transform(clientDevices, std::back_inserter(devices), &Guest::device);
    return devices;
}

bool WiFiHost::allClientsSupportQueueID() const {
    return std::ranges::all_of(clientDevices, &Guest::supportsQueueID);
}

WiFiHost::Guest* WiFiHost::guestAt(const Platform::Endpoint& connection) {
    const auto found = std::ranges::find_if(clientDevices, [&](const Guest& guest) {
        // A quitter is not found here, so its requests are dropped until it joins again.
        // guestWithID() does find it, which is how it gets its seat back.
        return !guest.device.quitted && guest.device.connection == connection;
    });
    return found == clientDevices.end() ? nullptr : &*found;
}

WiFiHost::Guest* WiFiHost::guestWithID(int playerID) {
    const auto found =
        std::ranges::find_if(clientDevices, [&](const Guest& guest) { return guest.device.playerID == playerID; });
    return found == clientDevices.end() ? nullptr : &*found;
}

void WiFiHost::sendTo(int clientID, std::string_view name, Server::MessagePtr message) {
    const std::lock_guard lock(m_mutex);
    if (Guest* guest = guestWithID(clientID))
        sendToClient(*guest, name, *message);
}

void WiFiHost::sendToParticipants(std::string_view name, Server::MessagePtr message) {
    // 0 excludes nobody, because isGuestID() lets no guest have it.
    sendToOtherParticipants(0, name, std::move(message));
}

void WiFiHost::sendToOtherParticipants(int excludeClientID, std::string_view name, Server::MessagePtr message) {
    const std::lock_guard lock(m_mutex);
    for (Guest& guest : clientDevices) {
        if (guest.device.quitted && excludeClientID == 0)
            Utils::trace("[WIFI] sendToParticipants not sending " + std::string(name) +
                         " to quitter: " + to_string(guest.device.playerID));
        else if (guest.device.playerID != excludeClientID)
            sendToClient(guest, name, *message);
    }
}

void WiFiHost::sendToClient(Guest& guest, std::string_view name, const Message& message) {
    if (guest.device.quitted)
        return;
    // A single guest of version 1 turns the numbers off for all. Otherwise each copy gets its own:
    // after 4, a command to three guests takes 5, 6 and 7. Names in WiFiDisabledAck carry the
    // number in their datagram, but their outbox entry has an empty queueID.
    const std::string queueID = allClientsSupportQueueID() ? to_string(++queueNextID) : "";
    guest.outbox.add({.cmdName = std::string(name),
                      .data = envelopeDatagram(name, queueID, &message) + '\0',
                      .queueID = isMeantForGuests(name) ? "" : queueID});
}

} // namespace Varlo::server
