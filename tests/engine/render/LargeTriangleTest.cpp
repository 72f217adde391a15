#include <gtest/gtest.h>

#include "engine/render/QuadGeometry.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

using namespace engine;

// A large texture stretched over the whole screen: the software rasterizer must neither read
// outside the texture nor lose the picture when big triangles are split.
TEST(RenderDevice, LargeTexturedQuadOverTheWholeScreenDrawsItsTexture) {
  const int sizes[][2] = {{512, 512}, {1080, 1920}};
  for (auto& sz : sizes) {
    SCOPED_TRACE(sz[0]);
    auto dev = RenderDevice::CreateHeadless(1080, 1920);
    Texture tex(sz[0], sz[1]);
    // Left half red, right half blue.
    for (int y = 0; y < sz[1]; ++y)
      for (int x = 0; x < sz[0]; ++x) tex.SetPixel(x, y, x < sz[0] / 2 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
    dev->BeginFrame(Color(0, 0, 0, 1));
    Mesh m;
    QuadGeometry::AppendQuad(m, {Vector2(0, 0), Vector2(0, 1920), Vector2(1080, 1920), Vector2(1080, 0)},
                             Rect(0, 0, 1, 1), Color::White());
    dev->DrawMesh(&tex, m);
    auto shot = dev->Capture();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->GetPixel(100, 100).Approximately(Color(1, 0, 0, 1)));
    EXPECT_TRUE(shot->GetPixel(980, 1800).Approximately(Color(0, 0, 1, 1)));
    EXPECT_TRUE(shot->GetPixel(1079, 0).Approximately(Color(0, 0, 1, 1)));
  }
}

// Cut pieces of neighbouring triangles meet exactly: a white texture over black shows no cracks,
// also where two quads of different sizes share an edge.
TEST(RenderDevice, CutLargeTrianglesLeaveNoCracks) {
  auto dev = RenderDevice::CreateHeadless(1080, 1920);
  Texture tex(512, 512);
  tex.Fill(Color(1, 1, 1, 1));
  dev->BeginFrame(Color(0, 0, 0, 1));
  Mesh m;
  QuadGeometry::AppendQuad(m, {Vector2(0, 0), Vector2(0, 1920), Vector2(700.5f, 1920), Vector2(700.5f, 0)},
                           Rect(0, 0, 1, 1), Color::White());
  QuadGeometry::AppendQuad(m, {Vector2(700.5f, 0), Vector2(700.5f, 1920), Vector2(1080, 1920), Vector2(1080, 0)},
                           Rect(0, 0, 1, 1), Color::White());
  dev->DrawMesh(&tex, m);
  auto shot = dev->Capture();
  ASSERT_TRUE(shot);
  int dark = 0;
  for (int y = 0; y < 1920; ++y)
    for (int x = 0; x < 1080; ++x) dark += shot->GetPixel(x, y).r < 0.99f;
  EXPECT_EQ(dark, 0);
}
