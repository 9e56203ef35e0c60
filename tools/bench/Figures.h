#pragma once

#include <chrono>
#include <string>

using Stopwatch = std::chrono::steady_clock;

/// Each of these opens the game, which a process can do once. They return members of a JSON object.

/// Frame rates, loading times and peak memory, on the real clock.
std::string measureSpeed(Stopwatch::time_point launch);
/// What twenty games in a row leave behind, on virtual time.
std::string measureGrowth();

/// A line of /proc/self/status, such as "VmRSS".
double megabytes(const std::string& field);
std::string figure(const std::string& name, double value);
