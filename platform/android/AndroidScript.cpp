#include "platform/android/AndroidScript.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "platform/DeviceProfile.h"
#include "platform/ScriptedAnswer.h"

namespace platform {
namespace {
struct Rule {
  std::string pattern;
  std::string message;
  int times;
};
struct State {
  ScriptedAnswer<bool> available;
  ScriptedAnswer<std::vector<std::string>> packages;
  std::vector<Rule> rules;
  engine::RecentRecords<BridgeCall> calls;
  engine::RecentRecords<std::string> activities;
  engine::RecentRecords<ShownDialog> dialogs;
};
State& S() { return engine::ResettableState<State>(); }

bool AvailableFromProfile() {
  const auto& android = DeviceProfile::Section("android");
  auto it = android.find("available");
  if (it == android.end()) return true;
  if (it->is_boolean()) return it->get<bool>();
  engine::Log::Warning("Device profile android.available is not true or false; taking true");
  return true;
}

std::vector<std::string> PackagesFromProfile() {
  std::vector<std::string> out;
  const auto& p = DeviceProfile::Current();
  auto it = p.find("packages");
  if (it == p.end()) return out;
  if (!it->is_array()) {
    engine::Log::Warning("Device profile packages is not a list; no package is installed");
    return out;
  }
  for (auto& v : *it) {
    if (v.is_string())
      out.push_back(v.get<std::string>());
    else
      engine::Log::Warningf("Device profile packages holds {}, not a package id; skipped", v.dump());
  }
  return out;
}
}  // namespace

std::string BridgeCall::ToString() const { return fmt::format("{}.{}({})", className, method, fmt::join(args, ", ")); }

void AndroidScript::SetAvailable(bool available) { S().available.Set(available); }

bool AndroidScript::Available() { return S().available.Next(AvailableFromProfile); }

void AndroidScript::ThrowOn(const std::string& pattern, const std::string& message, int times) {
  S().rules.push_back({pattern, message, times});
}

void AndroidScript::ClearThrows() { S().rules.clear(); }

std::vector<std::string> AndroidScript::InstalledPackages() { return S().packages.Next(PackagesFromProfile); }

void AndroidScript::SetInstalledPackages(std::vector<std::string> packages) { S().packages.Set(std::move(packages)); }

const engine::RecentRecords<BridgeCall>& AndroidScript::Calls() { return S().calls; }

int AndroidScript::CountCalls(std::string_view fragment) {
  int n = 0;
  for (auto& c : S().calls)
    if (c.ToString().find(fragment) != std::string::npos) ++n;
  return n;
}

const engine::RecentRecords<std::string>& AndroidScript::StartedActivities() { return S().activities; }
const engine::RecentRecords<ShownDialog>& AndroidScript::Dialogs() { return S().dialogs; }
void AndroidScript::Record(BridgeCall call) { S().calls.push_back(std::move(call)); }
void AndroidScript::RecordActivity(std::string what) { S().activities.push_back(std::move(what)); }
void AndroidScript::RecordDialog(ShownDialog dialog) { S().dialogs.push_back(std::move(dialog)); }

std::optional<std::string> AndroidScript::ScriptedFailure(const std::string& className, const std::string& method) {
  for (auto& r : S().rules) {
    if (r.times == 0) continue;
    if (r.pattern != className + "." + method && r.pattern != method && r.pattern != className) continue;
    if (r.times > 0) --r.times;
    return r.message;
  }
  return std::nullopt;
}

}  // namespace platform
