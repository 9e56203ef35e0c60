/*
 * Seats the players of a solo, pass-and-play or Wi-Fi game and routes commands to them. The first
 * two kinds are seated in the constructor; a Wi-Fi game starts empty and waits for
 * setBluetoothPlayers, which may be followed by formTeams. Ids steer the routing: robots have
 * negative ones and are called directly, while people are reached through the local client or, in
 * a Wi-Fi game, through the host's peers. m_selfID follows whoever holds the device.
 */
#include "engine/SinglePlayerServer.h"

#include "engine/Trace.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "platform/core/Log.h"

namespace Varlo::Server {

namespace {

std::string numbered(std::string_view title, int number) {
    return joined(Texts::get(title), " ", number);
}

} // namespace

SinglePlayerServer::SinglePlayerServer(const GameOptions& options, EngineHost host)
    : m_host(std::move(host)), m_options(options) {
    trace("[INFO] SinglePlayerServer isPassToPlayer: ", options.isPassToPlayer, " isBluetooth: ", options.isBluetooth,
          " numPlayers: ", options.numPlayers, " numRobots: ", options.numRobots);
    // The limits go into m_options before a seat is made, because the seat helpers read the counts
    // and the start money from there.
    m_options.numPlayers = std::clamp(options.numPlayers, MIN_PLAYERS, MAX_PLAYERS);
    m_options.numRobots = std::clamp(options.numRobots, 0, MAX_PLAYERS);
    m_options.startMoney = limited(options.startMoney);
    if (!options.isBluetooth) {
        Roster::Players players;
        for (int seat = 0; seat < m_options.numPlayers; ++seat)
            players.push_back(options.isPassToPlayer ? passAndPlaySeat(seat) : soloSeat(seat));
        seatPlayers(std::move(players));
        if (options.rules.isTeams)
            m_roster.formTeams(m_options.startMoney);
    }
    // Records what was really formed: five players who asked for teams get none, and a Wi-Fi game,
    // still without players, has none until formTeams is called.
    m_options.rules.isTeams = m_roster.hasTeams();
}

ServerPlayer SinglePlayerServer::makePlayer(int id, std::string nickname, int robotLevel) const {
    ServerPlayer player{.id = id, .nickname = std::move(nickname), .client = Config::OS};
    player.customData.money = player.customData._money = m_options.startMoney;
    // A level outside the known range is pulled into it; a person has level 0.
    player.customData.robotLevel = isRobot(id) ? std::clamp<int>(robotLevel, EASY_ROBOT, HARD_ROBOT) : 0;
    return player;
}

ServerPlayer SinglePlayerServer::soloSeat(int seat) const {
    if (seat == 0)
        return makePlayer(PLAYER_ID, soloPlayerName.empty() ? Texts::get("Player") : soloPlayerName, 0);
    // Seat 1 becomes robot -1 and takes robotLevels[0], seat 2 becomes -2 and takes
    // robotLevels[1].
    return makePlayer(-seat, numbered("Robot", seat),
                      seat <= std::ssize(robotLevels) ? robotLevels[seat - 1] : HARD_ROBOT);
}

ServerPlayer SinglePlayerServer::passAndPlaySeat(int seat) const {
    const int id = PLAYER_ID + seat;
    // Robots take the last seats. With four players and one robot, seats 0 to 2 get ids 9 to 11
    // and seat 3 gets -12. If there are as many robots as players or more, every seat is a
    // robot's.
    const bool isRobotSeat = seat >= m_options.numPlayers - m_options.numRobots;
    const std::string& name = playerNames[seat];
    return makePlayer(isRobotSeat ? -id : id, name.empty() ? numbered("Player", seat + 1) : name, HARD_ROBOT);
}

// The list must not be empty. Its first player becomes the holder of the device and, outside
// pass-and-play, gets the pawn and dice selected here, in place of whatever extras he came with.
void SinglePlayerServer::seatPlayers(Roster::Players players) {
    if (!m_options.isPassToPlayer)
        players.front().extras = {.pawn = m_options.selectedPawn, .dice = m_options.selectedDice};
    m_selfID = players.front().id;
    m_roster.seat(std::move(players));
}

void SinglePlayerServer::setBluetoothPlayers(const std::vector<WiFiDevice>& devices) {
    const auto guard = lock();
    Roster::Players players;
    for (const WiFiDevice& device : devices) {
        // A guest picks its own id: it must not pass for a robot, the bank or somebody else.
        const bool isTaken = std::ranges::find(players, device.playerID, &ServerPlayer::id) != players.end();
        if (device.playerID <= 0 || isTaken || players.size() == MAX_PLAYERS)
            continue;
        players.push_back(makePlayer(device.playerID, device.name, 0));
        players.back().extras = {.pawn = device.pawnID, .dice = device.diceID};
    }
    // With no usable device the roster stays as it was, since seatPlayers needs a first player.
    if (players.empty())
        return;
    // Robots fill the seats that the guests leave, up to MAX_PLAYERS. Their negative ids cannot
    // clash with the guests', which are above 0.
    for (int robot = 1; robot <= m_options.numRobots && players.size() < MAX_PLAYERS; ++robot)
        players.push_back(makePlayer(-robot, numbered("Robot", robot), HARD_ROBOT));
    seatPlayers(std::move(players));
}

void SinglePlayerServer::formTeams() {
    const auto guard = lock();
    m_roster.formTeams(m_options.startMoney);
    m_options.rules.isTeams = m_roster.hasTeams();
}

void SinglePlayerServer::setPlayerPawns(const std::vector<std::string>& pawns) {
    const auto guard = lock();
    // Surplus pawns are ignored, and seats beyond the end of the list keep the pawn they have.
    for (int seat = 0; seat < m_roster.size() && seat < std::ssize(pawns); ++seat)
        m_roster[seat].extras.pawn = pawns[seat];
}

int SinglePlayerServer::selfID() const {
    const auto guard = lock();
    return m_selfID;
}

void SinglePlayerServer::sendToParticipants(std::string_view name, const MessagePtr& data) {
    sendToDevices(name, data);
    // No robot here has id 0, so nobody is left out.
    sendToRobots(name, data, 0);
}

void SinglePlayerServer::sendToOtherParticipants(std::string_view name, int clientID, const MessagePtr& data) {
    // All the players are people sharing this one device, so there is no other participant to
    // tell.
    if (m_options.isPassToPlayer && !m_roster.hasRobots())
        return;
    // The local client is skipped when it is the sender itself: the host's id in a Wi-Fi game,
    // otherwise the current holder of the device.
    if (clientID != (m_options.isBluetooth ? PLAYER_ID : m_selfID))
        sendToLocalClient(name, data);
    if (m_options.isBluetooth && m_host.peers)
        m_host.peers->sendToOtherParticipants(clientID, name, data);
    // In a Wi-Fi game, what a robot does is not passed on to the other robots; on a single device
    // it is.
    if (!m_options.isBluetooth || !isRobot(clientID))
        sendToRobots(name, data, clientID);
}

void SinglePlayerServer::sendTo(int clientID, std::string_view name, const MessagePtr& data) {
    Platform::log(Platform::LogType::Info, joined("send to ", clientID, " ", name, " isBluetooth:",
                                                  m_options.isBluetooth, " isPassToPlayer:", m_options.isPassToPlayer));
    // Without Wi-Fi, every person's command ends at the one local client, whatever the id. In a
    // Wi-Fi game without peers, a command for a guest is dropped.
    if (isRobot(clientID))
        handleCommandToRobot(clientID, name, data);
    else if (!m_options.isBluetooth || clientID == PLAYER_ID)
        sendToLocalClient(name, data);
    else if (m_host.peers)
        m_host.peers->sendTo(clientID, name, data);
}

void SinglePlayerServer::sendToLocalClient(std::string_view name, const MessagePtr& data) {
    m_host.sendManager.handleAsyncCommand(name, data);
}

void SinglePlayerServer::sendToDevices(std::string_view name, const MessagePtr& data) {
    sendToLocalClient(name, data);
    if (m_options.isBluetooth && m_host.peers)
        m_host.peers->sendToParticipants(name, data);
}

void SinglePlayerServer::sendToRobots(std::string_view name, const MessagePtr& data, int exceptID) {
    // The robot's handler runs inside this loop, so it must not reseat the roster.
    for (const ServerPlayer& player : m_roster)
        if (isRobot(player.id) && player.id != exceptID)
            handleCommandToRobot(player.id, name, data);
}

void SinglePlayerServer::passToPlayer(int playerID) {
    ServerPlayer* player = m_roster.find(playerID);
    if (!player)
        return;
    // Set before the handler is called, so that a handler asking for selfID gets the new holder. A
    // robot becomes the holder too, but the handler is not called for it.
    m_selfID = playerID;
    if (!m_options.selectedDice.empty())
        player->extras.dice = m_options.selectedDice;
    if (!isRobot(playerID) && m_host.passClientHandler)
        m_host.passClientHandler(playerID);
}

} // namespace Varlo::Server
