/*
 * Plays the part of a person at another device over a real connection. The constructor registers
 * for the packets, connects and logs in; from then on onPacket drives everything. A call to a game
 * is answered with ready, game commands go to the scripted player, and its moves return through
 * the same connection. Each packet is also kept for tests to look up.
 */
#include "support/online/RemotePlayer.h"

#include "foundation/core/Config.h"
#include "foundation/core/ImageTool.h"
#include "protocol/Commands.h"

#include <algorithm>

using namespace FireSocket::Packets;

namespace Support {

namespace {

// Once this many packets are held, each new one pushes out the oldest.
constexpr std::size_t PACKETS_KEPT = 20000;

} // namespace

RemotePlayer::RemotePlayer(int id, std::string name)
    : id(id), nickname(std::move(name)), connection(Config::PLX_HOST, Config::GAME_PORT), m_random(id),
      m_player(id, Platform::clock(), m_random,
               [this](int, const Sim::Move& move) { connection.SendGame(move.name, m_roomID, move.data.get()); }) {
    // The handlers are in place before Connect, so the first packets from the server are not
    // missed.
    const auto handler = std::bind_front(&RemotePlayer::onPacket, this);
    m_handlers.push_back(connection.RegisterPacketHandler(Commands::GAME, handler));
    for (const PacketType& type : Commands::OpCodeToPacketType) {
        // GAME was registered above. Registering it again would record each game packet twice and
        // play it twice.
        if (type.name != Commands::GAME)
            m_handlers.push_back(connection.RegisterPacketHandler(std::string(type.name), handler));
    }
    if (!connection.Connect())
        throw std::runtime_error("The game server does not answer");

    NewPlayer login;
    login.id = id;
    login.nickname = nickname;
    // Nickname and id are joined and doubled: Ann with id 201 gives Ann201Ann201. The server
    // decrypts the token and compares it with the same text.
    const std::string half = nickname + std::to_string(id);
    login.oauth_token = ImageTools::ImageTool::Scale(half + half).value();
    connection.Send("new player", login);
}

void RemotePlayer::join(int roomID, std::string password) {
    send(JoinTable(roomID, "join", std::move(password)));
}

void RemotePlayer::say(std::string text) {
    const ChatRoomRequestCmd line(std::move(text));
    connection.SendGame(line.name, m_roomID, &line);
}

std::vector<Packet> RemotePlayer::received(std::string_view name) const {
    const std::lock_guard lock(m_mutex);
    std::vector<Packet> named;
    // Game commands all travel under the one packet name GAME, so the inner name is compared too.
    // The result holds copies, oldest first.
    std::ranges::copy_if(m_received, std::back_inserter(named),
                         [&](const Packet& packet) { return packet.name == name || packet.gamename == name; });
    return named;
}

// The room is stored before ready is sent, so the scripted player's moves already carry the right
// room. The packet is recorded last, which means that a test that finds it in received() knows the
// reaction to it has run. The mutex covers only the list and is not held while sending.
void RemotePlayer::onPacket(const Packet& packet) {
    if (const auto* call = packet.as<GameStartingCmd>()) {
        m_roomID = call->roomID;
        connection.Send("ready", Ready(call->roomID, {}));
    } else if (packet.name == Commands::GAME) {
        m_player.receive(packet.gamename, packet.message);
    }
    const std::lock_guard lock(m_mutex);
    m_received.push_back(packet);
    if (m_received.size() > PACKETS_KEPT)
        m_received.pop_front();
}

} // namespace Support
