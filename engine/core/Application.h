#pragma once
// The application as the game sees the device: language, network, links, pause, quit, data folder.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AppInfo.h"
#include "engine/core/Event.h"
#include "engine/core/RecentRecords.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };
enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};
enum class SystemLanguage {
  English,
  ChineseSimplified,
  ChineseTraditional,
  Chinese,
  Dutch,
  French,
  German,
  Hebrew,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Spanish,
  Swedish,
  Russian,
  Arabic,
  Unknown
};

class Application {
 public:
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform p);
  static bool isMobilePlatform();

  static SystemLanguage systemLanguage();
  // Accepts an ISO 639 code ("en", "fr", "zh", "he", ...), with a region or not ("pt-BR"), or a
  // name ("French").
  static bool SetSystemLanguage(const std::string& codeOrName);
  static std::string LanguageCode(SystemLanguage language);

  // The app's facts (InstallEngineModules sets them from what the app hands down); the statics
  // reset empties them.
  static void SetAppInfo(const AppInfo& app);
  static std::string productName();
  static std::string identifier();
  static std::string version();

  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability r);

  // False when no handler took the address; every address is recorded (the most recent are kept).
  static bool OpenURL(const std::string& url);
  static void SetOpenURLHandler(std::function<bool(const std::string&)> handler);
  static const RecentRecords<std::string>& OpenedURLs();

  static void Quit();
  static bool QuitRequested();

  // Pause and resume (window focus on a desktop, a call in tests); takes effect at the next frame.
  static void SetPaused(bool paused);
  static bool isPaused();
  static bool isFocused();

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // The app's data folder; empty when none was given.
  static std::string persistentDataPath();

  // Raised with the paused flag after the behaviours' pause hooks ran.
  static Event<bool> applicationStateChanged;

  static void Reset();
};

}  // namespace engine
