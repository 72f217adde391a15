/*
 * Checks colour rounding, clamping and tolerance, and the edge rules of rectangles, on plain
 * values with no renderer or world.
 */
#include "engine/render/Types.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TypesTest, ColorConvertsLerpsAndComparesWithTolerance) {
  const Color c(1.0f, 0.5f, 0.0f, 0.25f);
  // Channels round to the nearest step: 0.5 * 255 = 127.5 gives 128 and 0.25 * 255 = 63.75 gives
  // 64.
  EXPECT_EQ(c.ToColor32(), Color32(255, 128, 0, 64));
  EXPECT_TRUE(Color(c.ToColor32()).Approximately(c));
  EXPECT_EQ(Color(2.0f, -1.0f, 0, 1).ToColor32(), Color32(255, 0, 0, 255));  // out of range clamps

  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
  EXPECT_EQ(Color::LerpUnclamped(Color::Black(), Color(0.5f, 0, 0, 1), 2.0f), Color(1, 0, 0, 1));

  // A gap of 0.003 passes and 0.01 does not, so the default tolerance lies between them.
  EXPECT_TRUE(Color::Approximately(Color(0.5f, 0.5f, 0.5f), Color(0.503f, 0.5f, 0.5f)));
  EXPECT_FALSE(Color::Approximately(Color(0.5f, 0.5f, 0.5f), Color(0.51f, 0.5f, 0.5f)));
}

TEST(TypesTest, RectIsHalfOpenAndTouchingRectsDoNotOverlap) {
  const Rect r(10, 20, 30, 40);
  EXPECT_EQ(r.xMax(), 40);
  EXPECT_EQ(r.yMax(), 60);
  EXPECT_EQ(r.center(), Vector2(25, 40));
  EXPECT_TRUE(r.Contains({10, 20}));
  // xMax is 10 + 30 = 40 and is itself outside, whereas the minimum corner (10, 20) is inside.
  EXPECT_FALSE(r.Contains({40, 30}));
  EXPECT_FALSE(r.Contains({20, 60}));
  EXPECT_TRUE(r.Overlaps(Rect(39, 59, 5, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5)));
  // A negative size still describes the same area.
  EXPECT_EQ(Rect(40, 60, -30, -40).xMin(), 10);
  EXPECT_TRUE(Rect(40, 60, -30, -40).Contains({15, 25}));
}

}  // namespace
}  // namespace engine
