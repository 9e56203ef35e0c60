#pragma once

#include "engine/rules/Rule.h"

namespace Varlo::Server {

/// The one door for requests, whether a person or a robot sends them.
class Requests : Rule {
public:
    using Rule::Rule;

    void handleCommand(int clientID, std::string_view name, const Payload* cmdData);
    template <class Request>
    void handleCommand(int clientID, const Request& request) {
        handleCommand(clientID, Request::name, &request);
    }

    std::int64_t numHandled() const { return m_numHandled; }

private:
    std::int64_t m_numHandled = 0;
};

} // namespace Varlo::Server
