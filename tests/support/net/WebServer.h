#pragma once

#include "support/net/LoopbackServer.h"

#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace Support {

/// An HTTP server on the loopback interface.
class WebServer {
public:
    struct Request {
        std::string method;
        /// As it was sent, still percent-encoded.
        std::string path;
        /// Names in lower case.
        std::map<std::string, std::string> headers;
        std::string body;

        /// The decoded value of a form field; empty when absent.
        std::string field(std::string_view name) const;
        /// The decoded path segment that follows "/<name>/"; empty when absent.
        std::string segment(std::string_view name) const;
    };

    struct Response {
        std::string body;
        int status = 200;
        /// Whole lines, each ending in "\r\n".
        std::string extraHeaders;

        /// Keeps the client waiting for ever.
        static Response silence() { return {.status = 0}; }
        /// Closes the connection without a word.
        static Response hangUp() { return {.status = -1}; }
    };
    using Handler = std::function<Response(const Request&)>;

    explicit WebServer(int port = 0);
    ~WebServer();

    std::string url() const;

    /// Of the routes that a path begins with, the latest wins; without one the answer is 404. Handlers run one at a
    /// time, on threads of the server.
    void route(std::string pathPrefix, Handler handler);
    void route(std::string pathPrefix, Response fixed);
    /// The requests so far whose path begins like that.
    std::vector<Request> requests(std::string_view pathPrefix = "") const;

private:
    struct Client;

    void acceptClients();
    void serve(Platform::TcpSocket& socket);
    Response answer(const Request& request);

    LoopbackServer m_listener;
    mutable std::recursive_mutex m_mutex;
    std::vector<std::pair<std::string, Handler>> m_routes;
    std::vector<Request> m_requests;
    std::atomic<bool> m_stopping = false;
    std::thread m_acceptor;
};

} // namespace Support
