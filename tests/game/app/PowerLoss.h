#pragma once
// Power loss: the game's executable started again and again on one data folder with input that
// saves, killed with SIGKILL at a random moment of each run. After every kill each kind of saved
// file is checked: it reads, or the next start sets it aside with a clear log line; and nothing
// that was on disk before the run is lost, unless the run's own write replaced it.
//
// Each kind of file is a PowerLossFile: it may seed the data folder before the first run, add
// lines to the input script, and checks its files against what it saw before the run. A new kind
// of saved file (the gallery's pictures once the photo screen saves them) is one more class in
// PowerLossFiles().
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CommonBase/PlayerPrefsX.h"
#include "SalonProcess.h"
#include "engine/core/Log.h"
#include "engine/device/Preferences.h"

namespace powerloss {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What the figures count, over every run.
struct Figures {
  int runs = 0;
  int killed = 0;         // ended by the kill
  int endedFirst = 0;     // ended on their own before the kill came
  int caughtMidSave = 0;  // kills that left a preferences or consent temporary file behind
  int cutEventLines = 0;  // kills that left a partial last line in the analytics file
  int setAside = 0;       // files the next start set aside
  int problems = 0;
  std::map<std::string, int> notes;  // other counts a file kind keeps
  std::vector<std::string> firstProblems;

  void Problem(const std::string& what) {
    ++problems;
    if (firstProblems.size() < 20) firstProblems.push_back(what);
  }
};

// One kind of saved file.
class PowerLossFile {
 public:
  virtual ~PowerLossFile() = default;
  virtual std::string Name() const = 0;
  // Before the first run on a fresh data folder: what an earlier session left.
  virtual void Seed(const fs::path& /*data*/) {}
  // Script lines (see the README's --script) played by every run besides the monkey.
  virtual std::string Script() const { return {}; }
  // Before each run: what is on disk.
  virtual void Before(const fs::path& data) = 0;
  // After the run ended or was killed: the files as the kill left them. Problems go to figures.
  virtual void AfterKill(const fs::path& data, Figures& figures) = 0;
  // The output of the next start (which may have been killed itself): a file found damaged after
  // the kill must have been set aside or mended there with its log line.
  virtual void NextStart(const std::string& /*output*/, Figures& /*figures*/) {}
};

// The preferences file, read by the game's own store from a copy (so the folder is left as the
// kill left it). Seeded with unlock keys and the album's stored list; every key present before a
// run stays, those two with their values, and "app launch" never goes down.
class PreferencesFile : public PowerLossFile {
 public:
  std::string Name() const override { return "preferences"; }

  static std::vector<std::string> UnlockKeys() { return {"unlock_category_1", "unlock_category_4", "unlock_hat_2"}; }
  static std::vector<std::string> AlbumSeed(const fs::path& data) {
    return {(data / "gallery/Makeover Salon/seed-1.png").string(),
            (data / "gallery/Makeover Salon/seed-2.png").string()};
  }

  void Seed(const fs::path& data) override {
    engine::Preferences::Open((data / "prefs.json").string());
    for (const auto& key : UnlockKeys()) engine::Preferences::SetInt(key, 1);
    PlayerPrefsX::SetStringArray("album_path", AlbumSeed(data));
    engine::Preferences::SetInt("rate", 1);
    engine::Preferences::Save();
    engine::Preferences::Close();
    album = AlbumSeed(data);
  }

  void Before(const fs::path& data) override { before = Read(data); }

  void AfterKill(const fs::path& data, Figures& figures) override {
    if (fs::exists(data / "prefs.json.tmp")) ++figures.caughtMidSave;
    const Contents after = Read(data);
    damaged = !after.reads;
    if (damaged) {
      figures.Problem("prefs.json does not read after a kill: " + after.log);
      return;
    }
    for (const auto& [key, value] : before.ints) {
      auto it = after.ints.find(key);
      if (it == after.ints.end()) figures.Problem("the key \"" + key + "\" was lost");
    }
    for (const auto& key : before.texts)
      if (!std::count(after.texts.begin(), after.texts.end(), key)) figures.Problem("the key \"" + key + "\" was lost");
    for (const auto& key : UnlockKeys())
      if (after.ints.count(key) == 0 || after.ints.at(key) != 1) figures.Problem("the unlock key " + key + " was lost");
    if (after.Int("app launch") < before.Int("app launch")) figures.Problem("\"app launch\" went down");
    // The album only grows: what it held before is where it was.
    if (after.album.size() < album.size() || !std::equal(album.begin(), album.end(), after.album.begin()))
      figures.Problem("the album list lost entries");
    album = after.album;
  }

  void NextStart(const std::string& output, Figures& figures) override {
    if (!damaged) return;
    if (output.find("Preferences:") != std::string::npos && output.find("set aside") != std::string::npos)
      ++figures.setAside;
    else if (output.find("I ") != std::string::npos)  // it started and read its files
      figures.Problem("a damaged prefs.json was read without a set-aside line");
  }

 private:
  struct Contents {
    bool reads = false;
    std::string log;
    std::map<std::string, int> ints;
    std::vector<std::string> texts;
    std::vector<std::string> album;
    int Int(const std::string& key) const {
      auto it = ints.find(key);
      return it == ints.end() ? 0 : it->second;
    }
  };

  // Reads a copy through the store; a missing file reads as empty.
  static Contents Read(const fs::path& data) {
    Contents c;
    const fs::path file = data / "prefs.json";
    if (!fs::exists(file)) {
      c.reads = true;
      return c;
    }
    const fs::path scratch = data.parent_path() / "prefs-copy";
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::copy_file(file, scratch / "prefs.json");
    engine::LogCapture logs;
    engine::Preferences::Open((scratch / "prefs.json").string());
    c.reads = logs.Count(engine::LogLevel::Warning) == 0 && logs.Count(engine::LogLevel::Error) == 0;
    c.log = logs.Dump();
    // The keys the game keeps as numbers and as texts, by the file's own names.
    const auto doc = nlohmann::json::parse(ReadBytes(file), nullptr, false);
    if (doc.is_object() && doc.contains("values") && doc["values"].is_object())
      for (auto& [key, entry] : doc["values"].items()) {
        if (entry.value("t", "") == "i")
          c.ints[key] = engine::Preferences::GetInt(key);
        else
          c.texts.push_back(key);
      }
    c.album = PlayerPrefsX::GetStringArray("album_path");
    engine::Preferences::Close();
    fs::remove_all(scratch);
    return c;
  }

  Contents before;
  std::vector<std::string> album;
  bool damaged = false;
};

// The analytics stand-in's events file: only ever appended. What it held before a run is still
// its beginning; every whole line is an event; a kill may cut only the last line, and the next
// start then begins its events on a new line and says so.
class AnalyticsEventsFile : public PowerLossFile {
 public:
  std::string Name() const override { return "analytics events"; }

  void Before(const fs::path& data) override { before = ReadBytes(data / "analytics-events.jsonl"); }

  void AfterKill(const fs::path& data, Figures& figures) override {
    const std::string after = ReadBytes(data / "analytics-events.jsonl");
    // The next start closes a cut line with a newline before its own first event: what was there
    // stays the file's beginning.
    if (after.size() < before.size() || after.compare(0, before.size(), before) != 0)
      figures.Problem("the analytics file lost events it held before the run");
    cut = false;
    std::istringstream lines(after);
    std::string line;
    size_t at = 0;
    while (std::getline(lines, line)) {
      const size_t start = at;
      at += line.size() + 1;
      const bool whole = at <= after.size();  // ended by a newline
      if (line.empty()) continue;
      const auto event = nlohmann::json::parse(line, nullptr, false);
      if (event.is_object() && event.contains("name")) continue;
      if (whole && start < before.size()) continue;  // cut by an earlier kill, closed since
      if (whole)
        figures.Problem("a whole line of the analytics file is not an event: " + line.substr(0, 80));
      else
        cut = true;
    }
    if (cut) ++figures.cutEventLines;
  }

  void NextStart(const std::string& output, Figures& figures) override {
    // The next start says so once it writes its first event; a run killed before it writes any
    // says nothing, and the one after it tells.
    if (cut && output.find("ends in a partial line") != std::string::npos) ++figures.notes["cut lines closed"];
  }

 private:
  std::string before;
  bool cut = false;
};

// The consent stand-in's stored decision: written to a temporary file and renamed, so it is
// always a whole decision once it exists.
class ConsentFile : public PowerLossFile {
 public:
  std::string Name() const override { return "consent"; }
  void Before(const fs::path& data) override { existed = fs::exists(data / "consent.json"); }
  void AfterKill(const fs::path& data, Figures& figures) override {
    if (fs::exists(data / "consent.json.tmp")) ++figures.caughtMidSave;
    if (!fs::exists(data / "consent.json")) {
      if (existed) figures.Problem("consent.json was lost");
      return;
    }
    const auto doc = nlohmann::json::parse(ReadBytes(data / "consent.json"), nullptr, false);
    if (!doc.is_object() || !doc.contains("consentStatus") || !doc.contains("canRequestAds"))
      figures.Problem("consent.json does not read after a kill");
  }

 private:
  bool existed = false;
};

// Pictures in the gallery folder: once there, they stay byte for byte. Seeded with the pictures
// the seeded album list names.
class GalleryFiles : public PowerLossFile {
 public:
  std::string Name() const override { return "gallery"; }
  void Seed(const fs::path& data) override {
    for (const auto& path : PreferencesFile::AlbumSeed(data)) WriteBytes(path, "picture " + path);
  }
  void Before(const fs::path& data) override { before = List(data); }
  void AfterKill(const fs::path& data, Figures& figures) override {
    const auto after = List(data);
    for (const auto& [path, bytes] : before) {
      auto it = after.find(path);
      if (it == after.end())
        figures.Problem("the picture " + path + " was lost");
      else if (it->second != bytes)
        figures.Problem("the picture " + path + " changed");
    }
  }

 private:
  static std::map<std::string, std::string> List(const fs::path& data) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    if (!fs::exists(data / "gallery")) return files;
    for (auto& entry : fs::recursive_directory_iterator(data / "gallery", ec))
      if (entry.is_regular_file()) files[entry.path().string()] = ReadBytes(entry.path());
    return files;
  }
  std::map<std::string, std::string> before;
};

inline std::vector<std::unique_ptr<PowerLossFile>> PowerLossFiles() {
  std::vector<std::unique_ptr<PowerLossFile>> files;
  files.push_back(std::make_unique<PreferencesFile>());
  files.push_back(std::make_unique<AnalyticsEventsFile>());
  files.push_back(std::make_unique<ConsentFile>());
  files.push_back(std::make_unique<GalleryFiles>());
  return files;
}

inline std::string Tail(const std::string& output) {
  return output.size() > 1500 ? output.substr(output.size() - 1500) : output;
}

// Lines of a run's output that no run may print, killed or not.
inline std::string BadLine(const std::string& output) {
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind("E ", 0) == 0 || line.find("AddressSanitizer") != std::string::npos ||
        line.find("runtime error:") != std::string::npos || line.find("LeakSanitizer") != std::string::npos)
      return line;
  return {};
}

struct Options {
  int kills = 20;
  int runsPerFolder = 25;  // a fresh, seeded data folder after this many runs
  uint32_t seed = 1;
  fs::path work;
};

// A run with the play script and a monkey of `gestures` taps and drags, long enough for them all.
inline std::vector<std::string> Arguments(const fs::path& data, uint32_t seed, int gestures, const fs::path& work) {
  return {"--headless",
          "--data-dir",
          data.string(),
          "--seed",
          std::to_string(seed),
          "--monkey",
          std::to_string(gestures),
          "--frames",
          std::to_string(120 + 30 * gestures),
          "--script",
          (work / "play.script").string()};
}

// Plays the runs and returns the figures.
inline Figures Run(const Options& options) {
  Figures figures;
  std::mt19937 rng(options.seed);
  auto files = PowerLossFiles();
  std::string script = "60 tap 540 1020\n";  // Play on the home screen: a scene change saves
  for (auto& f : files) script += f->Script();
  WriteBytes(options.work / "play.script", script);

  // An unkilled run of the most gestures sets the span kills are drawn from: a run of fewer
  // gestures is killed within its share of it.
  constexpr int kMostGestures = 200;
  const fs::path probe = options.work / "probe";
  fs::remove_all(probe);
  const auto begun = std::chrono::steady_clock::now();
  std::string output;
  const int code = SalonProcess::Run(Arguments(probe / "data", 1, kMostGestures, options.work), &output);
  const auto span =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begun).count();
  if (code != 0) figures.Problem("an unkilled run exited with " + std::to_string(code) + ":\n" + output);
  if (auto bad = BadLine(output); !bad.empty()) figures.Problem("an unkilled run printed: " + bad);
  figures.notes["unkilled run (us)"] = static_cast<int>(span);

  fs::path data;
  // Runs go on until `kills` of them were killed (some end before their kill comes).
  for (int run = 0; figures.killed < options.kills && run < 3 * options.kills; ++run) {
    if (run % options.runsPerFolder == 0) {
      data = options.work / ("data-" + std::to_string(run / options.runsPerFolder));
      fs::remove_all(data);
      fs::create_directories(data);
      for (auto& f : files) f->Seed(data);
    }
    for (auto& f : files) f->Before(data);
    const uint32_t gameSeed = static_cast<uint32_t>(rng() % 2147483647u);  // --seed takes an int
    const int gestures = static_cast<int>(kMostGestures / 5 + rng() % (kMostGestures * 4 / 5));
    SalonProcess game(Arguments(data, gameSeed, gestures, options.work));
    if (!game.started()) {
      figures.Problem("the game did not start");
      break;
    }
    const long killUs = std::uniform_int_distribution<long>(0, span * gestures / kMostGestures)(rng);
    const auto at = std::chrono::steady_clock::now() + std::chrono::microseconds(killUs);
    game.ReadUntil(at);
    game.Signal(SIGKILL);
    const int end = game.Finish();
    ++figures.runs;
    if (end == 128 + SIGKILL) {
      ++figures.killed;
    } else if (end == 0) {
      ++figures.endedFirst;
    } else {
      figures.Problem("run " + std::to_string(run) + " (seed " + std::to_string(gameSeed) + ") exited with " +
                      std::to_string(end) + " (kill due at " + std::to_string(killUs) + " us):\n" +
                      Tail(game.Output()));
    }
    if (auto bad = BadLine(game.Output()); !bad.empty())
      figures.Problem("run " + std::to_string(run) + " (seed " + std::to_string(gameSeed) + ") printed: " + bad);
    // This run was the next start of the one before.
    if (run % options.runsPerFolder != 0)
      for (auto& f : files) f->NextStart(game.Output(), figures);
    for (auto& f : files) f->AfterKill(data, figures);
  }
  // Each folder's last kill is followed by one start that runs to its end.
  for (auto& f : files) f->Before(data);
  output.clear();
  const int last = SalonProcess::Run({"--headless", "--frames", "90", "--data-dir", data.string()}, &output);
  if (last != 0) figures.Problem("the start after the last kill exited with " + std::to_string(last));
  for (auto& f : files) f->NextStart(output, figures);
  for (auto& f : files) f->AfterKill(data, figures);
  return figures;
}

inline std::string Report(const Figures& f) {
  std::ostringstream out;
  out << "power loss: " << f.runs << " runs, " << f.killed << " killed, " << f.endedFirst << " ended before the kill; "
      << f.caughtMidSave << " kills caught a save mid-write (temporary file left), " << f.cutEventLines
      << " cut the analytics file's last line; " << f.setAside << " files set aside; " << f.problems << " problems";
  for (const auto& [name, value] : f.notes) out << "; " << name << ": " << value;
  for (const auto& p : f.firstProblems) out << "\n  " << p;
  return out.str();
}

}  // namespace powerloss
