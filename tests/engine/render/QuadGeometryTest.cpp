#include "engine/render/QuadGeometry.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <cmath>

namespace engine {
namespace {

float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
  return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

float MeshArea(const Mesh& m) {
  float sum = 0;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
    sum += TriangleArea(m.vertices[m.indices[i]].position, m.vertices[m.indices[i + 1]].position,
                        m.vertices[m.indices[i + 2]].position);
  return sum;
}

// Every linear fill shows exactly its fraction of the quad; a radial fill sweeps its fraction of
// the full turn (so its area matches at every eighth). Each vertex samples the texture where
// it sits in the quad (uv follows position), for every method, origin and direction.
TEST(QuadGeometryTest, FilledAreaIsTheAmountAndUvsFollowPositions) {
  const Rect rect(10, 20, 200, 100);
  const Rect uv(0.25f, 0.5f, 0.5f, 0.25f);  // a sub-rect, as from an atlas
  const auto corners = QuadGeometry::AxisAligned(rect);
  struct Method {
    FillMethod method;
    int origins;
  };
  for (Method m :
       {Method{FillMethod::Horizontal, 2}, Method{FillMethod::Vertical, 2}, Method{FillMethod::Radial360, 4}})
    for (int origin = 0; origin < m.origins; ++origin)
      for (bool clockwise : {true, false})
        for (float amount : {0.0f, 0.05f, 0.125f, 0.25f, 0.3f, 0.5f, 0.6f, 0.875f, 0.99f, 1.0f}) {
          SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(m.method) << " origin " << origin << " cw "
                                          << clockwise << " amount " << amount);
          Mesh mesh;
          QuadGeometry::AppendFilled(mesh, corners, uv, Color::Red(), {m.method, origin, amount, clockwise});
          const bool eighth = std::fabs(amount * 8 - std::round(amount * 8)) < 1e-6f;
          if (m.method != FillMethod::Radial360 || eighth) {
            EXPECT_NEAR(MeshArea(mesh), amount * rect.width * rect.height, 0.5f);
          }
          for (const Vertex& v : mesh.vertices) {
            const Vector2 st = (v.position - rect.position()) / rect.size();
            EXPECT_NEAR(v.uv.x, uv.x + st.x * uv.width, 1e-4f);
            EXPECT_NEAR(v.uv.y, uv.y + st.y * uv.height, 1e-4f);
            EXPECT_EQ(v.color, Color::Red());
          }
        }
}

TEST(QuadGeometryTest, RadialFillSweepsAnAngleNotAnArea) {
  // 30 degrees counter-clockwise from the right: a thin triangle up to tan(30) of the half height.
  Mesh mesh;
  QuadGeometry::AppendFilled(mesh, QuadGeometry::AxisAligned({0, 0, 1, 1}), {0, 0, 1, 1}, Color::White(),
                             {FillMethod::Radial360, static_cast<int>(Origin360::Right), 1.0f / 12, false});
  EXPECT_NEAR(MeshArea(mesh), 0.5f * 0.5f * 0.5f * std::tan(3.14159265f / 6), 1e-5f);
}

// Where the fill starts and which way it turns: the bounding box of the shown part.
TEST(QuadGeometryTest, FillStartsAtItsOriginAndTurnsTheRightWay) {
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Rect expectedBounds;  // in the unit square
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, true, 0.3f, {0, 0, 0.3f, 1}},
      {FillMethod::Horizontal, 1, true, 0.3f, {0.7f, 0, 0.3f, 1}},
      {FillMethod::Vertical, 0, true, 0.3f, {0, 0, 1, 0.3f}},
      {FillMethod::Vertical, 1, true, 0.3f, {0, 0.7f, 1, 0.3f}},
      // From the bottom, clockwise on screen (y up) goes to the left first.
      {FillMethod::Radial360, 0, true, 0.125f, {0, 0, 0.5f, 0.5f}},
      {FillMethod::Radial360, 0, false, 0.125f, {0.5f, 0, 0.5f, 0.5f}},
      {FillMethod::Radial360, 1, true, 0.25f, {0.5f, 0, 0.5f, 0.5f}},
      {FillMethod::Radial360, 2, true, 0.5f, {0.5f, 0, 0.5f, 1}},
      {FillMethod::Radial360, 3, false, 0.5f, {0, 0, 1, 0.5f}},
  };
  // A quad turned a quarter turn counter-clockwise: its own "bottom" edge is on the screen's right.
  const QuadGeometry::Corners turned = {Vector2{1, 0}, Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin);
    Mesh mesh;
    QuadGeometry::AppendFilled(mesh, QuadGeometry::AxisAligned({0, 0, 1, 1}), {0, 0, 1, 1}, Color::White(),
                               {c.method, c.origin, c.amount, c.clockwise});
    ASSERT_FALSE(mesh.Empty());
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vertex& v : mesh.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    EXPECT_NEAR(lo.x, c.expectedBounds.xMin(), 1e-5f);
    EXPECT_NEAR(lo.y, c.expectedBounds.yMin(), 1e-5f);
    EXPECT_NEAR(hi.x, c.expectedBounds.xMax(), 1e-5f);
    EXPECT_NEAR(hi.y, c.expectedBounds.yMax(), 1e-5f);

    // On the turned quad the same fill follows the quad's axes: unit (s, t) lands at (1 - t, s).
    Mesh turnedMesh;
    QuadGeometry::AppendFilled(turnedMesh, turned, {0, 0, 1, 1}, Color::White(),
                               {c.method, c.origin, c.amount, c.clockwise});
    ASSERT_EQ(turnedMesh.vertices.size(), mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
      EXPECT_NEAR(turnedMesh.vertices[i].position.x, 1 - mesh.vertices[i].position.y, 1e-5f);
      EXPECT_NEAR(turnedMesh.vertices[i].position.y, mesh.vertices[i].position.x, 1e-5f);
      EXPECT_EQ(turnedMesh.vertices[i].uv, mesh.vertices[i].uv);
    }
  }
}

}  // namespace
}  // namespace engine
