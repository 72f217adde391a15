/*
 * Answers the app's questions about its surroundings (platform, language, network, app info,
 * pause, frame rate) from one process-wide state that setters fill in, rather than by asking the
 * system. Pause and frame rate are also passed to the current engine when there is one, and the
 * pause is then read back from it. Language input goes through two lookup tables after a special
 * case for Traditional Chinese. Reset puts the state back to its defaults and is also registered
 * as a static reset.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {

Event<bool> Application::applicationStateChanged;

namespace {
// Reset assigns a fresh AppState, so a field added here returns to its default without further
// code, provided it has one.
struct AppState {
  RuntimePlatform platform = RuntimePlatform::Android;
  SystemLanguage language = SystemLanguage::English;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::function<bool(const std::string&)> urlHandler;
  RecentRecords<std::string> openedUrls;
  bool quitRequested = false;
  int targetFrameRate = -1;
  bool multiTouch = true;
  AppInfo app;
  bool pausedRequest = false;
};
// Built on first use, so static initialisers in other files can call Application whatever order
// they run in.
AppState& S() {
  static AppState s;
  return s;
}
StaticReset resetApp{[] { Application::Reset(); }};

// Keys are compared with the lowercased part before the first '-' or '_', so they must be
// lowercase and hold neither. Hebrew is listed under both its current code and the older \"iw\".
const std::pair<const char*, SystemLanguage> kCodes[] = {
    {"en", SystemLanguage::English},    {"zh", SystemLanguage::ChineseSimplified},
    {"nl", SystemLanguage::Dutch},      {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},     {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
    {"pt", SystemLanguage::Portuguese}, {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},    {"ru", SystemLanguage::Russian},
    {"ar", SystemLanguage::Arabic},
};
// Keys are compared with the whole lowercased input, so \"ChineseTraditional\" matches but a name
// written with a space does not.
const std::pair<const char*, SystemLanguage> kNames[] = {
    {"english", SystemLanguage::English}, {"chinesesimplified", SystemLanguage::ChineseSimplified},
    {"chinese", SystemLanguage::Chinese}, {"chinesetraditional", SystemLanguage::ChineseTraditional},
    {"dutch", SystemLanguage::Dutch},     {"french", SystemLanguage::French},
    {"german", SystemLanguage::German},   {"hebrew", SystemLanguage::Hebrew},
    {"italian", SystemLanguage::Italian}, {"japanese", SystemLanguage::Japanese},
    {"korean", SystemLanguage::Korean},   {"portuguese", SystemLanguage::Portuguese},
    {"spanish", SystemLanguage::Spanish}, {"swedish", SystemLanguage::Swedish},
    {"russian", SystemLanguage::Russian}, {"arabic", SystemLanguage::Arabic},
    {"unknown", SystemLanguage::Unknown},
};
}  // namespace

RuntimePlatform Application::platform() { return S().platform; }
void Application::SetPlatform(RuntimePlatform p) { S().platform = p; }
bool Application::isMobilePlatform() {
  return S().platform == RuntimePlatform::Android || S().platform == RuntimePlatform::IPhonePlayer;
}

SystemLanguage Application::systemLanguage() { return S().language; }

// Accepts a language code, with or without a region, or a language name, in any letter case. Input
// that matches nothing logs a warning, returns false and leaves the language unchanged.
bool Application::SetSystemLanguage(const std::string& codeOrName) {
  std::string k = codeOrName;
  for (auto& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // These must be tested before the region is cut off: \"zh-TW\" would otherwise shrink to \"zh\"
  // and come out as Simplified.
  if (k == "zh-tw" || k == "zh_tw" || k == "zh-hant" || k == "zh-hk") {
    S().language = SystemLanguage::ChineseTraditional;
    return true;
  }
  // "fr-FR", "pt_BR": the language part decides.
  auto cut = k.find_first_of("-_");
  // \"pt_BR\" has become \"pt_br\" by now; the cut at index 2 leaves \"pt\", which the code table
  // maps to Portuguese. Without a separator the whole word is used.
  std::string base = cut == std::string::npos ? k : k.substr(0, cut);
  for (auto& [code, lang] : kCodes)
    if (base == code) {
      S().language = lang;
      return true;
    }
  for (auto& [name, lang] : kNames)
    if (k == name) {
      S().language = lang;
      return true;
    }
  Log::Warningf("Unknown language '{}'; the system language stays as it was", codeOrName);
  return false;
}

// Not a full inverse of SetSystemLanguage: Chinese and ChineseSimplified share \"zh\", which reads
// back as ChineseSimplified. \"zh-TW\" does read back as ChineseTraditional.
std::string Application::LanguageCode(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English: return "en";
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::Chinese: return "zh";
    case SystemLanguage::ChineseTraditional: return "zh-TW";
    case SystemLanguage::Dutch: return "nl";
    case SystemLanguage::French: return "fr";
    case SystemLanguage::German: return "de";
    case SystemLanguage::Hebrew: return "he";
    case SystemLanguage::Italian: return "it";
    case SystemLanguage::Japanese: return "ja";
    case SystemLanguage::Korean: return "ko";
    case SystemLanguage::Portuguese: return "pt";
    case SystemLanguage::Spanish: return "es";
    case SystemLanguage::Swedish: return "sv";
    case SystemLanguage::Russian: return "ru";
    case SystemLanguage::Arabic: return "ar";
    case SystemLanguage::Unknown: return "";
  }
  // Reached only by a value that matches none of the cases, such as an integer cast to the enum.
  return "";
}

// Replaces the whole record; until the first call the getters that read it return empty strings.
void Application::SetAppInfo(const AppInfo& app) { S().app = app; }
std::string Application::productName() { return S().app.productName; }
std::string Application::identifier() { return S().app.identifier; }
std::string Application::version() { return S().app.version; }

NetworkReachability Application::internetReachability() { return S().reachability; }
void Application::SetInternetReachability(NetworkReachability r) { S().reachability = r; }

// The URL is recorded before the handler is consulted, so OpenedURLs also receives those that were
// refused or had no handler. Without a handler the result is false.
bool Application::OpenURL(const std::string& url) {
  S().openedUrls.push_back(url);
  if (!S().urlHandler) return false;
  return S().urlHandler(url);
}
void Application::SetOpenURLHandler(std::function<bool(const std::string&)> handler) {
  S().urlHandler = std::move(handler);
}
const RecentRecords<std::string>& Application::OpenedURLs() { return S().openedUrls; }

// Only raises a flag; stopping is left to whoever polls QuitRequested.
void Application::Quit() { S().quitRequested = true; }
bool Application::QuitRequested() { return S().quitRequested; }

// The request is stored even when an engine takes it, so isPaused still has an answer once no
// engine is current.
void Application::SetPaused(bool paused) {
  if (auto* c = EngineCore::Current()) c->SetPaused(paused);
  S().pausedRequest = paused;
}
// A current engine's own state wins over the stored request, so the two may differ if the engine
// was paused by another route.
bool Application::isPaused() {
  auto* c = EngineCore::Current();
  return c ? c->IsPaused() : S().pausedRequest;
}
// Focus has no state of its own here: it is the opposite of paused.
bool Application::isFocused() { return !isPaused(); }

int Application::targetFrameRate() { return S().targetFrameRate; }
// The value is kept as well as passed on, so targetFrameRate returns the last one set here even
// without an engine.
void Application::SetTargetFrameRate(int fps) {
  S().targetFrameRate = fps;
  if (auto* c = EngineCore::Current()) c->Clock().SetTargetFrameRate(fps);
}
bool Application::multiTouchEnabled() { return S().multiTouch; }
void Application::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

std::string Application::persistentDataPath() { return S().app.dataFolder; }

// This also drops the URL handler, the app info and any quit request, so they must be set again
// afterwards. The event lives outside AppState and needs its own Clear.
void Application::Reset() {
  S() = AppState{};
  applicationStateChanged.Clear();
}

}  // namespace engine
