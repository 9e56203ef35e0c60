#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// The encodings that the game's servers expect. Bytes travel in std::string. Any thread.
namespace Platform::Cipher {

/// A key or IV of the wrong size, or input that does not decode.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Both are used in CBC mode with PKCS#7 padding.
enum class Algorithm {
    Aes256, ///< 32-byte key, 16-byte IV
    Des,    ///< 8-byte key, 8-byte IV
};

std::string encrypt(Algorithm algorithm, std::string_view key, std::string_view iv, std::string_view plain);
std::string decrypt(Algorithm algorithm, std::string_view key, std::string_view iv, std::string_view encrypted);

/// The standard alphabet, padded with "=", on one line.
std::string toBase64(std::string_view bytes);
std::string fromBase64(std::string_view text);

/// Unpredictable, unlike Platform::random(), which a seed replays.
std::string randomBytes(std::size_t count);

} // namespace Platform::Cipher
