#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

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

  const auto bytes = t->EncodePNG();
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(bytes[1], 'P');
  auto fromMemory = Texture::LoadPNGFromMemory(bytes);
  ASSERT_NE(fromMemory, nullptr);
  ExpectSamePixels(*t, *fromMemory);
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

}  // namespace
}  // namespace engine
