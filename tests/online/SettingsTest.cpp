/*
 * Gives one setting a value that is refused, starts the game, and follows the refusal from the
 * trace to the scene that needs a server. Each test configures before it starts, then checks the
 * traced reason, the on-screen text that ends with the setting's name, and that the model holds no
 * connection.
 */
#include "foundation/ModelLocator.h"
#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "support/fixture/Environment.h"
#include "support/fixture/GameTest.h"

using namespace testing;

namespace {

// A setting that the servers would refuse stops online play with the reason, rather than a retry without end.
class SetUpWrongly : public Support::GameTest {
protected:
    // Keeps each result in m_settings until the fixture goes; a dropped result would end at once.
    void configure(const char* setting, const char* value) {
        m_settings.push_back(Support::setEnvironment(setting, value));
        Config::applySettings();
    }

    ModelLocator& model = ModelLocator::getInstance();

private:
    std::vector<Platform::Subscription> m_settings;
};

TEST_F(SetUpWrongly, TheLobbyNamesAKeyThatTheServersWouldRefuseAndConnectsToNothing) {
    configure("VARLO_LOGIN_KEY", "x");
    start();
    EXPECT_THAT(Utils::traceTexts(3000),
                HasSubstr("Setting VARLO_LOGIN_KEY: a key of 32 bytes is needed, and it has 1; it is not used"));

    // The player is filled in by hand because the lobby is opened directly, without a login.
    model.selfPlayerInfo = {.id = 100, .nickname = "Mara", .role = ModelLocator::ROLE_REGISTERED};
    open("LoggedLobbyScene");
    wait(10);
    EXPECT_TRUE(find("SetupCanvas").isShown());
    EXPECT_THAT(find("SetupCanvas").text(), AllOf(HasSubstr("set up wrongly"), EndsWith("VARLO_LOGIN_KEY")));
    EXPECT_FALSE(find("ConnectCanvas").isShown());
    EXPECT_FALSE(find("ReconnectCanvas").isShown());
    EXPECT_EQ(model.connection.get(), nullptr);
}

TEST_F(SetUpWrongly, TheTelevisionScreenNamesAMalformedPortAndGoesBack) {
    // The text starts with a usable number, so a parser that stops at the first letter would
    // accept 39557.
    configure("VARLO_GAME_PORT", "39557abc");
    start();
    EXPECT_THAT(Utils::traceTexts(3000),
                HasSubstr("Setting VARLO_GAME_PORT: \"39557abc\" is not a whole number; it is not used"));

    open("CastScene");
    EXPECT_THAT(dialogText(), AllOf(HasSubstr("set up wrongly"), EndsWith("VARLO_GAME_PORT")));
    EXPECT_FALSE(find("ConnectCanvas").isShown());
    EXPECT_EQ(model.watchConnection.get(), nullptr);
    answer(0);
    wait(1);
    EXPECT_EQ(Scenes::currentSceneName(), "InitScene");
}

} // namespace
