#include "foundation/core/SimpleCrypto.h"

#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "platform/core/Cipher.h"
#include "platform/core/Utf8.h"

namespace Cipher = Platform::Cipher;

std::string SimpleCrypto::Crypt(std::string_view text) {
    try {
        const std::string& keyAndIV = Config::INVITE_KEY;
        const std::string plain = Platform::Utf8::toUtf16LE(text);
        std::string token = Cipher::toBase64(Cipher::encrypt(Cipher::Algorithm::Des, keyAndIV, keyAndIV, plain));
        std::ranges::replace(token, '/', '_');
        std::ranges::replace(token, '+', '-');
        return token;
    } catch (const Cipher::Error& failure) {
        Utils::trace(std::string("[ERROR] Crypt exception: ") + failure.what());
        return "";
    }
}

std::optional<std::string> SimpleCrypto::Decrypt(std::string_view text) {
    std::string token(text);
    std::ranges::replace(token, '_', '/');
    std::ranges::replace(token, '-', '+');
    try {
        const std::string bytes = Cipher::fromBase64(token);
        if (bytes.empty()) {
            Utils::trace("[ERROR] Decrypt inputbuffer null: 0 bytes");
            return std::nullopt;
        }
        const std::string& keyAndIV = Config::INVITE_KEY;
        return Platform::Utf8::fromUtf16LE(Cipher::decrypt(Cipher::Algorithm::Des, keyAndIV, keyAndIV, bytes));
    } catch (const Cipher::Error& failure) {
        Utils::trace(std::string("[ERROR] Decrypt exception: ") + failure.what());
        return std::nullopt;
    }
}
