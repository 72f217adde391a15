#pragma once
// The one random source of the game: a seedable PCG32 generator. The mapping from raw bits to
// ints and floats is our own, so a seed gives the same sequence on every platform and library.
#include <cstdint>

namespace engine {

class Random {
 public:
  // The seed every process (and every test, after the statics reset) starts with.
  static constexpr int DefaultSeed = 42;

  static void InitState(int seed);
  // The seed last given to InitState.
  static int Seed();

  // In [a, b); a when b <= a.
  static int Range(int a, int b);
  // In [a, b], both ends included; the order of a and b does not matter.
  static float Range(float a, float b);
  // In [0, 1], both ends included.
  static float value();

  // The next raw 32 bits.
  static uint32_t NextBits();

  // The mappings from 32 raw bits: 0 gives a (or 0), all ones gives b (or 1) exactly.
  static float UnitFromBits(uint32_t bits);
  static float RangeFromBits(float a, float b, uint32_t bits);
};

}  // namespace engine
