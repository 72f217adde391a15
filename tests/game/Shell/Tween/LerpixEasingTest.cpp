/*
 * Checks the easing curves by comparing LerpixEasing::Evaluate with tabled values for the ends 0
 * and 1, scaled to the ends in use as start + change * value. One table samples the curves at four
 * points, and a second one adds worked values at a quarter and three quarters for a smaller group.
 * The remaining tests cover exact ends, progress outside 0 to 1, the missing punch curve and the
 * parsing of names.
 */
#include "Scripts/Shell/Tween/LerpixEasing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using E = LerpixEasing::EaseType;

// Unit-curve values worked out from Penner's in-curves (out = mirror, in-out = two halves), so a
// curve written with the wrong power, constant or half shows up away from the ends too.
struct Case {
  // Serves as the trace label and as the text that Name must return for the type.
  const char* name;
  E type;
  // Curve values at progress 0, 0.25, 0.7 and 1. The middle two fall in different halves of an
  // in-out curve: easeInOutQuad gives 2 * 0.25^2 = 0.125 and 1 - 2 * 0.3^2 = 0.82.
  float at0, at25, at70, at1;
};

// Values may leave the range 0 to 1: the back, elastic and spring curves overshoot, as easeOutBack
// does with 1.0802 at 0.7.
const Case kCases[] = {
    {"easeInQuad", E::easeInQuad, 0, 0.0625f, 0.49f, 1},
    {"easeOutQuad", E::easeOutQuad, 0, 0.4375f, 0.91f, 1},
    {"easeInOutQuad", E::easeInOutQuad, 0, 0.125f, 0.82f, 1},
    {"easeInCubic", E::easeInCubic, 0, 0.015625f, 0.343f, 1},
    {"easeOutCubic", E::easeOutCubic, 0, 0.578125f, 0.973f, 1},
    {"easeInOutCubic", E::easeInOutCubic, 0, 0.0625f, 0.892f, 1},
    {"easeInQuart", E::easeInQuart, 0, 0.00390625f, 0.2401f, 1},
    {"easeOutQuart", E::easeOutQuart, 0, 0.68359375f, 0.9919f, 1},
    {"easeInOutQuart", E::easeInOutQuart, 0, 0.03125f, 0.9352f, 1},
    {"easeInQuint", E::easeInQuint, 0, 0.0009765625f, 0.16807f, 1},
    {"easeOutQuint", E::easeOutQuint, 0, 0.762695312f, 0.99757f, 1},
    {"easeInOutQuint", E::easeInOutQuint, 0, 0.015625f, 0.96112f, 1},
    {"easeInSine", E::easeInSine, 0, 0.0761204675f, 0.5460095f, 1},
    {"easeOutSine", E::easeOutSine, 0, 0.382683432f, 0.891006524f, 1},
    {"easeInOutSine", E::easeInOutSine, 0, 0.146446609f, 0.793892626f, 1},
    // The exponential curves stop 2^-10 short of their ends.
    {"easeInExpo", E::easeInExpo, 0.0009765625f, 0.00552427173f, 0.125f, 1},
    {"easeOutExpo", E::easeOutExpo, 0, 0.823223305f, 0.9921875f, 0.999023438f},
    {"easeInOutExpo", E::easeInOutExpo, 0.00048828125f, 0.015625f, 0.96875f, 0.999511719f},
    {"easeInCirc", E::easeInCirc, 0, 0.0317541634f, 0.285857157f, 1},
    {"easeOutCirc", E::easeOutCirc, 0, 0.661437828f, 0.953939201f, 1},
    {"easeInOutCirc", E::easeInOutCirc, 0, 0.0669872981f, 0.9f, 1},
    {"linear", E::linear, 0, 0.25f, 0.7f, 1},
    {"spring", E::spring, 0, 0.663336709f, 1.02207998f, 1},
    {"easeInBounce", E::easeInBounce, 0, 0.02734375f, 0.319375f, 1},
    {"easeOutBounce", E::easeOutBounce, 0, 0.47265625f, 0.930625f, 1},
    {"easeInOutBounce", E::easeInOutBounce, 0, 0.1171875f, 0.955f, 1},
    {"easeInBack", E::easeInBack, 0, -0.0641365625f, 0.09286774f, 1},
    {"easeOutBack", E::easeOutBack, 0, 0.817409688f, 1.08019954f, 1},
    {"easeInOutBack", E::easeInOutBack, 0, -0.099681875f, 1.07883352f, 1},
    {"easeInElastic", E::easeInElastic, 0, -0.00552427173f, 0.125f, 1},
    {"easeOutElastic", E::easeOutElastic, 0, 0.911611652f, 1.00390625f, 1},
    {"easeInOutElastic", E::easeInOutElastic, 0, -0.0078125f, 1.015625f, 1},
};

TEST(LerpixEasing, EveryCurveMeetsItsValuesBetweenArbitraryEnds) {
  // Ends that are neither 0 nor 1 and run downwards, so curves that mix up start, end and change fail.
  const float s = 2.f, e = -6.f, c = e - s;
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    EXPECT_STREQ(LerpixEasing::Name(k.type), k.name);
    EXPECT_NEAR(LerpixEasing::Evaluate(k.type, s, e, 0.f), s + c * k.at0, 1e-5f);
    // With a change of -8, easeInQuad at a quarter gives 2 - 8 * 0.0625 = 1.5.
    EXPECT_NEAR(LerpixEasing::Evaluate(k.type, s, e, 0.25f), s + c * k.at25, 1e-4f);
    EXPECT_NEAR(LerpixEasing::Evaluate(k.type, s, e, 0.7f), s + c * k.at70, 1e-4f);
    // The end is taken from the table, not assumed to be the target: easeOutExpo stops at 2 - 8 *
    // 0.999023438 = -5.9921875 instead of -6.
    EXPECT_NEAR(LerpixEasing::Evaluate(k.type, s, e, 1.f), s + c * k.at1, 1e-5f);
  }
}

// The curves the game selects by name, at a quarter and three quarters, worked out by hand from their
// formulas (unit ends; u = t - 1 where a curve uses it). Evaluated between 1 and 5 so start and change
// both matter.
struct WorkedCase {
  E type;
  float t;
  // The curve's value for the ends 0 and 1; the test scales it to 1 + 4 * unit.
  float unit;
};

const WorkedCase kWorked[] = {
    {E::linear, 0.25f, 0.25f},
    {E::linear, 0.75f, 0.75f},
    {E::easeOutSine, 0.25f, 0.382683432f},    // sin(pi/8)
    {E::easeOutSine, 0.75f, 0.923879533f},    // sin(3pi/8)
    {E::easeInOutSine, 0.25f, 0.146446609f},  // -(cos(pi/4) - 1)/2 = (1 - 0.70710678)/2
    {E::easeInOutSine, 0.75f, 0.853553391f},  // -(cos(3pi/4) - 1)/2 = (1 + 0.70710678)/2
    {E::easeOutExpo, 0.25f, 0.823223305f},    // 1 - 2^-2.5 = 1 - 0.17677670
    {E::easeOutExpo, 0.75f, 0.994475728f},    // 1 - 2^-7.5 = 1 - 0.00552427
    {E::easeInBack, 0.25f, -0.0641365625f},   // 0.0625 * (0.675395 - 1.70158) = 0.0625 * -1.026185
    {E::easeInBack, 0.75f, 0.1825903125f},    // 0.5625 * (2.026185 - 1.70158) = 0.5625 * 0.324605
    {E::easeOutBack, 0.25f, 0.8174096875f},   // u = -0.75: 0.5625 * (-2.026185 + 1.70158) + 1 = -0.18259031 + 1
    {E::easeOutBack, 0.75f, 1.0641365625f},   // u = -0.25: 0.0625 * (-0.675395 + 1.70158) + 1 = 0.06413656 + 1
    // u = -0.75: -2^-7.5 * sin(-0.825 * 2pi/0.3) = -0.00552427 * sin(-5.5pi) = -0.00552427 * 1
    {E::easeInElastic, 0.25f, -0.00552427173f},
    // u = -0.25: -2^-2.5 * sin(-0.325 * 2pi/0.3) = -0.17677670 * sin(-13pi/6) = -0.17677670 * -0.5
    {E::easeInElastic, 0.75f, 0.0883883476f},
    // 1 + 2^-2.5 * sin(0.175 * 2pi/0.3) = 1 + 0.17677670 * sin(7pi/6) = 1 - 0.08838835
    {E::easeOutElastic, 0.25f, 0.911611652f},
    // 1 + 2^-7.5 * sin(0.675 * 2pi/0.3) = 1 + 0.00552427 * sin(4.5pi) = 1 + 0.00552427
    {E::easeOutElastic, 0.75f, 1.00552427f},
    // sin(pi * 0.25 * (0.2 + 2.5 * 0.015625)) = sin(0.18776214) = 0.18665800; 0.75^2.2 = 0.53104923;
    // (0.18665800 * 0.53104923 + 0.25) * (1 + 1.2 * 0.75) = 0.34912458 * 1.9
    {E::spring, 0.25f, 0.663336709f},
    // sin(pi * 0.75 * (0.2 + 2.5 * 0.421875)) = sin(2.95629112) = 0.18424620; 0.25^2.2 = 0.04736614;
    // (0.18424620 * 0.04736614 + 0.75) * (1 + 1.2 * 0.25) = 0.75872703 * 1.3
    {E::spring, 0.75f, 0.986345141f},
};

TEST(LerpixEasing, NamedCurvesMeetTheirWorkedValues) {
  const float s = 1.f, c = 4.f;
  for (const WorkedCase& k : kWorked) {
    SCOPED_TRACE(std::string(LerpixEasing::Name(k.type)) + " at " + std::to_string(k.t));
    // easeInBack at a quarter gives 1 + 4 * -0.0641365625 = 0.74345375, which lies below the
    // start.
    EXPECT_NEAR(LerpixEasing::Evaluate(k.type, s, s + c, k.t), s + c * k.unit, 2e-5f);
  }
}

TEST(LerpixEasing, ElasticAndSpringEndsAreExact) {
  for (E type : {E::easeInElastic, E::easeOutElastic, E::easeInOutElastic, E::spring}) {
    SCOPED_TRACE(LerpixEasing::Name(type));
    // Compared exactly on purpose. The easeInElastic formula by itself leaves about -2^-11 at
    // progress 0, so this holds only while the ends are handled apart from the formula.
    EXPECT_EQ(LerpixEasing::Evaluate(type, 3.f, 7.f, 0.f), 3.f);
    EXPECT_EQ(LerpixEasing::Evaluate(type, 3.f, 7.f, 1.f), 7.f);
  }
}

TEST(LerpixEasing, LinearAndSpringClampProgress) {
  // Without the clamp, linear would run on to 1 + 2 * 1.5 = 4 here, and down to 0 for the -0.5
  // below.
  EXPECT_EQ(LerpixEasing::Evaluate(E::linear, 1.f, 3.f, 1.5f), 3.f);
  EXPECT_EQ(LerpixEasing::Evaluate(E::linear, 1.f, 3.f, -0.5f), 1.f);
  EXPECT_EQ(LerpixEasing::Evaluate(E::spring, 1.f, 3.f, 2.f), 3.f);
}

TEST(LerpixEasing, PunchHasNoCurveAndNamesParseInAnyCase) {
  // Callers must be ready for a null curve: punch is a valid type without a function behind it.
  EXPECT_EQ(LerpixEasing::Get(E::punch), nullptr);
  // Starts at a value that the next parse must change, so a Parse that returns true without
  // writing is noticed.
  E out = E::linear;
  ASSERT_TRUE(LerpixEasing::Parse("EASEOUTBACK", out));
  EXPECT_EQ(out, E::easeOutBack);
  ASSERT_TRUE(LerpixEasing::Parse("easeinoutsine", out));
  EXPECT_EQ(out, E::easeInOutSine);
  // The text begins with a complete curve name, so matching by prefix would wrongly accept it. A
  // failed parse must also leave the output alone, which lets a caller set a default beforehand.
  EXPECT_FALSE(LerpixEasing::Parse("easeOutBackwards", out));
  EXPECT_EQ(out, E::easeInOutSine);
}

}  // namespace
