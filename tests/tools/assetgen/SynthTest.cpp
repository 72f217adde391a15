#include "Synth.h"

#include "AssetGenFixture.h"
#include "Error.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

using nlohmann::json;

namespace {

// Largest step between neighbouring samples inside the clip, and the step across the seam.
struct Steps {
  float inner = 0, seam = 0;
};

Steps Measure(const std::vector<float>& s) {
  Steps st;
  for (size_t i = 1; i < s.size(); ++i) st.inner = std::max(st.inner, std::abs(s[i] - s[i - 1]));
  st.seam = std::abs(s.front() - s.back());
  return st;
}

// Power of one frequency over samples [from, to) (Goertzel).
double PowerAt(const std::vector<float>& s, double hz, size_t from, size_t to) {
  double w = 2 * std::numbers::pi * hz / 44100, c = 2 * std::cos(w), s1 = 0, s2 = 0;
  for (size_t i = from; i < to; ++i) {
    double s0 = s[i] + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// Frequency from the rising zero crossings in [from, to).
double PitchIn(const std::vector<float>& s, size_t from, size_t to) {
  int rises = 0;
  for (size_t i = from + 1; i < to; ++i) rises += s[i - 1] < 0 && s[i] >= 0;
  return rises * 44100.0 / double(to - from);
}

TEST(SynthTest, ClipHasExactlyRoundedSecondsTimesRateFrames) {
  const double lengths[] = {0.12, 0.0333, 1.00001, 0.5, 2.0 / 3.0};
  for (double seconds : lengths) {
    for (bool loop : {false, true}) {
      SCOPED_TRACE(::testing::Message() << seconds << (loop ? " loop" : ""));
      json clip = {{"seconds", seconds},
                   {"loop", loop},
                   {"recipe",
                    {{"layers",
                      {{{"wave", "square"}, {"freq", 220}},
                       {{"wave", "pink"}, {"notes", {{60, 0.25}, {nullptr, 0.25}}}, {"bpm", 300}}}}}}};
      auto samples = assetgen::Synth::Render(clip, "test");
      size_t want = static_cast<size_t>(std::llround(seconds * 44100));
      EXPECT_EQ(samples.size(), want);
      std::string wav = assetgen::Synth::EncodeWav(assetgen::Synth::ToPcm16(samples));
      ASSERT_EQ(wav.size(), 44 + want * 2);
      EXPECT_EQ(wav.substr(0, 4), "RIFF");
      uint32_t rate = 0;
      std::memcpy(&rate, wav.data() + 24, 4);
      EXPECT_EQ(rate, 44100u);
    }
  }
}

TEST(SynthTest, LoopJoinsItsLastSampleToItsFirstWithoutAJump) {
  // 330 Hz over 0.2503 s is not a whole number of cycles: cut plainly, it would jump.
  struct Case {
    const char* name;
    json recipe;
  } cases[] = {
      {"tone", {{"wave", "sine"}, {"freq", 330}}},
      {"saw hum with tremolo",
       {{"wave", "saw"}, {"freq", 97}, {"lowpass", 900}, {"tremolo", {{"rate", 3.3}, {"depth", 0.4}}}}},
      {"notes running past the end",
       {{"wave", "triangle"}, {"notes", {{72, 1}, {76, 1.5}}}, {"bpm", 400}, {"env", {{"a", 0.01}, {"r", 0.2}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json clip = {{"seconds", 0.2503}, {"loop", true}, {"recipe", c.recipe}};
    auto s = assetgen::Synth::Render(clip, c.name);
    Steps st = Measure(s);
    EXPECT_GT(st.inner, 0.001f);
    EXPECT_LE(st.seam, st.inner * 1.05f) << "seam step " << st.seam << " vs inner " << st.inner;
    EXPECT_GT(std::abs(s.back()), 0.01f) << "the seam must not be hidden by fading to silence";
  }
}

TEST(SynthTest, FormantsLiftTheHarmonicsNearTheirFrequency) {
  // A 110 Hz saw: its 3rd harmonic (330 Hz) is three times as strong as its 9th (990 Hz), until a
  // formant picks one out. A gliding formant picks out each in its half of the clip.
  const size_t half = 22050;
  struct Case {
    const char* name;
    json formants;
    bool firstHalfHigh, secondHalfHigh;  // does 990 Hz outweigh 330 Hz there?
  } cases[] = {
      {"none", nullptr, false, false},
      {"at 990 Hz", {{{"freq", 990}, {"q", 8}}}, true, true},
      {"at 330 Hz", {{{"freq", 330}, {"q", 8}}}, false, false},
      {"gliding 330 to 990 Hz", {{{"freq", {330, 330, 990, 990}}, {"q", 8}}}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json layer = {{"wave", "saw"}, {"freq", 110}, {"env", {{"a", 0}, {"d", 0}, {"s", 1}, {"r", 0}}}};
    if (!c.formants.is_null()) layer["formants"] = c.formants;
    auto s = assetgen::Synth::Render({{"seconds", 1.0}, {"recipe", layer}}, c.name);
    // Skip the settling at each start; compare the two harmonics within each half.
    double low1 = PowerAt(s, 330, 4410, half), high1 = PowerAt(s, 990, 4410, half);
    double low2 = PowerAt(s, 330, half + 4410, 2 * half), high2 = PowerAt(s, 990, half + 4410, 2 * half);
    EXPECT_EQ(high1 > 4 * low1, c.firstHalfHigh) << high1 / low1;
    EXPECT_EQ(high2 > 4 * low2, c.secondHalfHigh) << high2 / low2;
    EXPECT_EQ(low1 > 4 * high1, !c.firstHalfHigh) << low1 / high1;
  }
}

TEST(SynthTest, PitchGlidesThroughEveryPointOfItsList) {
  // 400 -> 800 -> 400 Hz over the clip: the middle is an octave above both ends.
  json clip = {{"seconds", 1.0}, {"recipe", {{"wave", "sine"}, {"freq", {400, 800, 400}}}}};
  auto s = assetgen::Synth::Render(clip, "glide");
  // Over 50 ms the pitch moves by 1/20 octave; a count of crossings resolves 20 Hz.
  EXPECT_NEAR(PitchIn(s, 0, 2205), 410, 25);       // the first 50 ms
  EXPECT_NEAR(PitchIn(s, 20948, 23153), 790, 25);  // 50 ms round the middle
  EXPECT_NEAR(PitchIn(s, 41895, 44100), 410, 25);  // the last 50 ms
}

TEST(SynthTest, BadRecipesAreRejectedByName) {
  struct Case {
    json clip;
    const char* message;
  } cases[] = {
      {{{"seconds", 0.1}, {"recipe", {{"wave", "sine"}, {"freq", 440}, {"lowpas", 100}}}}, "unknown key \"lowpas\""},
      {{{"seconds", 0.1}, {"recipe", {{"wave", "kazoo"}}}}, "unknown \"wave\""},
      {{{"recipe", {{"wave", "sine"}}}}, "needs \"seconds\""},
      {{{"seconds", 0.1}, {"recipe", {{"notes", {{60}}}}}}, "a note is [midi, beats]"},
      {{{"seconds", 0.1}, {"recipe", {{"wave", "sine"}, {"gain", 0}}}}, "renders silence"},
      {{{"seconds", 0.1}, {"recipe", {{"wave", "saw"}, {"freq", {440}}}}}, "a list of two or more"},
      {{{"seconds", 0.1}, {"recipe", {{"wave", "saw"}, {"formants", {{{"q", 5}}}}}}}, "a formant needs \"freq\""},
      {{{"seconds", 0.1}, {"recipe", {{"wave", "saw"}, {"formants", {{{"freq", 500}, {"width", 5}}}}}}},
       "unknown formant key \"width\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip.dump());
    try {
      assetgen::Synth::Render(c.clip, "clip Sound/test");
      ADD_FAILURE() << "accepted";
    } catch (const assetgen::Error& e) {
      EXPECT_NE(std::string(e.what()).find("clip Sound/test"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

class GameManifestsTest : public AssetGenFixture {};

// The game's own manifests build cleanly, every sprite at its size, every clip at its length and
// below full scale (a clipped clip crackles), every loop seamless.
TEST_F(GameManifestsTest, EveryEntryBuilds) {
  assetgen::AssetGen::Options o;
  o.artManifest = RepoRoot() / "Assets/Art/manifest.json";
  o.soundManifest = RepoRoot() / "Assets/Audio/manifest.json";
  o.outDir = out;
  auto result = assetgen::AssetGen::Run(o, log);
  ASSERT_TRUE(result.Ok()) << log.str();

  json art;
  std::vector<std::string> errors;
  ASSERT_TRUE(assetgen::AssetGen::ReadManifest(o.artManifest, art, errors));
  for (const json& e : art["sprites"]) {
    SCOPED_TRACE(e["path"].dump());
    auto png = LoadPng(out / (e["path"].get<std::string>() + ".png"));
    EXPECT_EQ(png->width, e["size"][0].get<int>());
    EXPECT_EQ(png->height, e["size"][1].get<int>());
  }
  json sound;
  ASSERT_TRUE(assetgen::AssetGen::ReadManifest(o.soundManifest, sound, errors));
  EXPECT_TRUE(errors.empty());
  for (const json& c : sound["clips"]) {
    SCOPED_TRACE(c["path"].dump());
    auto s = assetgen::Synth::Render(c, c["path"]);
    std::string wav = Read(out / (c["path"].get<std::string>() + ".wav"));
    EXPECT_EQ(wav.size(), 44 + 2 * static_cast<size_t>(std::llround(c["seconds"].get<double>() * 44100)));
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_LT(peak, 0.99f);
    if (c.value("loop", false)) {
      Steps st = Measure(s);
      EXPECT_LE(st.seam, st.inner * 1.05f);
    }
  }
}

}  // namespace
