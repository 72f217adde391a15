#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

namespace {
// The steps of the tour script: its shots in order, and the frame of its last step.
struct Tour {
  std::vector<std::string> shots;
  int64_t lastFrame = 0;
};
Tour ReadTour() {
  Tour tour;
  std::ifstream in(SALON_TOUR_SCRIPT);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    int64_t frame;
    std::string verb, name;
    if (!(words >> frame >> verb)) continue;
    tour.lastFrame = std::max(tour.lastFrame, frame + 1);  // a tap releases the frame after
    if (verb == "shot" && words >> name) tour.shots.push_back(name);
  }
  return tour;
}
}  // namespace

// The tour that scripts/run shows a newcomer passes every screen, each shot is taken where the
// game's own log says that screen is, and no shot repeats the one before (the old tour's 40
// random taps never left the home screen: its 15 screenshots were byte-identical).
TEST(HeadlessTour, TheTourReachesEveryScreenAndEachShotShowsSomethingNew) {
  const Tour tour = ReadTour();
  ASSERT_GE(tour.shots.size(), 5u);
  fs::path dir = TempDir("tour");
  const std::string args =
      "--frames " + std::to_string(tour.lastFrame + 60) + " --data-dir " + (dir / "data").string() +
      " --device " SALON_TOUR_DEVICE " --script " SALON_TOUR_SCRIPT " --screenshot-dir " + (dir / "shots").string();
  const std::string log = (dir / "log.txt").string();
  ASSERT_EQ(std::system((std::string(SALON_EXE) + " --headless " + args + " > " + log + " 2>&1").c_str()), 0);
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  const std::string output = text.str();
  EXPECT_EQ(output.find("Input script"), std::string::npos) << output;  // every line of the tour reads

  // "I Shot <name> of the <screen> screen at frame <n>: <path>", one per shot of the script.
  std::map<std::string, std::string> screenOf;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string level, shot, name, of, the, screen, rest;
    if (words >> level >> shot >> name >> of >> the >> screen >> rest && shot == "Shot" && of == "of" &&
        rest == "screen")
      screenOf[name] = screen;
  }
  std::set<std::string> reached;
  for (const auto& shot : tour.shots) {
    ASSERT_TRUE(screenOf.count(shot)) << shot << "\n" << output;
    reached.insert(screenOf[shot]);
  }
  for (const char* screen : {"Loading", "Home", "Select", "Salon", "Photo"})
    EXPECT_TRUE(reached.count(screen)) << screen << "\n" << output;
  // The ads it stops at: the opening interstitial, the app-open popup and its ad, the break panel
  // with its interstitial and countdown.
  for (const char* line :
       {"Event Sent: ad_native_inter_open_show", "ShowPopup called", "Event Sent: ad_native_app_open_show",
        "Event Sent: ad_native_inter_show", "ShowPanel Load Ads - OnComplete Interstitial"})
    EXPECT_NE(output.find(line), std::string::npos) << line;

  std::shared_ptr<engine::Texture> previous;
  for (const auto& shot : tour.shots) {
    auto frame = engine::Texture::LoadPNG((dir / "shots" / (shot + ".png")).string());
    ASSERT_TRUE(frame) << shot;
    if (previous) { EXPECT_GT(Difference(*previous, *frame), 0.02) << shot << " looks like the shot before it"; }
    previous = frame;
  }
  // The photo of the dressed character is a PNG in the gallery under the data folder, and the
  // salon's album shows it: its page (a 9:16 picture 900 px tall, centred 60 px above the screen's
  // middle) samples like the photo itself.
  std::vector<fs::path> photos;
  for (const auto& entry : fs::directory_iterator(dir / "data" / "gallery" / "Makeover Salon"))
    if (entry.path().extension() == ".png") photos.push_back(entry.path());
  ASSERT_EQ(photos.size(), 1u);
  auto photo = engine::Texture::LoadPNG(photos[0].string());
  auto album = engine::Texture::LoadPNG((dir / "shots" / "33-album.png").string());
  ASSERT_TRUE(photo && album);
  ASSERT_EQ(photo->width(), 1080);
  ASSERT_EQ(photo->height(), 1920);
  const float pageHeight = 900, pageWidth = pageHeight * 1080 / 1920;
  int alike = 0, samples = 0;
  for (float v = 0.2f; v < 0.95f; v += 0.05f) {
    for (float u = 0.1f; u < 0.95f; u += 0.05f, ++samples) {
      const auto x = static_cast<int>(540 + (u - 0.5f) * pageWidth);
      const auto y = static_cast<int>(1020 + (v - 0.5f) * pageHeight);
      alike += album->GetPixel(x, y).Approximately(
          photo->GetPixel(static_cast<int>(u * 1080), static_cast<int>(v * 1920)), 0.12f);
    }
  }
  EXPECT_GT(alike, samples * 6 / 10) << alike << " of " << samples << " samples alike";
}

// The home screen in Japanese and in Hebrew: its caption differs from the English one.
TEST(HeadlessTour, HomeScreenFollowsTheLanguage) {
  fs::path dir = TempDir("languages");
  std::map<std::string, std::shared_ptr<engine::Texture>> shots;
  for (std::string lang : {"en", "jp", "he"}) {
    fs::path shot = dir / ("home-" + lang + ".png");
    ASSERT_EQ(RunGame("--frames 150 --language " + lang + " --data-dir " + (dir / lang).string() + " --screenshot " +
                      shot.string()),
              0);
    shots[lang] = engine::Texture::LoadPNG(shot.string());
    ASSERT_TRUE(shots[lang]) << lang;
  }
  EXPECT_GT(Difference(*shots["en"], *shots["jp"]), 0.0);
  EXPECT_GT(Difference(*shots["en"], *shots["he"]), 0.0);
}
