#include "game/core/Random.h"

#include <random>

#include "engine/Assert.h"

namespace game {

namespace {
// mt19937 is fully specified by the standard, unlike the distributions, so scripts
// run with --seed give the same riddles everywhere.
std::mt19937& Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}
}  // namespace

void SeedRandom(std::uint32_t seed) { Engine().seed(seed); }

int RandomIndex(int count) {
  ENG_ASSERT(count >= 1, "RandomIndex needs at least one choice");
  const auto n = static_cast<std::uint32_t>(count);
  // Reject the top partial block so that every value is equally likely.
  const std::uint32_t limit = std::uint32_t(0xFFFFFFFFu) - (std::uint32_t(0xFFFFFFFFu) % n + 1) % n;
  std::uint32_t x = 0;
  do {
    x = static_cast<std::uint32_t>(Engine()());
  } while (x > limit);
  return static_cast<int>(x % n);
}

}  // namespace game
