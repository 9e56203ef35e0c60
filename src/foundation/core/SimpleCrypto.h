#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Scrambles the room of an invitation link. It keeps links from being guessed by counting; it keeps no secret.
class SimpleCrypto {
public:
    /// Characters that are safe in an address. Empty, with a trace line, when Config::INVITE_KEY is unusable.
    static std::string Crypt(std::string_view text);
    /// Nothing, with a trace line, for a text that does not unscramble.
    static std::optional<std::string> Decrypt(std::string_view text);
};
