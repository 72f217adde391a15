#include "engine/device/Random.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Statics.h"

namespace engine {
namespace {

// PCG32 (XSH-RR, 64-bit state), with the stream of the reference demo so seed 42 can be
// checked against its published output.
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kStream = 54;

struct Generator {
  std::mutex mutex;
  uint64_t state = 0;
  uint64_t inc = 0;
  int seed = Random::DefaultSeed;

  uint32_t Next() {
    uint64_t old = state;
    state = old * kMultiplier + inc;
    uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  void Init(int s) {
    seed = s;
    state = 0;
    inc = (kStream << 1u) | 1u;
    Next();
    state += uint64_t(uint32_t(s));
    Next();
  }

  Generator() { Init(Random::DefaultSeed); }
};

Generator& Get() {
  static Generator g;
  return g;
}

static engine::StaticReset reset{[] {
  auto& g = Get();
  std::lock_guard lock(g.mutex);
  g.Init(Random::DefaultSeed);
}};

}  // namespace

void Random::InitState(int seed) {
  auto& g = Get();
  std::lock_guard lock(g.mutex);
  g.Init(seed);
}

int Random::Seed() {
  auto& g = Get();
  std::lock_guard lock(g.mutex);
  return g.seed;
}

uint32_t Random::NextBits() {
  auto& g = Get();
  std::lock_guard lock(g.mutex);
  return g.Next();
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const uint32_t span = uint32_t(int64_t(b) - int64_t(a));  // 1 .. 2^32-1
  // Rejection keeps every value equally likely: drop the low raw values that would bias r % span.
  const uint32_t threshold = uint32_t(-span) % span;
  auto& g = Get();
  std::lock_guard lock(g.mutex);
  uint32_t r;
  do r = g.Next();
  while (r < threshold);
  return int(int64_t(a) + int64_t(r % span));
}

float Random::UnitFromBits(uint32_t bits) {
  // The top 24 bits over 2^24 - 1: every step exact in a float, both ends reachable.
  return float(bits >> 8) / float(0xFFFFFF);
}

float Random::RangeFromBits(float a, float b, uint32_t bits) {
  const float t = UnitFromBits(bits);
  // a*(1-t) + b*t is exact at both ends; the clamp keeps rounding inside the bounds.
  float x = a * (1.0f - t) + b * t;
  return std::clamp(x, std::min(a, b), std::max(a, b));
}

float Random::Range(float a, float b) { return RangeFromBits(a, b, NextBits()); }

float Random::value() { return UnitFromBits(NextBits()); }

}  // namespace engine
