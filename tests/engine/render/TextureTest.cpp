#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

std::filesystem::path TempDir() {
  const char* base = std::getenv("SALON_TEST_TMP");
  auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "render";
  std::filesystem::create_directories(dir);
  return dir;
}

// Three by two with every pixel different, transparency included, so a flip or channel swap shows.
std::shared_ptr<Texture> Sample() {
  auto t = std::make_shared<Texture>(3, 2);
  const std::vector<Color32> rows = {
      // bottom row first
      {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {10, 20, 30, 0}, {40, 50, 60, 128}, {255, 255, 255, 255}};
  t->SetPixels32(rows);
  return t;
}

void ExpectSamePixels(const Texture& a, const Texture& b) {
  ASSERT_EQ(a.width(), b.width());
  ASSERT_EQ(a.height(), b.height());
  EXPECT_EQ(a.GetPixels32(), b.GetPixels32());
}

TEST(TextureTest, PixelsAreReadFromTheBottomRowUp) {
  auto t = Sample();
  EXPECT_EQ(t->GetPixel32(0, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(t->GetPixel32(1, 1), Color32(40, 50, 60, 128));
  // The top row is first in memory, as SDL and PNG keep it.
  EXPECT_EQ(t->TopDownData()[0], 10);
  t->SetPixel(2, 1, Color::Black());
  EXPECT_EQ(t->GetPixel(2, 1), Color::Black());
}

TEST(TextureTest, PngRoundTripsThroughFileAndMemory) {
  auto t = Sample();
  const auto path = (TempDir() / "roundtrip.png").string();
  ASSERT_TRUE(t->SavePNG(path));
  auto fromFile = Texture::LoadPNG(path);
  ASSERT_NE(fromFile, nullptr);
  ExpectSamePixels(*t, *fromFile);

  for (int level : {Texture::kDefaultPngLevel, Texture::kFastPngLevel, 9}) {
    SCOPED_TRACE(level);
    const auto bytes = t->EncodePNG(level);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    auto fromMemory = Texture::LoadPNGFromMemory(bytes);
    ASSERT_NE(fromMemory, nullptr);
    ExpectSamePixels(*t, *fromMemory);
  }
}

// Once on a renderer, a texture loaded from a file holds no pixels of its own; a read gets them
// from the file again and keeps them. Its opacity is known without them.
TEST(TextureTest, ALoadedTextureLetsGoOfItsPixelsOnceDrawnAndReadsThemAgain) {
  const auto path = (TempDir() / "dropped.png").string();
  ASSERT_TRUE(Sample()->SavePNG(path));
  auto device = RenderDevice::CreateHeadless(8, 8);
  ASSERT_NE(device, nullptr);

  auto loaded = Texture::LoadPNG(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->HoldsPixels());
  ASSERT_NE(device->NativeTexture(*loaded), nullptr);
  EXPECT_FALSE(loaded->HoldsPixels());
  EXPECT_TRUE(loaded->Opaque(0, 1, 3, 1)) << "the bottom row is opaque";
  EXPECT_FALSE(loaded->Opaque(0, 0, 2, 1)) << "the top row's first texel is clear";
  EXPECT_FALSE(loaded->HoldsPixels());
  ExpectSamePixels(*Sample(), *loaded);
  EXPECT_TRUE(loaded->HoldsPixels());
  loaded->SetPixel(0, 0, Color::Black());
  device->NativeTexture(*loaded);
  EXPECT_TRUE(loaded->HoldsPixels()) << "read back once, kept";
  EXPECT_EQ(loaded->GetPixel(0, 0), Color::Black());

  // Made in memory: nothing to read again from, so the pixels stay.
  auto made = Sample();
  device->NativeTexture(*made);
  EXPECT_TRUE(made->HoldsPixels());
}

// Opened from its header, a texture knows its size and decodes its pixels only when they are first
// needed: to draw, to answer whether a part is opaque, to read.
TEST(TextureTest, AnOpenedPngIsDecodedOnlyWhenItsPixelsAreFirstNeeded) {
  const auto path = (TempDir() / "opened.png").string();
  ASSERT_TRUE(Sample()->SavePNG(path));
  auto device = RenderDevice::CreateHeadless(8, 8);
  ASSERT_NE(device, nullptr);

  auto drawn = Texture::OpenPNG(path);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->width(), 3);
  EXPECT_EQ(drawn->height(), 2);
  EXPECT_FALSE(drawn->HoldsPixels()) << "nothing decoded yet";
  ASSERT_NE(device->NativeTexture(*drawn), nullptr);
  EXPECT_FALSE(drawn->HoldsPixels()) << "decoded for the renderer and let go";
  EXPECT_TRUE(drawn->Opaque(0, 1, 3, 1));
  EXPECT_FALSE(drawn->Opaque(0, 0, 2, 1));

  auto asked = Texture::OpenPNG(path);
  ASSERT_NE(asked, nullptr);
  EXPECT_FALSE(asked->Opaque(0, 0, 1, 1)) << "the top row's first texel is clear";
  ExpectSamePixels(*Sample(), *asked);
  EXPECT_TRUE(asked->HoldsPixels());

  // A file whose header reads but whose pixels do not: a transparent texture of the header's size.
  const auto cutPath = (TempDir() / "cut.png").string();
  const auto bytes = Texture(40, 30).EncodePNG();
  std::ofstream(cutPath, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size() - 20));
  auto cut = Texture::OpenPNG(cutPath);
  ASSERT_NE(cut, nullptr);
  LogCapture logs;
  cut->SetPixel(1, 1, Color::Red());
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "cut.png' could not be read; its pixels are transparent"))
      << logs.Dump();
  EXPECT_EQ(cut->GetPixel32(1, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(cut->GetPixel32(0, 0), Color32(0, 0, 0, 0));
}

// On the software renderer an opened picture is decoded straight into the renderer's copy: it
// draws as it is, keeps no pixels of its own, and a file whose pixels are cut draws transparent.
TEST(TextureTest, AnOpenedPngDrawnOnTheSoftwareRendererShowsItsPixelsWithoutKeepingThem) {
  const auto path = (TempDir() / "inplace.png").string();
  ASSERT_TRUE(Sample()->SavePNG(path));
  const auto cutPath = (TempDir() / "inplace-cut.png").string();
  Texture white(3, 2);
  white.Fill(Color::White());
  const auto bytes = white.EncodePNG();
  std::ofstream(cutPath, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size() - 20));
  auto device = RenderDevice::CreateHeadless(3, 2);
  ASSERT_NE(device, nullptr);
  const auto drawn = [&](const Texture& tex) {
    device->BeginFrame(Color::Black());
    std::vector<Vertex> v = {{{0, 0}, {0, 0}}, {{0, 2}, {0, 1}}, {{3, 2}, {1, 1}}, {{3, 0}, {1, 0}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    device->DrawGeometry(&tex, v.data(), 4, indices, 6);
    device->EndFrame();
    return device->Capture();
  };

  auto opened = Texture::OpenPNG(path);
  ASSERT_NE(opened, nullptr);
  auto shot = drawn(*opened);
  ASSERT_NE(shot, nullptr);
  auto sample = Sample();
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const Color32 c = sample->GetPixel32(x, y);
      const float a = c.a / 255.0f;
      const Color want(c.r / 255.0f * a, c.g / 255.0f * a, c.b / 255.0f * a, 1);  // over black
      EXPECT_TRUE(shot->GetPixel(x, y).Approximately(want, 2.0f / 255.0f))
          << x << "," << y << ": " << shot->GetPixel(x, y).ToString() << " want " << want.ToString();
    }
  EXPECT_FALSE(opened->HoldsPixels());
  EXPECT_TRUE(opened->Opaque(0, 1, 3, 1));
  EXPECT_FALSE(opened->Opaque(0, 0, 2, 1));
  ExpectSamePixels(*sample, *opened);

  auto cut = Texture::OpenPNG(cutPath);
  ASSERT_NE(cut, nullptr);
  LogCapture logs;
  shot = drawn(*cut);
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "inplace-cut.png' could not be read; its pixels are transparent"))
      << logs.Dump();
  EXPECT_EQ(shot->GetPixel32(1, 1), Color32(0, 0, 0, 255)) << "nothing drawn over the black";
  EXPECT_FALSE(cut->Opaque(0, 0, 3, 2));
}

TEST(TextureTest, BadOrMissingPngIsNullWithAWarning) {
  const auto garbagePath = (TempDir() / "garbage.png").string();
  std::ofstream(garbagePath, std::ios::binary) << "definitely not a png";
  auto good = Sample()->EncodePNG();
  std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));

  struct Case {
    const char* name;
    std::function<std::shared_ptr<Texture>()> load;
  };
  const Case cases[] = {
      {"missing file", [] { return Texture::LoadPNG("/nonexistent/nothing.png"); }},
      {"garbage file", [&] { return Texture::LoadPNG(garbagePath); }},
      {"missing file, opened", [] { return Texture::OpenPNG("/nonexistent/nothing.png"); }},
      {"garbage file, opened", [&] { return Texture::OpenPNG(garbagePath); }},
      {"truncated bytes", [&] { return Texture::LoadPNGFromMemory(truncated); }},
      {"no bytes", [] { return Texture::LoadPNGFromMemory({}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture logs;
    EXPECT_EQ(c.load(), nullptr);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1) << logs.Dump();
  }

  LogCapture logs;
  EXPECT_FALSE(Sample()->SavePNG("/nonexistent/dir/out.png"));
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "/nonexistent/dir/out.png"));
}

// A picture from outside (a remembered photo path) is never decoded past what a phone's texture
// can hold: its header alone refuses it.
TEST(TextureTest, APngWithASideLongerThanTheLargestTextureIsRefusedFromItsHeader) {
  const auto widest = (TempDir() / "widest.png").string();
  const auto tooWide = (TempDir() / "too_wide.png").string();
  const auto tooTall = (TempDir() / "too_tall.png").string();
  ASSERT_TRUE(Texture(Texture::kMaxSize, 1).SavePNG(widest));
  ASSERT_TRUE(Texture(Texture::kMaxSize + 1, 1).SavePNG(tooWide));
  ASSERT_TRUE(Texture(1, Texture::kMaxSize + 1).SavePNG(tooTall));
  EXPECT_NE(Texture::LoadPNG(widest), nullptr);
  for (const auto& path : {tooWide, tooTall}) {
    LogCapture logs;
    EXPECT_EQ(Texture::LoadPNG(path), nullptr) << path;
    EXPECT_EQ(Texture::OpenPNG(path), nullptr) << path;
    EXPECT_EQ(logs.Count(LogLevel::Warning), 2) << logs.Dump();
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "too large")) << logs.Dump();
  }
}

}  // namespace
}  // namespace engine
