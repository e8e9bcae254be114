// The game's single pseudo-random generator. Random(n) is defined here over std::mt19937 by
// rejection sampling, so one seed plays the same game with every compiler and library.
#pragma once

#include <cstdint>
#include <random>

namespace marevold {

class GameRandom {
  public:
    explicit GameRandom(std::uint32_t seed) : seed_(seed), engine_(seed) {}

    // A uniform integer 0..n-1; 0 when n < 1.
    int Random(int n);
    std::uint32_t Seed() const { return seed_; }
    void Reseed(std::uint32_t seed) {
        seed_ = seed;
        engine_.seed(seed);
    }

  private:
    std::uint32_t seed_;
    std::mt19937 engine_;
};

// A seed from the clock, for a game that was not given one.
std::uint32_t ClockSeed();

}  // namespace marevold
