/*
 * Reads the command line, hands the link to a game that is already open, or else becomes the game
 * itself. main settles the options first, then the hand-over, then the display, and only then
 * calls play. play installs the preferences and the clock as services, builds the Application and
 * runs its stage until it ends.
 */
#include "app/Application.h"
#include "app/SecondStart.h"
#include "foundation/core/Config.h"
#include "platform/core/Preferences.h"
#include "platform/core/RealClock.h"
#include "platform/core/Service.h"

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view USAGE = R"(Usage: varlo [OPTION] [LINK]
A dice-and-property board game for two to eight players.

  LINK        an invitation to follow, in the game that is already open if there is one
  --verbose   print the trace log as well as warnings
  --version   print the version
  --help      print this text
)";

// One of the three is enough, and a variable that is set but empty counts too. QT_QPA_PLATFORM is
// included because Qt can run without a display server, for instance with "offscreen".
bool hasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

int play(bool verbose, const std::string& link, Platform::InstanceChannel& channel) {
    const auto printing = Platform::onLog([verbose](const Platform::LogEvent& event) {
        if (verbose || event.type != Platform::LogType::Info)
            std::cerr << std::string(event.text) + '\n';
    });
    // Locals are destroyed in reverse order, so the game goes first, while the clock, the
    // preferences and the log listener are still there for its destructor.
    Platform::Preferences preferences(Platform::Preferences::defaultFile());
    const Platform::ScopedService<Platform::Preferences> installedPreferences(preferences);
    Platform::RealClock clock;
    const Platform::ScopedService<Platform::Clock> installedClock(clock);

    Application game;
    game.openLinksFrom(channel);
    game.openLink(link);
    game.stage().run();
    clock.stop();
    return EXIT_SUCCESS;
}

} // namespace

// The try covers the whole body, so a standard exception from the options, the channel or the game
// itself ends as one message and a failure status.
int main(int argc, char** argv) try {
    bool verbose = false;
    std::string link;
    // "--help" and "--version" end the program where they are met, so arguments after them are not
    // checked. Of several links the last one counts.
    for (const std::string_view argument : std::vector<std::string_view>(argv + 1, argv + argc)) {
        if (argument == "--help") {
            std::cout << USAGE;
            return EXIT_SUCCESS;
        }
        if (argument == "--version") {
            std::cout << "Varlo " << Config::VERSION << '\n';
            return EXIT_SUCCESS;
        }
        if (argument == "--verbose")
            verbose = true;
        else if (argument.find("://") != argument.npos)
            link = argument;
        else
            throw std::runtime_error("unknown option " + std::string(argument) + "; try --help");
    }
    // Two games on one set of preferences would each write over what the other saved.
    Platform::InstanceChannel channel = Platform::InstanceChannel::ofPreferencesInUse();
    if (const auto status = SecondStart::handOver(channel, link, std::cerr))
        return *status;
    // Checked after the hand-over, so a start without a display can still pass its link to the
    // open game.
    if (!hasDisplay())
        throw std::runtime_error(
            "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    return play(verbose, link, channel);
} catch (const std::exception& failure) {
    std::cerr << "varlo: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
