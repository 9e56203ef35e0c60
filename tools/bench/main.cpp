// Measures the board at 1280x720. The last line printed is a JSON object.

#include "Figures.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Holds the parent's steady-clock count; its mere presence makes main take the timed path.
constexpr const char* LAUNCH_TIME = "VARLO_BENCH_LAUNCH";

// In a program started afresh, so that the time to the menu includes loading it.
void printSpeed(char** argv) {
    setenv(LAUNCH_TIME, std::to_string(Stopwatch::now().time_since_epoch().count()).c_str(), 1);
    const pid_t child = fork();
    if (child == 0) {
        execv("/proc/self/exe", argv);
        // Reached only if execv fails; the non-zero status makes the parent throw.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("the timed run failed");
}

} // namespace

double megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a field from matching a longer name; the value is in kB, so 51200 gives
        // 50.
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("the system does not report " + field);
}

std::string figure(const std::string& name, double value) {
    std::ostringstream text;
    // Four significant digits, not decimals: 123.456 becomes 123.5.
    text.precision(4);
    text << '"' << name << "\":" << value;
    return text.str();
}

int main(int, char** argv) try {
    if (!std::getenv("DISPLAY")) {
        // Starts this program again under a virtual display; the call returns only if it fails.
        execlp("xvfb-run", "xvfb-run", "-a", "-s", "-screen 0 1280x720x24", argv[0], nullptr);
        throw std::runtime_error("there is no display, and no xvfb-run");
    }
    if (const char* launch = std::getenv(LAUNCH_TIME)) {
        std::cout << '{' + measureSpeed(Stopwatch::time_point(Stopwatch::duration(std::stoll(launch))));
        return EXIT_SUCCESS;
    }
    printSpeed(argv);
    // The child has already printed the opening brace and the speed figures, and has ended; this
    // completes the same line.
    std::cout << ',' + measureGrowth() << "}\n";
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "varlo-bench: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
