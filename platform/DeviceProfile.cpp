#include "platform/DeviceProfile.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace platform {
namespace {
nlohmann::json& Storage() {
  static nlohmann::json profile = DeviceProfile::BuiltInDefault();
  return profile;
}
engine::StaticReset resetProfile{[] { DeviceProfile::Reset(); }};
}  // namespace

nlohmann::json DeviceProfile::BuiltInDefault() {
  // A phone on Wi-Fi whose services all answer promptly and well.
  return nlohmann::json::parse(R"({
    "network": {"reachability": "wifi", "schedule": []},
    "ads": {"defaultFill": true, "defaultLatencySeconds": 0.5, "units": {}},
    "consent": {"region": "eea", "answer": "accept"},
    "gallery": {"permission": "granted"},
    "packages": [],
    "review": {"outcome": "success"},
    "remoteConfig": {},
    "analytics": {"dependencyStatus": "Available"},
    "attribution": {"fail": false}
  })");
}

const nlohmann::json& DeviceProfile::Current() { return Storage(); }

const nlohmann::json& DeviceProfile::Section(const std::string& name) {
  static const nlohmann::json empty = nlohmann::json::object();
  auto& p = Storage();
  auto it = p.find(name);
  return it == p.end() ? empty : *it;
}

bool DeviceProfile::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    engine::Log::Warningf("Device profile {} could not be opened; using the built-in profile", path);
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  auto parsed = nlohmann::json::parse(ss.str(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    engine::Log::Warningf("Device profile {} is not a JSON object; using the built-in profile", path);
    return false;
  }
  // Sections the file leaves out keep their built-in values.
  auto merged = BuiltInDefault();
  for (auto& [k, v] : parsed.items()) merged[k] = v;
  Storage() = std::move(merged);
  return true;
}

void DeviceProfile::Set(nlohmann::json profile) {
  auto merged = BuiltInDefault();
  if (profile.is_object())
    for (auto& [k, v] : profile.items()) merged[k] = v;
  Storage() = std::move(merged);
}

void DeviceProfile::Reset() { Storage() = BuiltInDefault(); }

}  // namespace platform
