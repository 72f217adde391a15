#include "engine/anim/Easing.h"

#include <gtest/gtest.h>

using engine::Easing;

// The back curves' overshoot is the caller's: with none they are the cubic curves, and a larger one
// pulls further back; the table's entries use Penner's.
TEST(Easing, BackCurvesTakeTheCallersOvershoot) {
  for (float t : {0.25f, 0.5f, 0.7f}) {
    SCOPED_TRACE(t);
    EXPECT_FLOAT_EQ(Easing::InBack(2.f, -6.f, t, 0.f), Easing::Evaluate(Easing::Curve::InCubic, 2.f, -6.f, t));
    EXPECT_FLOAT_EQ(Easing::OutBack(2.f, -6.f, t, 0.f), Easing::Evaluate(Easing::Curve::OutCubic, 2.f, -6.f, t));
    EXPECT_EQ(Easing::Evaluate(Easing::Curve::InBack, 2.f, -6.f, t), Easing::InBack(2.f, -6.f, t));
    EXPECT_EQ(Easing::Evaluate(Easing::Curve::OutBack, 2.f, -6.f, t), Easing::OutBack(2.f, -6.f, t));
  }
  // At a quarter: 0.0625 * (4 * 0.25 - 3) = -0.125 against Penner's -0.0641.
  EXPECT_FLOAT_EQ(Easing::InBack(0.f, 1.f, 0.25f, 3.f), -0.125f);
  EXPECT_NEAR(Easing::InBack(0.f, 1.f, 0.25f), -0.0641365625f, 1e-6f);
  EXPECT_STREQ(Easing::Name(Easing::Curve::OutBack), "easeOutBack");
}
