/*
 * Checks the login, request and invitation tokens against the openssl command line, an independent
 * implementation given the same key and text. The helpers build a shell command and collect its
 * raw output, which each test brings into the token's own form before comparing. Invitations are
 * also decrypted again, and broken ones must give nothing but a trace line. The tests need a shell
 * and openssl on the path.
 */
#include "foundation/core/Config.h"
#include "foundation/core/ImageTool.h"
#include "foundation/core/SimpleCrypto.h"
#include "foundation/core/Utils.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace {

using ImageTools::ImageTool;
using testing::HasSubstr;

std::string outputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // c is an int so that a byte of 0xFF in the ciphertext is not taken for EOF.
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    // The shell reports the status of the last command in the pipe, which is openssl.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

/// The plain text is a format for the shell's printf.
std::string openssl(const std::string& options, const std::string& key, const std::string& iv,
                    const std::string& plain) {
    return outputOf("printf '" + plain + "' | openssl enc " + options + " -K " + ImageTool::ToHexString(key) + " -iv " +
                    iv);
}

TEST(Tokens, TheLoginTokenIsWhatOpensslGivesForItsFreshIV) {
    // The second text fills a 16-byte block exactly, so padding adds a whole further block; the
    // third has characters of more than one byte.
    for (const std::string plain : {"abc42abc42", "exactly 16 bytes", "Zoë-7Zoë-7"}) {
        const std::string token = ImageTool::Scale(plain).value();
        ASSERT_THAT(token, testing::MatchesRegex("[0-9A-F]{32}:([0-9A-F]{32})+"));
        // The token is the IV as 32 hex digits, a colon, then the ciphertext, which therefore
        // starts at 33.
        const std::string encrypted = openssl("-aes-256-cbc", Config::LOGIN_KEY, token.substr(0, 32), plain);
        EXPECT_EQ(token.substr(33), ImageTool::ToHexString(encrypted));
        EXPECT_NE(ImageTool::Scale(plain), token);
    }
}

TEST(Tokens, TheRequestTokenIsWhatOpensslGivesForTheAsciiText) {
    // Makes the text 66 bytes long, so its Base64 runs to 108 characters. The token must stay on
    // one line, as -A makes openssl do.
    const std::string tail(60, 'x');
    EXPECT_EQ(ImageTool::ScalePHP("Zoë中42" + tail),
              openssl("-aes-256-cbc -a -A", Config::REQUEST_KEY, std::string(32, '0'), "Zo??42" + tail));
}

TEST(Tokens, AnInvitationIsWhatOpensslGivesInAnAlphabetForLinks) {
    const std::string& key = Config::INVITE_KEY;
    // The text is encrypted with two bytes per character, low byte first. An octal escape takes up
    // to three digits, so the zero before the 7 is written \000 to keep the 7 apart.
    const std::string expected = openssl("-des-cbc -provider legacy -provider default -a -A", key,
                                         ImageTool::ToHexString(key), R"(r\0o\0o\0m\0007\0)");
    EXPECT_EQ(SimpleCrypto::Crypt("room7"), Utils::replaceAll(Utils::replaceAll(expected, "/", "_"), "+", "-"));

    for (int id = 1; id < 100; ++id) {
        const std::string room = "room" + std::to_string(id);
        const std::string token = SimpleCrypto::Crypt(room);
        EXPECT_EQ(token.find_first_of("/+"), token.npos);
        EXPECT_EQ(SimpleCrypto::Decrypt(token), room);
    }
}

TEST(Tokens, ABrokenInvitationGivesNothingAndATraceLine) {
    // "AAAA" decodes to 3 bytes, less than a block of 8. The last one decodes to 8 bytes, a whole
    // block, and fails only on its padding.
    const std::pair<std::string, std::string> cases[] = {
        {"", "[ERROR] Decrypt inputbuffer null: "},
        {"not base 64!", "[ERROR] Decrypt exception: not Base64"},
        {"AAAA", "[ERROR] Decrypt exception: wrong length"},
        {"AAAAAAAAAAA=", "[ERROR] Decrypt exception: wrong length or padding"},
    };
    for (const auto& [token, line] : cases) {
        EXPECT_EQ(SimpleCrypto::Decrypt(token), std::nullopt);
        EXPECT_THAT(Utils::traceTexts(60), HasSubstr(line));
    }
}

TEST(Tokens, AKeyOfTheWrongSizeGivesNoToken) {
    // The key is shared by all tests, so the old one is kept and put back.
    const std::string key = std::exchange(Config::LOGIN_KEY, "short");
    EXPECT_EQ(ImageTool::Scale("abc"), std::nullopt);
    Config::LOGIN_KEY = key;
}

} // namespace
