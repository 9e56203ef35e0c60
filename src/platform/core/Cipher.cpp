/*
 * Wraps OpenSSL's ciphers, Base64 and random source in functions that take and return std::string.
 * encrypt() and decrypt() both go through run(), differing only in the direction. Every check goes
 * through require(), so failures surface as Error and no partial result is returned.
 */
#include "platform/core/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace Platform::Cipher {

namespace {

// The values are those that EVP_CipherInit_ex expects for its last argument.
enum Direction { Decrypt = 0, Encrypt = 1 };

void require(bool condition, const char* failure) {
    if (condition)
        return;
    // The error queue is shared with the TLS connections of this thread.
    ERR_clear_error();
    throw Error(failure);
}

const unsigned char* input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// OpenSSL writes straight into the string, so it must already have its full size.
unsigned char* output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL takes lengths as int. The limit of 2^30 leaves room for growth: Base64 adds a third,
// which still fits.
int sizeOf(std::string_view bytes) {
    require(bytes.size() < 1 << 30, "input too long");
    return static_cast<int>(bytes.size());
}

// The key is taken by value because the DES case triples it.
std::string run(Direction direction, Algorithm algorithm, std::string key, std::string_view iv, std::string_view data) {
    // OpenSSL 3 has single DES switched off; triple DES with one key three times gives the same bytes.
    const EVP_CIPHER* cipher = algorithm == Algorithm::Des ? EVP_des_ede3_cbc() : EVP_aes_256_cbc();
    if (algorithm == Algorithm::Des)
        key = key + key + key;
    // OpenSSL gets key and IV as bare pointers, so a short one would be read past its end. For DES
    // the check sees the tripled key: 8 bytes make the 24 required, 7 make 21 and are refused.
    require(sizeOf(key) == EVP_CIPHER_get_key_length(cipher), "wrong key size");
    require(sizeOf(iv) == EVP_CIPHER_get_iv_length(cipher), "wrong IV size");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, input(key), input(iv), direction),
            "cipher unavailable");

    // Padding can make the output longer than the input: 16 bytes encrypted with AES become 32.
    // The spare block covers that, and the resize below cuts the string to what was written.
    std::string result(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int last = 0;
    // The order matters: the final call writes its last block behind the "body" bytes that the
    // update has reported.
    require(EVP_CipherUpdate(context.get(), output(result), &body, input(data), sizeOf(data)) &&
                EVP_CipherFinal_ex(context.get(), output(result) + body, &last),
            "wrong length or padding");
    result.resize(body + last);
    return result;
}

} // namespace

// The IV is not part of the result, so decrypt() has to be given the same one.
std::string encrypt(Algorithm algorithm, std::string_view key, std::string_view iv, std::string_view plain) {
    return run(Encrypt, algorithm, std::string(key), iv, plain);
}

std::string decrypt(Algorithm algorithm, std::string_view key, std::string_view iv, std::string_view encrypted) {
    return run(Decrypt, algorithm, std::string(key), iv, encrypted);
}

std::string toBase64(std::string_view bytes) {
    // Each 3 bytes begun take 4 characters, and EVP_EncodeBlock adds a NUL: 5 bytes need 8 + 1.
    // Its return value leaves out the NUL, so the resize drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(output(text), input(bytes), sizeOf(bytes)));
    return text;
}

std::string fromBase64(std::string_view text) {
    // OpenSSL takes "=" anywhere and counts padding as bytes, so the form is checked here.
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet must be "", "=" or "==". In "QUI="
    // it is "=", so 3 decoded bytes are cut to 2; in "A=B=" it is "=B=", which is refused.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(ALPHABET), text.size()));
    require(text.size() % 4 == 0 && std::string_view("==").starts_with(padding), "not Base64");

    std::string bytes(text.size() / 4 * 3, '\0');
    require(text.empty() || EVP_DecodeBlock(output(bytes), input(text), sizeOf(text)) >= 0, "not Base64");
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes can also return -1, which would pass as true, hence the comparison with 1.
    require(RAND_bytes(output(bytes), sizeOf(bytes)) == 1, "no source of random bytes");
    return bytes;
}

} // namespace Platform::Cipher
