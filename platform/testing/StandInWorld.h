#pragma once
// The engine's test world with the stand-ins connected in their scripted form.
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "platform/PlatformSetup.h"
#include "platform/firebase/AnalyticsScript.h"
#include "platform/firebase/FirebaseScript.h"

namespace platform {

class StandInWorld : public engine::TestWorld {
 public:
  StandInWorld() : StandInWorld(Options{}) {}
  explicit StandInWorld(Options o) : engine::TestWorld(o) { InstallStandIns(Core()); }
  void Restart() {
    engine::TestWorld::Restart();
    InstallStandIns(Core());
  }

  // The analytics events accepted so far (the most recent ones), in acceptance order, delivered or still waiting for
  // the network: each with its name and its parameters in the order given.
  const engine::RecentRecords<firebase::AnalyticsEventRecord>& AnalyticsEvents() const {
    return firebase::AnalyticsScript::Events();
  }
  // The same, one line each: "name key=value, key=value"; only those named `name` when given.
  std::vector<std::string> AnalyticsLines(const std::string& name = "") const {
    std::vector<std::string> lines;
    for (const auto& e : AnalyticsEvents()) {
      if (!name.empty() && e.Name != name) continue;
      std::string line = e.Name;
      for (size_t i = 0; i < e.Parameters.size(); ++i)
        line += (i == 0 ? " " : ", ") + e.Parameters[i].Name + "=" + e.Parameters[i].Value;
      lines.push_back(std::move(line));
    }
    return lines;
  }
  // The device's network: the stand-ins and the application's reachability change together.
  static void SetOnline(bool online) { firebase::FirebaseScript::SetOnline(online); }
};

}  // namespace platform
