#pragma once

#include <cstdint>
#include <mutex>
#include <random>

namespace Platform {

/// A seeded source of numbers that gives the same sequence on every platform. Any thread.
class Random {
public:
    /// Seeded by the operating system.
    Random() : Random(std::random_device()() | std::uint64_t(std::random_device()()) << 32) {}
    explicit Random(std::uint64_t seed) : m_engine(seed) {}
    virtual ~Random() = default;

    /// Uniform in 0 to bound - 1; 0 when the bound is not positive. Tests override it to script a draw.
    virtual int Next(int bound);
    /// Uniform in min to max, both included.
    int between(int min, int max) { return min + Next(max - min + 1); }
    /// Uniform in [0, 1).
    double fraction() { return Next(1 << 30) / double(1 << 30); }

private:
    std::mutex m_mutex;
    std::mt19937_64 m_engine;
};

/// The random source of the process, unless a ScopedService<Random> replaces it.
Random& random();

} // namespace Platform
