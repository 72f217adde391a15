#pragma once
// The device profile: what the stand-ins answer on a desktop or headless run (network over time,
// ad fill and latency, consent, gallery permission, installed packages, review outcome, remote
// configuration). Loaded from `--device FILE`; a built-in default otherwise.
#include <nlohmann/json.hpp>

#include <string>

namespace platform {

class DeviceProfile {
 public:
  // The profile in force; the built-in default until Load or Set is called.
  static const nlohmann::json& Current();
  // One top-level section ("ads", "consent", "gallery", "packages", "review", "remoteConfig",
  // "network", ...); an empty object when absent.
  static const nlohmann::json& Section(const std::string& name);
  // Reads a profile file; on a bad file logs why and keeps the built-in default. Returns success.
  static bool Load(const std::string& path);
  static void Set(nlohmann::json profile);
  static nlohmann::json BuiltInDefault();
  static void Reset();
};

}  // namespace platform
