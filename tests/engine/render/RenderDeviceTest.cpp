#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/QuadGeometry.h"
#include "engine/testing/FrameCompare.h"

namespace engine {
namespace {

class RenderDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    device = RenderDevice::CreateHeadless(160, 120);
    ASSERT_NE(device, nullptr);
  }

  // Every pixel of the captured screen is `inside` where the predicate holds, black elsewhere.
  void ExpectScreen(const std::function<bool(int x, int y)>& in, const Color& inside) {
    auto shot = device->Capture();
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), device->width());
    ASSERT_EQ(shot->height(), device->height());
    int wrong = 0;
    for (int y = 0; y < shot->height(); ++y)
      for (int x = 0; x < shot->width(); ++x) {
        const Color want = in(x, y) ? inside : Color::Black();
        if (!shot->GetPixel(x, y).Approximately(want, 2.0f / 255.0f) && wrong++ < 5)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << shot->GetPixel(x, y).ToString() << ", want "
                        << want.ToString();
      }
    EXPECT_EQ(wrong, 0);
  }

  std::unique_ptr<RenderDevice> device;
};

// A filled quad drawn headless covers exactly the fraction its fill describes, read back from
// the captured pixels (y up: row 0 is the bottom of the screen).
TEST_F(RenderDeviceTest, FilledQuadCoversExactlyItsFraction) {
  const Rect r(20, 16, 100, 80);  // quarters fall on whole pixels
  struct Case {
    const char* name;
    FillSettings fill;
    std::function<bool(float s, float t)> shown;  // unit coordinates of a pixel centre
  };
  const Case cases[] = {
      {"vertical top 0.25", {FillMethod::Vertical, 1, 0.25f}, [](float, float t) { return t > 0.75f; }},
      {"vertical bottom 0.25", {FillMethod::Vertical, 0, 0.25f}, [](float, float t) { return t < 0.25f; }},
      {"horizontal left 0.5", {FillMethod::Horizontal, 0, 0.5f}, [](float s, float) { return s < 0.5f; }},
      {"horizontal right 0.75", {FillMethod::Horizontal, 1, 0.75f}, [](float s, float) { return s > 0.25f; }},
      {"radial bottom clockwise 0.25",
       {FillMethod::Radial360, 0, 0.25f, true},
       [](float s, float t) { return s < 0.5f && t < 0.5f; }},
      {"radial top clockwise 0.5", {FillMethod::Radial360, 2, 0.5f, true}, [](float s, float) { return s > 0.5f; }},
      {"radial left counter-clockwise 0.75",
       {FillMethod::Radial360, 3, 0.75f, false},
       [](float s, float t) { return !(s < 0.5f && t > 0.5f); }},
      {"amount 0", {FillMethod::Vertical, 1, 0.0f}, [](float, float) { return false; }},
      {"amount 1", {FillMethod::Radial360, 0, 1.0f}, [](float, float) { return true; }},
  };
  const Color tint(1, 0, 0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device->BeginFrame(Color::Black());
    Mesh mesh;
    QuadGeometry::AppendFilled(mesh, QuadGeometry::AxisAligned(r), {0, 0, 1, 1}, tint, c.fill);
    device->DrawMesh(nullptr, mesh);
    device->EndFrame();
    ExpectScreen(
        [&](int x, int y) {
          const Vector2 p(x + 0.5f, y + 0.5f);
          return r.Contains(p) && c.shown((p.x - r.x) / r.width, (p.y - r.y) / r.height);
        },
        tint);
  }
}

// A sprite zoomed far past the screen draws only what lands on it, each texel where the whole
// copy puts it, mirrored or not; the screen is 160 x 120. SDL's stepping through a copy this
// large moves an edge between texels by up to three pixels, cropped or not.
TEST_F(RenderDeviceTest, ACopyReachingFarPastTheScreenShowsEachTexelWhereItFalls) {
  Texture tex(4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) tex.SetPixel(x, y, Color(x / 3.0f, y, 0.5f, 1));
  // Texels 300 x 400 pixels: the columns meet at x = 80, the rows at y = 100.
  const Rect r(-220, -300, 1200, 800);
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "plain");
    device->BeginFrame(Color::Black());
    Mesh mesh;
    QuadGeometry::AppendQuad(mesh, QuadGeometry::AxisAligned(r), mirrored ? Rect(1, 0, -1, 1) : Rect(0, 0, 1, 1),
                             Color::White());
    device->DrawMesh(&tex, mesh);
    device->EndFrame();
    auto shot = device->Capture();
    ASSERT_NE(shot, nullptr);
    int wrong = 0;
    for (int y = 0; y < shot->height(); ++y)
      for (int x = 0; x < shot->width(); ++x) {
        if (std::abs(x - 80) < 4 || std::abs(y - 100) < 4) continue;
        const int column = x < 80 ? 0 : 1, row = y < 100 ? 0 : 1;
        const Color want = tex.GetPixel(mirrored ? 3 - column : column, row);
        if (!shot->GetPixel(x, y).Approximately(want, 2.0f / 255.0f) && wrong++ < 5)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << shot->GetPixel(x, y).ToString() << ", want "
                        << want.ToString();
      }
    EXPECT_EQ(wrong, 0);
  }
}

// A draw that shows nothing (off the screen, or outside the clip) does not put its picture on the
// renderer: a picture whose file is gone is not even looked for.
TEST_F(RenderDeviceTest, ADrawThatShowsNothingLeavesItsPictureUnopened) {
  const char* base = std::getenv("SALON_TEST_TMP");
  const auto path =
      (std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "render-unseen.png")
          .string();
  Texture red(4, 4);
  red.Fill(Color::Red());
  ASSERT_TRUE(red.SavePNG(path));
  auto tex = Texture::OpenPNG(path);
  ASSERT_NE(tex, nullptr);
  std::filesystem::remove(path);
  const auto draw = [&](const Rect& where) {
    Mesh mesh;
    QuadGeometry::AppendQuad(mesh, QuadGeometry::AxisAligned(where), {0, 0, 1, 1}, Color::White());
    device->DrawMesh(tex.get(), mesh);
  };
  LogCapture logs;
  device->BeginFrame(Color::Black());
  draw({170, 10, 40, 40});  // right of the screen
  draw({10, -60, 40, 40});  // below it
  device->SetClipRect(Rect(0, 0, 80, 120));
  draw({100, 10, 40, 40});  // on the screen, outside the clip
  EXPECT_EQ(logs.Count(LogLevel::Warning), 0) << logs.Dump();
  draw({40, 10, 80, 40});  // half inside the clip
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "render-unseen.png' could not be read")) << logs.Dump();
  device->SetClipRect(std::nullopt);
  device->EndFrame();
}

// y up everywhere: a quad at the bottom-left of the screen is at the bottom-left of a capture,
// a texture's bottom row is drawn at the bottom of its quad, and capture and clip rects count
// from the bottom too.
TEST_F(RenderDeviceTest, ScreenTextureCaptureAndClipAllCountFromTheBottom) {
  // Quadrants of 16x16 texels (SDL's software sampler is too coarse for single texels).
  Texture tex(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      tex.SetPixel(x, y, y < 16 ? (x < 16 ? Color::Red() : Color::Green()) : (x < 16 ? Color::Blue() : Color::White()));
  tex.SetFilterMode(FilterMode::Point);

  device->BeginFrame(Color::Black());
  Mesh mesh;
  QuadGeometry::AppendQuad(mesh, QuadGeometry::AxisAligned({0, 0, 40, 40}), {0, 0, 1, 1}, Color::White());
  device->DrawMesh(&tex, mesh);

  auto shot = device->Capture();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->GetPixel(10, 10), Color::Red());
  EXPECT_EQ(shot->GetPixel(30, 10), Color::Green());
  EXPECT_EQ(shot->GetPixel(10, 30), Color::Blue());
  EXPECT_EQ(shot->GetPixel(30, 30), Color::White());
  EXPECT_EQ(shot->GetPixel(10, 50), Color::Black());
  EXPECT_EQ(shot->GetPixel(10, device->height() - 1), Color::Black());

  auto part = device->Capture(Rect(20, 0, 40, 20));  // the bottom-right texel's quarter and beyond
  ASSERT_NE(part, nullptr);
  ASSERT_EQ(part->width(), 40);
  ASSERT_EQ(part->height(), 20);
  EXPECT_EQ(part->GetPixel(5, 5), Color::Green());
  EXPECT_EQ(part->GetPixel(25, 5), Color::Black());

  // Pixel changes reach the renderer copy on the next draw.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) tex.SetPixel(x, y, Color(1, 1, 0, 1));
  device->DrawMesh(&tex, mesh);
  EXPECT_EQ(device->Capture()->GetPixel(10, 10), Color(1, 1, 0, 1));

  // Clip to the top strip: a full-screen quad only shows there.
  device->BeginFrame(Color::Black());
  device->SetClipRect(Rect(0, 100, 160, 20));
  Mesh full;
  QuadGeometry::AppendQuad(full, QuadGeometry::AxisAligned({0, 0, 160, 120}), {0, 0, 1, 1}, Color::Green());
  device->DrawMesh(nullptr, full);
  ExpectScreen([](int, int y) { return y >= 100; }, Color::Green());

  // An empty clip hides everything; switching clipping off shows everything again.
  device->BeginFrame(Color::Black());
  device->SetClipRect(Rect(10, 10, 0, 0));
  device->DrawMesh(nullptr, full);
  ExpectScreen([](int, int) { return false; }, Color::Green());
  device->SetClipRect(std::nullopt);
  device->DrawMesh(nullptr, full);
  ExpectScreen([](int, int) { return true; }, Color::Green());
}

TEST_F(RenderDeviceTest, VertexColoursTintAndBlendOverWhatIsDrawn) {
  device->BeginFrame(Color(0, 0, 1, 1));
  Mesh mesh;
  QuadGeometry::AppendQuad(mesh, QuadGeometry::AxisAligned({0, 0, 160, 120}), {0, 0, 1, 1}, Color(1, 0, 0, 0.5f));
  device->DrawMesh(nullptr, mesh);
  EXPECT_TRUE(device->Capture()->GetPixel(80, 60).Approximately(Color(0.5f, 0, 0.5f, 1), 2.0f / 255.0f))
      << device->Capture()->GetPixel(80, 60).ToString();
}

TEST_F(RenderDeviceTest, CaptureOffTheScreenIsNullWithAWarning) {
  LogCapture logs;
  device->BeginFrame(Color::Black());
  EXPECT_EQ(device->Capture(Rect(500, 500, 10, 10)), nullptr);
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "off the screen"));
}

// The window target draws through the same path; the dummy video driver gives it a software
// framebuffer, and a capture reads logical pixels whatever the window's size.
TEST(RenderDeviceWindowTest, WindowDrawsInLogicalPixels) {
  auto device = RenderDevice::CreateWindow(108, 192, "test");
  if (!device) GTEST_SKIP() << "no video device here";
  EXPECT_FALSE(device->headless());
  EXPECT_EQ(device->width(), 108);
  EXPECT_EQ(device->height(), 192);
  device->BeginFrame(Color::Black());
  Mesh mesh;
  QuadGeometry::AppendQuad(mesh, QuadGeometry::AxisAligned({0, 0, 54, 96}), {0, 0, 1, 1}, Color::Red());
  device->DrawMesh(nullptr, mesh);
  device->EndFrame();
  auto shot = device->Capture();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), 108);
  EXPECT_EQ(shot->GetPixel(10, 10), Color::Red());
  EXPECT_EQ(shot->GetPixel(80, 150), Color::Black());
}

// A window smaller than the logical size draws at its own size: copies sharing an edge still
// meet, and an offscreen frame is the headless frame.
TEST(RenderDeviceWindowTest, ASmallWindowDrawsAtItsSizeAndOffscreenFramesAtTheLogicalSize) {
  auto device = RenderDevice::CreateWindow(1080, 1920, "test");
  if (!device) GTEST_SKIP() << "no video device here";
  int ww = 0, wh = 0;
  SDL_GetWindowSize(device->NativeWindow(), &ww, &wh);
  if (ww >= 1080) GTEST_SKIP() << "the desktop holds the whole window";
  Texture white(64, 64);
  white.Fill(Color::White());
  Texture tinted(40, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) tinted.SetPixel(x, y, Color(x / 39.f, y / 29.f, 0.5f, 0.8f));
  Mesh m;
  QuadGeometry::AppendQuad(m, QuadGeometry::AxisAligned({0, 0, 700.5f, 1920}), {0, 0, 1, 1}, Color::White());
  QuadGeometry::AppendQuad(m, QuadGeometry::AxisAligned({700.5f, 0, 379.5f, 1920}), {0, 0, 1, 1}, Color::White());
  Mesh turned;
  QuadGeometry::AppendQuad(turned, {Vector2(300, 900), Vector2(250, 1100), Vector2(450, 1150), Vector2(500, 950)},
                           {0, 0, 1, 1}, Color(1, 0.5f, 0.5f, 1));
  auto draw = [&](RenderDevice& d) {
    d.BeginFrame(Color::Black());
    d.DrawMesh(&white, m);
    d.DrawMesh(&tinted, turned);
    d.EndFrame();
  };

  draw(*device);
  auto shown = device->Capture();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->width(), 1080) << "stretched back to logical pixels";
  int dark = 0;
  for (int x = 0; x < 1080; ++x) dark += shown->GetPixel(x, 100).r < 0.99f;
  EXPECT_EQ(dark, 0) << "no crack where the two copies meet";

  device->SetOffscreen(true);
  draw(*device);
  auto offscreen = device->Capture();
  device->SetOffscreen(false);
  auto headless = RenderDevice::CreateHeadless(1080, 1920);
  draw(*headless);
  auto reference = headless->Capture();
  ASSERT_TRUE(offscreen && reference);
  // The window's renderer places a turned copy by its own rounding: its edges may sit a pixel
  // apart and its blended texels a few steps, never more.
  const auto diff = FrameCompare::Compare(*offscreen, *reference, /*channelLimit=*/6, /*reach=*/1);
  EXPECT_EQ(diff.pixelsOver, 0) << diff.Describe();
}

}  // namespace
}  // namespace engine
