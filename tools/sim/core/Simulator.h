#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace Sim {

struct Options {
    int games = 1;
    /// Game k is played from this seed + k, so that it can be replayed alone.
    std::uint64_t seed = 1;
    /// Any board, mode and rules, with people at the table. Otherwise four hard robots on the regular board.
    bool mixed = false;
    /// Arbitrary requests arrive at any time.
    bool hostile = false;
    /// Takes a line for each command that reaches the local client.
    std::ostream* transcript = nullptr;
};

struct Totals {
    int games = 0;
    int finished = 0;
    int capped = 0;
    int stalled = 0;
    int violations = 0;
    std::int64_t turns = 0;
    std::int64_t requests = 0;
    /// The first few stalls and violations, each with the arguments that replay it.
    std::vector<std::string> failures;
};

/// Plays whole games with the real engine on virtual time, and checks every step.
Totals simulate(const Options& options);

} // namespace Sim
