#pragma once

#include "platform/ui/Picture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Ui {

/// One HTTP or HTTPS transfer, under way from its construction and aborted by its destruction. Certificates are
/// verified; other schemes and placeholder hosts fail without touching the network. Redirects are followed within the
/// scheme, host and port of the address asked, and fail the transfer elsewhere. Main thread only.
class HttpRequest {
public:
    using Headers = std::map<std::string, std::string>;

    /// A POST when there is a body, else a GET.
    HttpRequest(const std::string& url, const Headers& headers, const std::optional<std::string>& body);
    ~HttpRequest();

    bool isDone() const;
    /// The body of the reply, which may be binary.
    const std::string& text() const;
    Picture picture() const { return Picture::decode(text()); }
    /// Empty after a status below 400. It never quotes the address, which may hold a password.
    const std::string& error() const;

    /// How many transfers are waiting for the network.
    static int underWay();

private:
    struct Transfer;
    std::unique_ptr<Transfer> m_transfer;
};

} // namespace Ui
