/*
 * Keeps one consent state in memory and mirrors it to consent.json in the data folder. State loads
 * the file when the folder's path is new and hands out a reference that the consent classes change
 * in place; Save then writes it. The updated and inEea flags are not written, so they are false
 * after each load.
 */
#include "platform/consent/ConsentStore.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Application.h"

namespace platform::consent {
namespace {
struct Holder {
  // Unset until the first load, which is not the same as an empty path: without a data folder the
  // state counts as loaded from "" and is kept.
  std::optional<std::string> loadedFrom;
  ConsentState state;
};
Holder& H() {
  static Holder h;
  return h;
}
// Clearing loadedFrom as well makes the next State call read the disk again.
engine::StaticReset resetStore{[] { H() = Holder{}; }};

// Must stay the inverse of StatusKey. An unset result tells unrecognised text from a stored
// "unknown", which is valid.
std::optional<ConsentStatus> ParseStatus(const std::string& s) {
  if (s == "unknown") return ConsentStatus::Unknown;
  if (s == "required") return ConsentStatus::Required;
  if (s == "not_required") return ConsentStatus::NotRequired;
  if (s == "obtained") return ConsentStatus::Obtained;
  return std::nullopt;
}
const char* StatusKey(ConsentStatus s) {
  switch (s) {
    case ConsentStatus::Required: return "required";
    case ConsentStatus::NotRequired: return "not_required";
    case ConsentStatus::Obtained: return "obtained";
    default: return "unknown";
  }
}

ConsentState Read(const std::string& path) {
  ConsentState state;
  if (path.empty() || !std::filesystem::exists(path)) return state;
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  // Parses without exceptions: broken text gives a discarded value, which is not an object and so
  // ends in the warning below.
  auto json = nlohmann::json::parse(ss.str(), nullptr, false);
  std::optional<ConsentStatus> status;
  if (json.is_object() && json.contains("consentStatus") && json["consentStatus"].is_string())
    status = ParseStatus(json["consentStatus"].get<std::string>());
  if (!status || !json.contains("canRequestAds") || !json["canRequestAds"].is_boolean()) {
    // Left on disk untouched: only a new decision replaces it.
    engine::Log::Warningf("Stored consent {} could not be read; starting without stored consent", path);
    return state;
  }
  state.status = *status;
  state.canRequestAds = json["canRequestAds"].get<bool>();
  if (json.contains("choice") && json["choice"].is_string()) state.choice = json["choice"].get<std::string>();
  return state;
}
}  // namespace

std::string ConsentStore::Path() {
  const std::string folder = engine::Application::persistentDataPath();
  return folder.empty() ? std::string() : (std::filesystem::path(folder) / "consent.json").string();
}

ConsentState& ConsentStore::State() {
  auto& h = H();
  auto path = Path();
  if (h.loadedFrom != path) {
    h.state = Read(path);
    h.loadedFrom = path;
  }
  return h.state;
}

void ConsentStore::Save() {
  auto path = Path();
  if (path.empty()) return;  // no data folder: this run only
  const auto& s = State();
  nlohmann::json json{{"consentStatus", StatusKey(s.status)}, {"canRequestAds", s.canRequestAds}, {"choice", s.choice}};
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // The text goes to a file beside the target, which is then renamed over it, so a failed write
  // leaves the previous consent.json in place. The block closes the stream before the rename.
  auto tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << json.dump(2) << '\n';
    if (!out) {
      engine::Log::Errorf("Consent could not be written to {}", tmp);
      return;
    }
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) engine::Log::Errorf("Consent could not be stored in {}: {}", path, ec.message());
}

void ConsentStore::Erase() {
  auto path = Path();
  H().state = ConsentState{};
  // Marks the blank state as the loaded one, so State does not go back to the file.
  H().loadedFrom = path;
  if (path.empty()) return;
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

}  // namespace platform::consent
