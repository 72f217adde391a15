#pragma once
// The script face of the Android bridge: the "no plugin" mode, scripted failures of any call,
// and a record of the recent calls, started activities and shown dialogs. Installed packages come
// from the device profile's "packages" list; the mode from "android.available".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RecentRecords.h"

namespace platform {

struct BridgeCall {
  std::string className;
  std::string method;  // "<new>" for a constructor
  std::vector<std::string> args;
  bool isStatic = false;
  std::string ToString() const;
};

struct ShownDialog {
  std::string title;
  std::string message;
  std::string positive;
  std::string negative;
  bool cancelable = false;
};

class AndroidScript {
 public:
  // Without the Android layer every bridge call throws.
  static void SetAvailable(bool available);
  static bool Available();
  // Calls matching `pattern` ("Class.method", "method" or "Class") throw `message`; `times`
  // limits how often (negative: always).
  static void ThrowOn(const std::string& pattern,
                      const std::string& message = "java.lang.RuntimeException: scripted failure", int times = -1);
  static void ClearThrows();
  static std::vector<std::string> InstalledPackages();
  static void SetInstalledPackages(std::vector<std::string> packages);

  static const engine::RecentRecords<BridgeCall>& Calls();
  static int CountCalls(std::string_view fragment);
  // "action=android.settings.WIFI_SETTINGS" or "package=com.example.game".
  static const engine::RecentRecords<std::string>& StartedActivities();
  static const engine::RecentRecords<ShownDialog>& Dialogs();

  // Used by the Java side.
  static void Record(BridgeCall call);
  static void RecordActivity(std::string what);
  static void RecordDialog(ShownDialog dialog);
  static std::optional<std::string> ScriptedFailure(const std::string& className, const std::string& method);
};

}  // namespace platform
