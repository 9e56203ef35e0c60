#include "foundation/core/ImageTool.h"

#include "foundation/core/Config.h"
#include "platform/core/Cipher.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

namespace ImageTools {

namespace {

namespace Cipher = Platform::Cipher;

constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t IV_SIZE = 16;

std::string toAscii(std::string_view text) {
    std::string ascii;
    for (const char32_t character : Platform::Utf8::decode(text))
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ascii;
}

template <class Make>
std::optional<std::string> token(Make make) {
    try {
        return make();
    } catch (const Cipher::Error& failure) {
        Platform::log(Platform::LogType::Warning, std::string("Cannot make a token: ") + failure.what());
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> ImageTool::Scale(std::string_view text) {
    return token([&] {
        const std::string iv = Cipher::randomBytes(IV_SIZE);
        const std::string encrypted = Cipher::encrypt(Cipher::Algorithm::Aes256, Config::LOGIN_KEY, iv, text);
        return ToHexString(iv) + ':' + ToHexString(encrypted);
    });
}

std::optional<std::string> ImageTool::ScalePHP(std::string_view plainText) {
    return token([&] {
        // The web service expects an IV of zeros.
        const std::string iv(IV_SIZE, '\0');
        const std::string key = Config::REQUEST_KEY.substr(0, KEY_SIZE);
        return Cipher::toBase64(Cipher::encrypt(Cipher::Algorithm::Aes256, key, iv, toAscii(plainText)));
    });
}

std::string ImageTool::ToHexString(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char byte : bytes)
        text += {DIGITS[byte / 16], DIGITS[byte % 16]};
    return text;
}

} // namespace ImageTools
