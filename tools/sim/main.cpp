/*
 * Reads the command line, runs the simulation and prints the failures, followed by one line of
 * JSON with the totals. The exit code is 0 if no game stalled or broke a rule, 1 if one did, and 2
 * for bad arguments or a transcript that cannot be written.
 */
#include "sim/core/Simulator.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <iostream>

namespace {

constexpr int BAD_USAGE = 2;

template <class Number>
bool readNumber(std::string_view text, Number& number) {
    // The number has to fill the whole text, so "12x" and an empty text fail. The test for a minus
    // sign is needed for signed types, where "-5" would parse.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() && !text.starts_with('-');
}

bool readArguments(const std::vector<std::string_view>& arguments, Sim::Options& options, std::string& transcriptPath) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Moves the loop on to the next argument. If there is none it gives an empty text, which
        // each option that takes a value rejects.
        const auto value = [&] { return ++i < arguments.size() ? arguments[i] : ""; };
        bool isValid = true;
        if (argument == "--mixed")
            options.mixed = true;
        else if (argument == "--hostile")
            options.hostile = true;
        else if (argument == "--games")
            isValid = readNumber(value(), options.games);
        else if (argument == "--seed")
            isValid = readNumber(value(), options.seed);
        else
            isValid = argument == "--transcript" && !(transcriptPath = value()).empty();
        if (!isValid)
            return false;
    }
    return true;
}

void print(const Sim::Totals& totals, double seconds) {
    for (const std::string& failure : totals.failures)
        std::cout << failure << '\n';
    std::cout << "{\"games\":" << totals.games << ",\"finished\":" << totals.finished << ",\"capped\":" << totals.capped
              << ",\"stalled\":" << totals.stalled << ",\"violations\":" << totals.violations
              << ",\"turns\":" << totals.turns << ",\"requests\":" << totals.requests << ",\"seconds\":" << seconds
              << "}\n";
}

} // namespace

int main(int argc, char** argv) {
    Sim::Options options;
    std::string transcriptPath;
    if (!readArguments({argv + 1, argv + argc}, options, transcriptPath)) {
        std::cerr << "usage: varlo-sim --games N --seed S [--mixed] [--hostile] [--transcript FILE]\n";
        return BAD_USAGE;
    }
    std::ofstream transcript;
    if (!transcriptPath.empty()) {
        transcript.open(transcriptPath);
        options.transcript = &transcript;
    }

    const auto start = std::chrono::steady_clock::now();
    // A stream that was never opened still tests true, so a run without a transcript goes ahead.
    // If opening failed, no game is played.
    const Sim::Totals totals = transcript ? Sim::simulate(options) : Sim::Totals();
    // Catches a failed opening as well as a write that failed during the run, before any totals
    // are printed.
    if (!transcript.flush()) {
        std::cerr << "varlo-sim: cannot write " << transcriptPath << '\n';
        return BAD_USAGE;
    }
    print(totals, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // Capped games do not count as failures.
    return totals.stalled + totals.violations > 0 ? 1 : 0;
}
