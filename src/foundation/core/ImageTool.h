#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ImageTools {

/// The tokens by which the servers recognise this client. Each is nothing, and the log says why, when its key in Config
/// is unusable.
class ImageTool {
public:
    /// The login token of the game server: "<IV>:<cipher text>" in hexadecimal, different every time.
    static std::optional<std::string> Scale(std::string_view text);
    /// The request token of the web service, in Base64. Characters outside ASCII count as "?".
    static std::optional<std::string> ScalePHP(std::string_view plainText);

    /// Two upper-case digits a byte.
    static std::string ToHexString(std::string_view bytes);
};

} // namespace ImageTools
