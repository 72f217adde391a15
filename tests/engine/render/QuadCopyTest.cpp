#include "engine/render/QuadCopy.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/render/QuadGeometry.h"

namespace engine {
namespace {

constexpr float kScreenH = 400;
constexpr int kTexW = 64, kTexH = 32;

// The four corners of `rect` turned by `degrees` (counter-clockwise, y up) about its centre, with
// the texture coordinates of `uv` laid on them as the quad builders do.
std::array<Vertex, 4> Quad(const Rect& rect, float degrees, const Rect& uv, const Color& color = Color::White()) {
  auto corners = QuadGeometry::AxisAligned(rect);
  const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  const Vector2 mid = rect.center();
  for (Vector2& p : corners) {
    const Vector2 d = p - mid;
    p = mid + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
  }
  Mesh m;
  QuadGeometry::AppendQuad(m, corners, uv, color);
  return {m.vertices[0], m.vertices[1], m.vertices[2], m.vertices[3]};
}

// Where the copy puts a point of its source (texels, rows from the top): flips first, then the
// clockwise turn about the centre, on SDL's rows.
Vector2 Place(const ImageCopy& c, Vector2 texel) {
  float fx = (texel.x - c.srcX) / c.srcW, fy = (texel.y - c.srcY) / c.srcH;
  if (c.flipX) fx = 1 - fx;
  if (c.flipY) fy = 1 - fy;
  const float x = (fx - 0.5f) * c.width, y = (fy - 0.5f) * c.height;
  const float a = static_cast<float>(c.degrees * 3.14159265358979323846 / 180.0), cs = std::cos(a), sn = std::sin(a);
  return {c.centerX + x * cs - y * sn, c.centerY + x * sn + y * cs};
}

// A copy read from a quad draws each corner's texel where the quad puts that corner.
TEST(QuadCopyTest, TheCopyPutsEveryCornersTexelWhereTheQuadPutsIt) {
  struct Case {
    const char* name;
    float degrees;
    Rect uv;
    bool axisAligned;
  };
  const Case cases[] = {
      {"upright", 0, {0, 0, 1, 1}, true},
      {"an atlas part", 0, {0.25f, 0.5f, 0.5f, 0.25f}, true},
      {"a vertical fill from the top", 0, {0, 0.375f, 1, 0.625f}, true},
      {"mirrored left to right", 0, {1, 0, -1, 1}, false},
      {"mirrored top to bottom", 0, {0, 1, 1, -1}, false},
      {"a half turn", 180, {0, 0, 1, 1}, false},
      {"turned 30 degrees", 30, {0, 0, 1, 1}, false},
      {"a quarter turn", 90, {0, 0, 1, 1}, false},
      {"turned back 135 degrees, an atlas part", -135, {0.5f, 0, 0.5f, 0.5f}, false},
      {"turned 10 degrees and mirrored", 10, {1, 0, -1, 1}, false},
  };
  const Rect rect(100, 150, 80, 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto q = Quad(rect, c.degrees, c.uv);
    const auto copy = QuadCopy::Read(q, kTexW, kTexH, kScreenH);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->AxisAligned(), c.axisAligned);
    for (const Vertex& v : q) {
      const Vector2 want{v.position.x, kScreenH - v.position.y};
      const Vector2 got = Place(*copy, {v.uv.x * kTexW, (1 - v.uv.y) * kTexH});
      EXPECT_NEAR(got.x, want.x, 0.01f);
      EXPECT_NEAR(got.y, want.y, 0.01f);
    }
  }
}

TEST(QuadCopyTest, SkewedTwoColouredOrTurnedTexturesAndEmptyPartsStayTriangles) {
  auto skewed = Quad({10, 10, 50, 50}, 0, {0, 0, 1, 1});
  skewed[1].position.x += 5;
  skewed[2].position.x += 5;  // the top edge moved along: a parallelogram, not a rectangle
  auto kite = Quad({10, 10, 50, 50}, 0, {0, 0, 1, 1});
  kite[2].position += Vector2{3, 3};
  auto twoColours = Quad({10, 10, 50, 50}, 0, {0, 0, 1, 1});
  twoColours[1].color = Color(1, 0, 0, 1);
  auto turnedUv = Quad({10, 10, 50, 50}, 0, {0, 0, 1, 1});
  for (Vertex& v : turnedUv) v.uv = Vector2{0.5f + (v.uv.x - 0.5f) * 0.8f - (v.uv.y - 0.5f) * 0.6f, 0.5f};
  const auto noTexel = Quad({10, 10, 50, 50}, 0, {0.5f, 0, 0.001f, 1});
  const auto flat = Quad({10, 10, 0, 50}, 0, {0, 0, 1, 1});
  const std::pair<const char*, std::array<Vertex, 4>> cases[] = {
      {"skewed", skewed},           {"a kite", kite},      {"two colours", twoColours},
      {"turned texture", turnedUv}, {"no texel", noTexel}, {"no width", flat},
  };
  for (const auto& [name, q] : cases) EXPECT_FALSE(QuadCopy::Read(q, kTexW, kTexH, kScreenH)) << name;
}

TEST(QuadCopyTest, AnUntexturedRectangleIsUprightInItsOneColour) {
  const Color tint(0.2f, 0.4f, 0.6f, 0.5f);
  for (float degrees : {0.f, 90.f, 180.f}) {
    SCOPED_TRACE(degrees);
    const auto copy = QuadCopy::Read(Quad({20, 30, 60, 20}, degrees, {0, 0, 1, 1}, tint), 0, 0, kScreenH);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->color, tint.ToColor32());
    EXPECT_TRUE(copy->AxisAligned());
    EXPECT_NEAR(copy->width, degrees == 90.f ? 20 : 60, 1e-3);
    EXPECT_NEAR(copy->centerX, 50, 1e-3);
    EXPECT_NEAR(copy->centerY, kScreenH - 40, 1e-3);
  }
}

TEST(QuadCopyTest, OnlyTheBuildersTwoTrianglesOfFourVerticesReadAsAQuad) {
  const int quad[] = {4, 5, 6, 4, 6, 7};
  // A five-sided fill: its first two triangles are a quad of their own (drawn the same either way).
  const int fan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4};
  int first = -1;
  EXPECT_TRUE(QuadCopy::IsQuad(quad, 0, 8, first));
  EXPECT_EQ(first, 4);
  EXPECT_FALSE(QuadCopy::IsQuad(quad, 0, 7, first)) << "past the vertices";
  EXPECT_TRUE(QuadCopy::IsQuad(fan, 0, 5, first));
  EXPECT_FALSE(QuadCopy::IsQuad(fan, 3, 5, first)) << "the fan's later triangles";
  EXPECT_FALSE(QuadCopy::IsQuad(fan, 6, 5, first)) << "fewer than six indices left";
}

}  // namespace
}  // namespace engine
