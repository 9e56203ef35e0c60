/*
 * Passes the link of a later start to the game that is already open and turns the outcome into an
 * exit status, with a message on failure.
 */
#include "app/SecondStart.h"

#include <cstdlib>

namespace SecondStart {

using Platform::InstanceChannel;

std::optional<int> handOver(const InstanceChannel& channel, const std::string& link, std::ostream& messages) {
    if (!channel.otherGameIsOpen())
        return std::nullopt;
    // A link of exactly LONGEST_TEXT bytes still passes. A longer one is replaced by the marker,
    // so that the open game can tell the player too.
    if (link.size() > InstanceChannel::LONGEST_TEXT) {
        InstanceChannel::send(channel.file(), LINK_TOO_LONG);
        messages << "varlo: the link is too long to open (" << link.size() << " bytes, at most "
                 << InstanceChannel::LONGEST_TEXT << ")\n";
        return EXIT_FAILURE;
    }
    // An empty text brings the open game to the front.
    if (InstanceChannel::send(channel.file(), link))
        return EXIT_SUCCESS;
    messages << "varlo: the game is already open, but it "
             << (link.empty() ? "does not answer" : "did not take the link") << "; try again in a moment\n";
    return EXIT_FAILURE;
}

} // namespace SecondStart
