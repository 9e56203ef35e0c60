// Saves a picture of every screen and panel, and fails if the game logs a fault on the way.

#include "Studio.h"

#include "platform/ui/Unicode.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace {

constexpr const char* USAGE = "Usage: varlo-shots DIR [--size WxH] [--lang CODE] [--only STORY-PREFIX]\n";

struct Options {
    Studio::Settings settings;
    std::string only;
};

// Expects the directory and then pairs of option and value, so the count must be odd: "out --lang
// de" has three. No arguments at all is an even count, which returns before arguments[0] is read.
std::optional<Options> parse(const std::vector<std::string>& arguments) {
    if (arguments.size() % 2 == 0 || arguments[0].starts_with('-'))
        return std::nullopt;
    Options options{{.directory = arguments[0]}};
    Studio::Settings& settings = options.settings;
    for (std::size_t i = 1; i < arguments.size(); i += 2) {
        const std::string& value = arguments[i + 1];
        // The picker's buttons are named by the codes in capitals.
        if (arguments[i] == "--lang")
            settings.lang = Ui::Unicode::toUpper(value);
        else if (arguments[i] == "--only")
            options.only = value;
        else if (arguments[i] != "--size" ||
                 std::sscanf(value.c_str(), "%dx%d", &settings.width, &settings.height) != 2)
            return std::nullopt;
    }
    return options;
}

// Passes only if the studio gathered no faults; each one is printed with the story's name.
bool play(const Story& story, const Studio::Settings& settings) {
    Studio studio(settings);
    Platform::guarded([&] { story.play(studio); });
    const auto faults = studio.takeFaults();
    for (const std::string& fault : faults)
        std::cerr << story.name << ": " << fault << '\n';
    return faults.empty();
}

// Stories change global state, such as Config, which a process of their own keeps from the next
// one. The child exits here and never returns to the caller's loop. A status of 0 means a normal
// exit with success, so a crash counts as a failure, as does a failed fork.
bool playInOwnProcess(const Story& story, const Studio::Settings& settings) {
    const pid_t child = fork();
    if (child == 0)
        std::exit(play(story, settings) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

void restartOnVirtualDisplay(int argc, char** argv, const Studio::Settings& settings) {
    // The screen is never smaller than 1280x720: a size of 800x900 asks for 1280x900x24.
    const std::string screen = "-screen 0 " + std::to_string(std::max(settings.width, 1280)) + "x" +
                               std::to_string(std::max(settings.height, 720)) + "x24";
    std::vector<const char*> command{"xvfb-run", "-a", "-s", screen.c_str()};
    // The extra element is the null pointer that ends argv, which execvp needs at the end of its
    // list.
    command.insert(command.end(), argv, argv + argc + 1);
    // Returns only if it fails, so the lines below are the error path.
    execvp(command[0], const_cast<char* const*>(command.data()));
    std::perror("varlo-shots: there is no display, and xvfb-run");
    std::exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char** argv) {
    const auto options = parse({argv + 1, argv + argc});
    if (!options) {
        std::cerr << USAGE;
        return EXIT_FAILURE;
    }
    // The restarted program finds DISPLAY set by xvfb-run and goes on from here.
    if (!std::getenv("DISPLAY"))
        restartOnVirtualDisplay(argc, argv, options->settings);
    std::filesystem::create_directories(options->settings.directory);

    int failed = 0;
    for (const Story* story : Story::all()) {
        // Without --only the prefix is empty and matches every story; "rooms" would match
        // rooms-list and rooms-play.
        if (!story->name.starts_with(options->only))
            continue;
        const bool passed = playInOwnProcess(*story, options->settings);
        // Flushes before the next fork, as the child would otherwise inherit the buffered text and
        // print it again on exit.
        std::cout << story->name << (passed ? "" : ": FAILED") << std::endl;
        failed += !passed;
    }
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
