/*
 * Checks that a 2D shape answers point and overlap queries exactly after a pose has scaled, turned
 * and moved it. Most tests are tables: a row holds shapes, poses and the expected answer, and a
 * loop runs the query and prints the row's text on a mismatch. Poses are handed to the query, so
 * one shape object serves many rows. The overlap tables ask about a pair in both orders, because
 * the answer must not depend on which shape is asked. Other tests cover polygons that are split
 * into pieces or refused, and shapes scaled to no area.
 */
#include "engine/physics/Shape2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PlacedShape2D.h"

namespace engine {
namespace {

struct PointCase {
  const char* what;
  Shape2D shape;
  Pose2D pose;
  glm::vec2 point;
  bool inside;
};

TEST(Shape2D, ContainsPointsNearTheCornersOfPosedShapes) {
  const Shape2D unit = Shape2D::Box({0, 0}, {2, 2});
  // The 2x2 box becomes a diamond with its tips sqrt(2), about 1.414, from the centre, so a point
  // is inside while |x| + |y| stays below that. (0.7, 0.7) sums to 1.4 and is in; (0.95, 0.95)
  // sums to 1.9 and is out, though the unturned box would hold it.
  const Pose2D turned45{{0, 0}, 45.0f, {1, 1}};
  // A 2x1 box turned a quarter: spans x 9.5..10.5 and y 4..6.
  const Shape2D wide = Shape2D::Box({0, 0}, {2, 1});
  const Pose2D turned90{{10, 5}, 90.0f, {1, 1}};
  // Scale applies before rotation: a unit box stretched to 2x1, then turned, spans y -1..1.
  const Shape2D small = Shape2D::Box({0, 0}, {1, 1});
  const Pose2D stretchedTurned{{0, 0}, 90.0f, {2, 1}};
  const Shape2D offsetBox = Shape2D::Box({1, 0}, {1, 1});
  // The turn is about the pose's position, not the box's own centre, so it carries that centre
  // from (1, 0) to (0, 1). The box then spans x -0.5..0.5 and y 0.5..1.5.
  const Pose2D offsetTurned{{0, 0}, 90.0f, {1, 1}};

  const PointCase cases[] = {
      {"unturned corner is outside the diamond", unit, turned45, {0.95f, 0.95f}, false},
      {"inside along the diagonal", unit, turned45, {0.7f, 0.7f}, true},
      {"just inside the diamond's right tip", unit, turned45, {1.40f, 0.0f}, true},
      {"just beyond the diamond's top tip", unit, turned45, {0.0f, 1.43f}, false},
      {"near the top right corner of the turned box", wide, turned90, {10.45f, 5.95f}, true},
      {"right of the turned box where the unturned one reached", wide, turned90, {10.9f, 5.0f}, false},
      {"above the turned box", wide, turned90, {10.0f, 6.05f}, false},
      {"near the bottom left corner", wide, turned90, {9.55f, 4.05f}, true},
      {"stretched then turned: long axis is y", small, stretchedTurned, {0.0f, 0.95f}, true},
      {"stretched then turned: short axis is x", small, stretchedTurned, {0.6f, 0.0f}, false},
      {"offset turns with the object", offsetBox, offsetTurned, {0.0f, 1.0f}, true},
      {"offset does not stay on x", offsetBox, offsetTurned, {1.0f, 0.0f}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shape.Contains(c.pose, c.point), c.inside) << c.what;
}

TEST(Shape2D, CircleScalesByTheLargerAxisAndItsOffsetPerAxis) {
  // The offset scales axis by axis, the radius by the larger factor with its sign dropped. Under
  // scale (-2, 1) the centre goes to (-2, 0) with radius 2, so the circle spans x -4..0: -3.9 is
  // in and 0.5 is out.
  const Shape2D circle = Shape2D::Circle({1, 0}, 1.0f);
  const Pose2D squashed{{0, 0}, 0.0f, {3.0f, 0.5f}};  // centre (3, 0), radius 3
  const PointCase cases[] = {
      {"high above the centre: radius follows x, not y", circle, squashed, {3.0f, 2.9f}, true},
      {"past the radius", circle, squashed, {6.1f, 0.0f}, false},
      {"near the far side", circle, squashed, {0.1f, 0.0f}, true},
      {"mirrored scale keeps a positive radius", circle, Pose2D{{0, 0}, 0.0f, {-2.0f, 1.0f}}, {-3.9f, 0.0f}, true},
      {"mirrored scale moves the centre", circle, Pose2D{{0, 0}, 0.0f, {-2.0f, 1.0f}}, {0.5f, 0.0f}, false},
      {"rotation turns the offset", circle, Pose2D{{0, 0}, 90.0f, {1, 1}}, {0.0f, 1.9f}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shape.Contains(c.pose, c.point), c.inside) << c.what;
}

TEST(Shape2D, PolygonsBeyondBox2DsLimitsAreSplit) {
  // An L shape: concave, so it cannot be one Box2D polygon (which would take its hull).
  const Shape2D ell = Shape2D::Polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  // Splitting into pieces is internal: the shape still reports itself as one polygon.
  EXPECT_EQ(ell.Kind(), ShapeKind::Polygon);
  EXPECT_TRUE(ell.Contains({}, {0.5f, 1.5f}));
  EXPECT_TRUE(ell.Contains({}, {1.5f, 0.5f}));
  // A hull would close the notch with an edge from (2, 1) to (1, 2), and this point lies right on
  // that edge.
  EXPECT_FALSE(ell.Contains({}, {1.5f, 1.5f})) << "the notch is outside";

  // Twelve points on a circle, clockwise: more than 8 vertices.
  std::vector<glm::vec2> ring;
  for (int i = 0; i < 12; ++i) {
    // The minus sign makes the points run clockwise in 30 degree steps, so this also checks that
    // such a winding is accepted.
    const float a = -static_cast<float>(i) * 2.0f * 3.14159265f / 12.0f;
    ring.push_back({5.0f * std::cos(a), 5.0f * std::sin(a)});
  }
  const Shape2D dozen = Shape2D::Polygon(ring);
  // Twelve vertices make a fan of 10 triangles and a piece of 8 vertices covers 6 of them, so two
  // pieces are the fewest that can hold the polygon.
  ASSERT_EQ(dozen.Pieces().size(), 2u) << "a convex polygon splits into a fan of 8-vertex pieces";
  for (const auto& piece : dozen.Pieces()) EXPECT_LE(piece.size(), 8u);
  EXPECT_TRUE(dozen.Contains({}, {4.5f, 0.0f}));
  EXPECT_TRUE(dozen.Contains({}, {0.0f, -4.5f}));
  EXPECT_FALSE(dozen.Contains({}, {4.0f, 4.0f}));
  EXPECT_TRUE(dozen.Overlaps({}, Shape2D::Circle({0, 0}, 0.5f), {{-4.8f, 0.0f}, 0.0f, {1, 1}}));
}

TEST(Shape2D, UnusablePolygonsAreRefusedWithAWarning) {
  // Must exist before the polygons do, because the warnings counted below are given while they are
  // built, one for each.
  LogCapture log;
  // The edges (0, 0)-(2, 2) and (2, 0)-(0, 2) cross at (1, 1). The polygon after it has all its
  // points on one line and so no area.
  const Shape2D bowtie = Shape2D::Polygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
  const Shape2D line = Shape2D::Polygon({{0, 0}, {1, 1}, {2, 2}});
  EXPECT_EQ(bowtie.Kind(), ShapeKind::Empty);
  EXPECT_EQ(line.Kind(), ShapeKind::Empty);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2) << log.Dump();
  // A refused polygon can still be queried and answers no. This point lies below the crossing,
  // between the two lobes but within their hull, so a shape filled out to its hull would wrongly
  // hold it.
  EXPECT_FALSE(bowtie.Contains({}, {1.0f, 0.5f}));
  EXPECT_FALSE(line.Overlaps({}, Shape2D::Box({}, {10, 10}), {}));
}

TEST(Shape2D, ScaledToNothingOverlapsNothing) {
  // A zero on one axis is enough: the 2x2 box shrinks to a line of length 2 without area, and
  // placing it gives an empty result.
  const Pose2D flat{{0, 0}, 0.0f, {0.0f, 1.0f}};
  EXPECT_TRUE(Shape2D::Box({}, {2, 2}).Place(flat).Empty());
  EXPECT_TRUE(Shape2D::Polygon({{0, 0}, {1, 0}, {0, 1}}).Place(flat).Empty());
  // The unscaled box surrounds that line, so keeping the flattened shape as a segment would report
  // an overlap here.
  EXPECT_FALSE(Shape2D::Box({}, {2, 2}).Overlaps(flat, Shape2D::Box({}, {2, 2}), {}));
}

// Box a is never turned; degreesB turns b about its own centre. The positions are centres, not
// corners.
struct OverlapCase {
  const char* what;
  glm::vec2 a, sizeA, b, sizeB;
  float degreesB;
  bool overlap;
};

// Boxes at screen-pixel sizes, as the salon's items and zones are: the shared edge lines and the
// boxes held inside others are where a distance test with a fixed tolerance went wrong.
TEST(Shape2D, BoxesOverlapWhenTheyShareAnEdgeLineHoldOneAnotherOrTouch) {
  // Touching counts as overlap, so two 2x2 boxes meet at a distance of exactly 2. Turned by 45
  // degrees, b reaches 1.414 to its left: from 2.35 its corner lands at 0.936, inside a's edge at
  // 1, and from 2.45 at 1.036, short of it.
  const OverlapCase cases[] = {
      {"one holds the other, one centre", {0, 0}, {100, 100}, {0, 0}, {20, 20}, 0, true},
      {"one centre, one height", {0, 0}, {60, 60}, {0, 0}, {100, 60}, 0, true},
      {"one height, the centres apart", {0, 0}, {20, 60}, {10, 0}, {100, 60}, 0, true},
      {"the fingertip low in a zone", {0, 0}, {56, 60}, {-13, -21}, {100, 60}, 0, true},
      {"a small one in a flat one", {0, 0}, {100, 20}, {0.5f, 0}, {20, 20}, 0, true},
      {"one column, far up the screen", {540, 1148}, {60, 60}, {540, 1160}, {110, 56}, 0, true},
      {"edges touching", {0, 0}, {2, 2}, {2, 0}, {2, 2}, 0, true},
      {"apart by a hair", {0, 0}, {2, 2}, {2.01f, 0}, {2, 2}, 0, false},
      {"beside it, one height", {0, 0}, {60, 60}, {81, 0}, {100, 60}, 0, false},
      {"turned, its corner reaching in", {0, 0}, {2, 2}, {2.35f, 0}, {2, 2}, 45, true},
      {"turned, its corner short of it", {0, 0}, {2, 2}, {2.45f, 0}, {2, 2}, 45, false},
  };
  for (const OverlapCase& c : cases) {
    const Shape2D a = Shape2D::Box({}, c.sizeA), b = Shape2D::Box({}, c.sizeB);
    const Pose2D poseA{c.a, 0, {1, 1}}, poseB{c.b, c.degreesB, {1, 1}};
    EXPECT_EQ(a.Overlaps(poseA, b, poseB), c.overlap) << c.what;
    EXPECT_EQ(b.Overlaps(poseB, a, poseA), c.overlap) << c.what << ", asked the other way";
  }
}

TEST(Shape2D, OverlapUsesExactEdges) {
  const Shape2D box = Shape2D::Box({}, {2, 2});
  const Shape2D circle = Shape2D::Circle({}, 1.0f);
  // Box2D's polygon skin would make a near miss count; ours are exact.
  EXPECT_FALSE(box.Overlaps({}, circle, {{2.005f, 0.0f}, 0.0f, {1, 1}}));
  // The circle's left side is at 0.995, just past the box's edge at 1. The line above leaves a gap
  // of the same 0.005, so the two bracket the edge closely.
  EXPECT_TRUE(box.Overlaps({}, circle, {{1.995f, 0.0f}, 0.0f, {1, 1}}));
  // Turned 45 degrees the box reaches sqrt(2) along x.
  EXPECT_TRUE(box.Overlaps({{0, 0}, 45.0f, {1, 1}}, circle, {{2.35f, 0.0f}, 0.0f, {1, 1}}));
  // The circle starts at x 1.35, beyond the unturned box's edge at 1 but short of the 1.414 the
  // turned one reaches.
  EXPECT_FALSE(box.Overlaps({}, circle, {{2.35f, 0.0f}, 0.0f, {1, 1}}));
}

// Boxes lined up exactly on one axis: the edges touch, or the extents on that axis coincide.
struct AlignedCase {
  const char* what;
  Shape2D a;
  Pose2D poseA;
  Shape2D b;
  Pose2D poseB;
  bool overlap;
};

TEST(Shape2D, BoxesAlignedOnAnAxisOverlapWhenTheyTouch) {
  const Shape2D unit = Shape2D::Box({}, {2, 2});
  // Two of these touch at a distance of 60, so the row placing them at x 540 and 600.01 leaves a
  // gap of only 0.01.
  const Shape2D piece = Shape2D::Box({}, {60, 60});
  // Strands at x 411 and 435 share the edge line x = 423, 12 from either centre.
  const Shape2D strand = Shape2D::Box({}, {24, 300});
  auto at = [](float x, float y, float angle = 0.0f) { return Pose2D{{x, y}, angle, {1, 1}}; };
  // The boxes of the same rows (or columns) overlapping by half their width, and the touching ones
  // placed off the pixel grid, were missed: GJK's witness points at these coordinates lie a few
  // units in the last place apart, more than Box2D's fixed tolerance.
  const AlignedCase cases[] = {
      {"coincident", unit, at(0, 0), unit, at(0, 0), true},
      {"coincident at screen pixels", piece, at(540, 960), piece, at(540, 960), true},
      {"edges touching side by side", unit, at(0, 0), unit, at(2, 0), true},
      {"corners touching", unit, at(0, 0), unit, at(2, 2), true},
      {"strands side by side, touching", strand, at(411, 1200), strand, at(435, 1200), true},
      {"same rows, overlapping by half", Shape2D::Box({}, {87, 111}), at(29.5f, 577.25f), Shape2D::Box({}, {87, 111}),
       at(73.5f, 577.25f), true},
      {"same rows off the grid, overlapping by half", Shape2D::Box({}, {47, 50}), at(228.558365f, 983.284241f),
       Shape2D::Box({}, {47, 50}), at(252.558365f, 983.284241f), true},
      {"same columns, overlapping by half", Shape2D::Box({}, {111, 87}), at(577.25f, 29.5f),
       Shape2D::Box({}, {111, 87}), at(577.25f, 73.5f), true},
      {"edges touching off the grid", Shape2D::Box({}, {92, 113}), at(450.383759f, 1076.95959f),
       Shape2D::Box({}, {92, 113}), at(450.383759f + 92.0f, 1076.95959f), true},
      {"turned together, edges touching", unit, at(0, 0, 90), unit, at(2, 0, 90), true},
      {"a hair apart side by side", piece, at(540, 960), piece, at(600.01f, 960), false},
      {"a hair apart one above the other", unit, at(0, 0), unit, at(0, 2.001f), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.Overlaps(c.poseA, c.b, c.poseB), c.overlap) << c.what;
    EXPECT_EQ(c.b.Overlaps(c.poseB, c.a, c.poseA), c.overlap) << c.what << " (the other way round)";
  }
}
}  // namespace
}  // namespace engine
