#include "platform/firebase/AnalyticsScript.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "platform/ScriptClock.h"
#include "engine/core/Application.h"
#include "platform/firebase/FirebaseScript.h"

namespace platform::firebase {
namespace {
struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct State {
  engine::RecentRecords<AnalyticsEventRecord> events;
  bool collection = true;
  int dropped = 0;
  int deliveryTimer = 0;  // a script-clock wait for the profile's network to come back
  bool writeFailed = false;
  // The events file, open from the first event on; reopened when the data folder changes.
  std::unique_ptr<std::FILE, CloseFile> file;
  std::string filePath;
};
State& S() { return engine::ResettableState<State>(); }

double WallSeconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() / 1000.0;
}

// Opens the events file for appending. A run that was killed in the middle of a write left a
// partial last line: the next event starts on a line of its own rather than being glued to it.
std::FILE* OpenEventsFile(const std::string& path) {
  auto& s = S();
  if (s.file && s.filePath == path) return s.file.get();
  s.file.reset();
  s.filePath = path;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  s.file.reset(std::fopen(path.c_str(), "a+b"));
  std::FILE* f = s.file.get();
  if (!f) return nullptr;
  if (std::fseek(f, -1, SEEK_END) != 0) return f;  // empty
  const int last = std::fgetc(f);
  std::fseek(f, 0, SEEK_END);  // from reading to writing
  if (last != '\n') {
    engine::Log::Warningf(
        "Analytics stand-in: {} ends in a partial line (a write was cut short); it is left as "
        "it is and the next event starts on a new line",
        path);
    std::fputc('\n', f);
  }
  return f;
}

void WriteLine(const AnalyticsEventRecord& e) {
  std::string path = AnalyticsScript::EventsFile();
  if (path.empty()) return;
  nlohmann::ordered_json line;
  line["time"] = e.Time;
  line["name"] = e.Name;
  line["params"] = nlohmann::ordered_json::array();
  for (auto& p : e.Parameters) line["params"].push_back({p.Name, p.Value});
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
  // Each event reaches the system at once, so a killed run keeps every event it accepted.
  std::FILE* out = OpenEventsFile(path);
  const bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
  if (!written && !S().writeFailed) {
    // Once per run: the events are still kept in memory.
    S().writeFailed = true;
    engine::Log::Warningf("Analytics stand-in could not write {}; events are kept in memory only", path);
  }
}

// With the profile's network schedule, wake up when it next changes to try again.
void WaitForNetwork() {
  auto& s = S();
  if (s.deliveryTimer) return;
  auto next = FirebaseScript::NextNetworkChange();
  if (!next) return;
  s.deliveryTimer = ScriptClock::After(*next - ScriptClock::Now(), [] {
    S().deliveryTimer = 0;
    AnalyticsScript::DeliverBuffered();
  });
}
}  // namespace

std::optional<std::string> AnalyticsEventRecord::Param(const std::string& name) const {
  for (auto& p : Parameters)
    if (p.Name == name) return p.Value;
  return std::nullopt;
}

const engine::RecentRecords<AnalyticsEventRecord>& AnalyticsScript::Events() { return S().events; }

std::vector<AnalyticsEventRecord> AnalyticsScript::EventsNamed(const std::string& name) {
  std::vector<AnalyticsEventRecord> out;
  for (auto& e : S().events)
    if (e.Name == name) out.push_back(e);
  return out;
}

std::vector<std::string> AnalyticsScript::EventNames() {
  std::vector<std::string> out;
  for (auto& e : S().events) out.push_back(e.Name);
  return out;
}

int AnalyticsScript::BufferedCount() {
  int n = 0;
  for (auto& e : S().events) n += e.Delivered ? 0 : 1;
  return n;
}

int AnalyticsScript::DeliveredCount() { return static_cast<int>(S().events.size()) - BufferedCount(); }

int AnalyticsScript::DeliverBuffered() {
  if (!FirebaseScript::IsOnline()) {
    if (BufferedCount() > 0) WaitForNetwork();
    return 0;
  }
  int n = 0;
  double now = ScriptClock::Now();
  for (auto& e : S().events)
    if (!e.Delivered) {
      e.Delivered = true;
      e.DeliveredAt = now;
      ++n;
    }
  return n;
}

bool AnalyticsScript::CollectionEnabled() { return S().collection; }
int AnalyticsScript::Dropped() { return S().dropped; }

std::string AnalyticsScript::EventsFile() {
  const std::string folder = engine::Application::persistentDataPath();
  if (folder.empty()) return {};
  return (std::filesystem::path(folder) / "analytics-events.jsonl").string();
}

void AnalyticsScript::Clear() {
  S().events.clear();
  S().dropped = 0;
}

void AnalyticsScript::SetCollectionEnabled(bool enabled) { S().collection = enabled; }

void AnalyticsScript::Accept(const std::string& name, std::vector<Parameter> parameters) {
  AnalyticsEventRecord e;
  e.Time = WallSeconds();
  e.Name = name;
  e.Parameters = std::move(parameters);
  e.AcceptedAt = ScriptClock::Now();
  e.WaitedOffline = !FirebaseScript::IsOnline();
  WriteLine(e);
  S().events.push_back(std::move(e));
  // Delivery keeps the order of acceptance: what waited goes out first.
  DeliverBuffered();
}

void AnalyticsScript::NoteDropped() { ++S().dropped; }

}  // namespace platform::firebase
