/*
 * Checks that Random repeats its sequence for a seed and keeps to its ranges, where integers leave
 * out the upper bound and floats include both. The generator is shared static state, so a test
 * seeds it before drawing and does not depend on what ran earlier. Bounds are tested on chosen raw
 * bits as well as on long runs of draws.
 */
#include "engine/device/Random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/Statics.h"

using engine::Random;

namespace {

// Mixes the three kinds of draw, 90 values in all, so a change in the bits one kind uses also
// shifts the others. The integers, -50 to 49, are exact as floats.
std::vector<float> Draws() {
  std::vector<float> out;
  for (int i = 0; i < 30; ++i) {
    out.push_back(float(Random::Range(-50, 50)));
    out.push_back(Random::Range(-1.0f, 1.0f));
    out.push_back(Random::value());
  }
  return out;
}

TEST(RandomTest, SameSeedSameSequenceAndTheResetGoesBackToTheDefault) {
  // Pins the generator to the published PCG32 output (seed 42, stream 54): no library drift.
  Random::InitState(42);
  const uint32_t reference[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (uint32_t expected : reference) EXPECT_EQ(Random::NextBits(), expected);

  Random::InitState(7);
  EXPECT_EQ(Random::Seed(), 7);
  const auto first = Draws();
  Random::InitState(7);
  EXPECT_EQ(Draws(), first);
  Random::InitState(8);
  EXPECT_NE(Draws(), first);
  // The sign counts: -7 must not share a sequence with 7.
  Random::InitState(-7);
  EXPECT_NE(Draws(), first);

  engine::Statics::ResetAll();
  EXPECT_EQ(Random::Seed(), Random::DefaultSeed);
  // Drawn before seeding by hand, so the match below shows that the reset rewound the generator
  // and not just the number Seed() returns.
  const auto afterReset = Draws();
  Random::InitState(Random::DefaultSeed);
  EXPECT_EQ(Draws(), afterReset);
}

TEST(RandomTest, IntRangeExcludesTheUpperBound) {
  // lo and hi are the lowest and highest results allowed, both inclusive: Range(-3, 3) gives -3 to
  // 2. With b equal to or below a, as in (5, 2), the result is a.
  struct Case {
    int a, b, lo, hi;
    bool seeBoth;  // the span is small enough that both ends must turn up
  };
  const Case cases[] = {
      {0, 1, 0, 0, true},
      {0, 2, 0, 1, true},
      {-3, 3, -3, 2, true},
      {5, 5, 5, 5, true},
      {5, 2, 5, 5, true},
      {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1, true},
      {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1, false},
  };
  Random::InitState(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
    int seenLo = INT_MAX, seenHi = INT_MIN;
    for (int i = 0; i < 2000; ++i) {
      int x = Random::Range(c.a, c.b);
      ASSERT_GE(x, c.lo);
      ASSERT_LE(x, c.hi);
      seenLo = std::min(seenLo, x);
      seenHi = std::max(seenHi, x);
    }
    if (c.seeBoth) {
      EXPECT_EQ(seenLo, c.lo);
      EXPECT_EQ(seenHi, c.hi);
    } else {
      // 2000 draws cannot be expected to hit the ends of a span of 2^32 - 1 values, so a draw on
      // each side of zero has to do.
      EXPECT_LT(seenLo, 0);
      EXPECT_GT(seenHi, 0);
    }
  }
}

TEST(RandomTest, FloatRangeIncludesBothBounds) {
  EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
  EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
  struct Case {
    float a, b;
  };
  // Reversed bounds are allowed. For -FLT_MAX to FLT_MAX the difference b - a overflows a float,
  // yet results must stay finite and in range.
  const Case cases[] = {{0, 1}, {-2.5f, 7.25f}, {3, -2}, {1e-7f, 1e7f}, {0.1f, 0.3f}, {-FLT_MAX, FLT_MAX}, {4, 4}};
  Random::InitState(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
    const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    // The lowest raw bits give a and the highest give b, exactly.
    EXPECT_EQ(Random::RangeFromBits(c.a, c.b, 0), c.a);
    EXPECT_EQ(Random::RangeFromBits(c.a, c.b, 0xFFFFFFFFu), c.b);
    for (uint32_t bits : {0x00000100u, 0x7FFFFFFFu, 0xFFFFFE00u}) {
      float x = Random::RangeFromBits(c.a, c.b, bits);
      EXPECT_GE(x, lo);
      EXPECT_LE(x, hi);
    }
    for (int i = 0; i < 500; ++i) {
      float x = Random::Range(c.a, c.b);
      ASSERT_GE(x, lo);
      ASSERT_LE(x, hi);
    }
  }
  for (int i = 0; i < 500; ++i) {
    float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

}  // namespace
