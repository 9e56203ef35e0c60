/*
 * Accepts loopback connections on one thread and gives each a thread of its own, which gathers
 * bytes until they parse as an HTTP request, records it and writes what the matching route
 * answers. Routes and recorded requests are shared by the test and the client threads under one
 * recursive mutex, which is held while a handler runs. To stop, the destructor raises a flag that
 * the acceptor checks between short waits; the client list is local to the acceptor, so leaving
 * its loop shuts down and joins the clients that remain.
 */
#include "support/net/WebServer.h"

#include "foundation/core/Utils.h"

#include <array>
#include <list>
#include <ranges>

namespace Support {

namespace {

constexpr Platform::Milliseconds STOP_CHECK_INTERVAL(20);

std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An incomplete or malformed escape is copied as it stands: "a%20b" becomes "a b", but
        // "100%" stays "100%".
        const bool escaped =
            text[i] == '%' && i + 2 < text.size() && std::isxdigit(text[i + 1]) && std::isxdigit(text[i + 2]);
        plain += escaped ? static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)) : text[i];
        i += escaped ? 2 : 0;
    }
    return plain;
}

// Nothing until the whole request has arrived.
std::optional<WebServer::Request> parse(const std::string& bytes) {
    const std::size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == bytes.npos)
        return std::nullopt;
    const auto lines = Utils::split(std::string_view(bytes).substr(0, headEnd), "\r\n");
    const auto words = Utils::split(lines[0] + " ", " ");
    WebServer::Request request{.method = words[0], .path = words[1]};
    for (std::string line : lines | std::views::drop(1)) {
        // A line without ": " counts as all name with an empty value; the two std::min calls keep
        // both positions inside the line.
        const std::size_t colon = std::min(line.find(": "), line.size());
        std::transform(line.begin(), line.begin() + colon, line.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        request.headers[line.substr(0, colon)] = line.substr(std::min(colon + 2, line.size()));
    }
    const auto length = request.headers.find("content-length");
    const std::size_t bodySize = length == request.headers.end() ? 0 : Utils::parseInt(length->second);
    // The 4 is the blank line that ends the head. With the head ending at 50 and a content-length
    // of 10, nothing is parsed before 64 bytes are there.
    if (bytes.size() < headEnd + 4 + bodySize)
        return std::nullopt;
    request.body = bytes.substr(headEnd + 4);
    return request;
}

} // namespace

std::string WebServer::Request::field(std::string_view name) const {
    const std::string prefix = std::string(name) + "=";
    for (const std::string& pair : Utils::split(body, "&")) {
        // Plus signs become spaces before the percent-decoding, so an encoded plus survives:
        // "a+b%2Bc" gives "a b+c".
        if (pair.starts_with(prefix))
            return unescape(Utils::replaceAll(pair.substr(prefix.size()), "+", " "));
    }
    return "";
}

std::string WebServer::Request::segment(std::string_view name) const {
    const auto segments = Utils::split(path, "/");
    // The last segment is left out of the search, so label[1] exists whenever a label is found:
    // "/user/7" gives "7" for "user".
    const auto label = std::find(segments.begin(), segments.end() - 1, name);
    return label == segments.end() - 1 ? "" : unescape(label[1]);
}

struct WebServer::Client {
    std::unique_ptr<Platform::TcpSocket> socket;
    std::atomic<bool> served = false;
    std::jthread thread;

    // Runs before the members are destroyed: the shutdown ends a blocked read, then the thread,
    // declared last, is joined while the socket still exists.
    ~Client() { socket->shutdown(); }
};

// The acceptor is the last member, so its thread starts when the others are ready.
WebServer::WebServer(int port) : m_listener(port), m_acceptor([this] { acceptClients(); }) {}

WebServer::~WebServer() {
    m_stopping = true;
    m_acceptor.join();
}

std::string WebServer::url() const {
    return "http://" + std::string(LoopbackServer::HOST) + ":" + std::to_string(m_listener.port());
}

void WebServer::route(std::string pathPrefix, Handler handler) {
    const std::lock_guard lock(m_mutex);
    // Put in front, because answer() takes the first match.
    m_routes.emplace(m_routes.begin(), std::move(pathPrefix), std::move(handler));
}

void WebServer::route(std::string pathPrefix, Response fixed) {
    route(std::move(pathPrefix), Handler([fixed = std::move(fixed)](const Request&) { return fixed; }));
}

std::vector<WebServer::Request> WebServer::requests(std::string_view pathPrefix) const {
    const std::lock_guard lock(m_mutex);
    std::vector<Request> matching;
    std::ranges::copy_if(m_requests, std::back_inserter(matching),
                         [&](const Request& request) { return request.path.starts_with(pathPrefix); });
    return matching;
}

void WebServer::acceptClients() {
    // A list, since each thread keeps a reference to its Client, which must not move as others
    // come and go.
    std::list<Client> clients;
    while (!m_stopping) {
        clients.remove_if([](const Client& client) { return client.served.load(); });
        if (auto socket = m_listener.accept(STOP_CHECK_INTERVAL)) {
            Client& client = clients.emplace_back();
            client.socket = std::move(socket);
            client.thread = std::jthread([this, &client] {
                serve(*client.socket);
                client.served = true;
            });
        }
    }
}

void WebServer::serve(Platform::TcpSocket& socket) {
    std::array<char, 65536> buffer{};
    std::string received;
    // Reads on after answering, until the client hangs up.
    for (auto bytes = socket.read(buffer); bytes && !bytes->empty(); bytes = socket.read(buffer)) {
        const auto request = parse(received.append(*bytes));
        if (!request)
            continue;
        received.clear();
        const Response response = answer(*request);
        // A negative status closes the connection. Zero writes nothing and reads on, which keeps
        // the client waiting.
        if (response.status < 0)
            return socket.shutdown();
        if (response.status != 0) {
            socket.write("HTTP/1.1 " + std::to_string(response.status) + (response.status < 400 ? " OK" : " Refused") +
                         "\r\nConnection: close\r\nContent-Length: " + std::to_string(response.body.size()) + "\r\n" +
                         response.extraHeaders + "\r\n" + response.body);
        }
    }
}

WebServer::Response WebServer::answer(const Request& request) {
    const std::lock_guard lock(m_mutex);
    // Recorded before the handler runs, so a handler that calls requests() finds its own request
    // there.
    m_requests.push_back(request);
    for (const auto& [prefix, handler] : m_routes) {
        // Calls a copy, because a handler may itself call route(), which shifts the vector's
        // elements while the handler is still running.
        if (request.path.starts_with(prefix))
            return Handler(handler)(request);
    }
    return {.status = 404};
}

} // namespace Support
