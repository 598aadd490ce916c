#pragma once

#include <cstdint>

namespace game {

/// The one random source of the game's draws (riddle answers). Seeded from
/// std::random_device on first use unless SeedRandom ran before. A restart of the
/// process state (ResetProcessState) does not reseed it.
void SeedRandom(std::uint32_t seed);

/// A uniformly drawn integer in [0, count), without modulo bias; the sequence for
/// one seed is the same on every platform. `count` must be at least 1.
int RandomIndex(int count);

}  // namespace game
