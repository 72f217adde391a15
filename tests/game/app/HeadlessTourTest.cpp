#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/render/Texture.h"

namespace fs = std::filesystem;

namespace {
fs::path TempDir(const std::string& name) {
  const char* base = std::getenv("SALON_TEST_TMP");
  fs::path dir = fs::path(base && *base ? base : fs::temp_directory_path().string()) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

int RunGame(const std::string& args) {
  std::string cmd = std::string(SALON_EXE) + " --headless " + args + " > /dev/null 2>&1";
  return std::system(cmd.c_str());
}

// Share of sampled pixels that differ between two frames.
double Difference(const engine::Texture& a, const engine::Texture& b) {
  int differ = 0, total = 0;
  for (int y = 0; y < a.height(); y += 40)
    for (int x = 0; x < a.width(); x += 40, ++total)
      if (!a.GetPixel(x, y).Approximately(b.GetPixel(x, y), 0.05f)) ++differ;
  return static_cast<double>(differ) / total;
}
}  // namespace

// The executable moves home → select → salon → photo → home by scripted taps and saves a
// screenshot at each stop.
TEST(HeadlessTour, ScriptedTapsVisitEveryScreen) {
  fs::path dir = TempDir("tour");
  std::string args = "--frames 300 --data-dir " + (dir / "data").string() +
                     " --script " SALON_TOUR_SCRIPT " --screenshot-every 60 --screenshot-dir " +
                     (dir / "shots").string();
  ASSERT_EQ(RunGame(args), 0);
  const char* stops[] = {"frame-60.png", "frame-120.png", "frame-180.png", "frame-240.png", "frame-300.png"};
  std::vector<std::shared_ptr<engine::Texture>> frames;
  for (const char* s : stops) {
    auto t = engine::Texture::LoadPNG((dir / "shots" / s).string());
    ASSERT_TRUE(t) << s;
    frames.push_back(t);
  }
  // Each stop shows another screen than the one before; the last is home again.
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_GT(Difference(*frames[i - 1], *frames[i]), 0.2) << stops[i];
  EXPECT_LT(Difference(*frames[0], *frames[4]), 0.06);  // the first was taken with Play pressed
}

// The home screen in Japanese and in Hebrew: its caption differs from the English one.
TEST(HeadlessTour, HomeScreenFollowsTheLanguage) {
  fs::path dir = TempDir("languages");
  std::map<std::string, std::shared_ptr<engine::Texture>> shots;
  for (std::string lang : {"en", "jp", "he"}) {
    fs::path shot = dir / ("home-" + lang + ".png");
    ASSERT_EQ(RunGame("--frames 60 --language " + lang + " --data-dir " + (dir / lang).string() + " --screenshot " +
                      shot.string()),
              0);
    shots[lang] = engine::Texture::LoadPNG(shot.string());
    ASSERT_TRUE(shots[lang]) << lang;
  }
  EXPECT_GT(Difference(*shots["en"], *shots["jp"]), 0.0);
  EXPECT_GT(Difference(*shots["en"], *shots["he"]), 0.0);
}
