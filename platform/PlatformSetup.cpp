#include "platform/PlatformSetup.h"

#include "engine/core/Application.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "platform/DeviceNetwork.h"
#include "platform/DeviceProfile.h"
#include "platform/ScriptClock.h"
#include "platform/ads/AppStateEventNotifier.h"
#include "platform/ads/MobileAds.h"
#include "platform/android/NativeAdPlugin.h"
#include "platform/faces/WindowPlayerFace.h"
#include "platform/tween/PopupTween.h"

namespace platform {
namespace {
bool WantsWindowFace(engine::EngineMode mode) {
  const auto& profile = DeviceProfile::Current();
  auto it = profile.find("faces");
  // Without the key the run mode alone decides; the built-in default has no "faces" entry.
  if (it == profile.end()) return mode == engine::EngineMode::Window;
  const std::string text = it->is_string() ? it->get<std::string>() : std::string();
  if (text == "window") return true;
  if (text == "headless") return false;
  engine::Log::Warningf("Device profile faces {} is not \"window\" or \"headless\"; choosing by the run", it->dump());
  return mode == engine::EngineMode::Window;
}
}  // namespace

bool OpensOnDevice(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "market://"})
    if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) return true;
  return false;
}

void InstallStandIns(engine::EngineCore& core, engine::EngineMode mode) {
  NativeAdPlugin::SetMessageSink([](const std::string& objectName, const std::string& method, const std::string& arg) {
    engine::SendMessageTo(objectName, method, engine::Value(arg));
  });
  engine::Application::applicationStateChanged.Add([](bool paused) { ads::AppStateEventNotifier::Notify(paused); });
  // Ads are placed on the engine's screen, 360 points wide as a typical phone.
  ads::MobileAds::SetScreen(engine::Screen::width(), engine::Screen::height(), engine::Screen::width() / 360.0);
  // No else branch is needed, as PlayerFace::Current falls back to the headless face.
  if (WantsWindowFace(mode)) WindowPlayerFace::Install();
  engine::Application::SetOpenURLHandler([](const std::string& url) {
    if (!OpensOnDevice(url)) return false;
    // The face is looked up when a link opens, so one set after installation still gets the
    // notice.
    PlayerFace::Current().ShowNotice("Opened: " + url);
    return true;
  });
  // Gives the application its reachability before the first frame hook has run.
  DeviceNetwork::Sync();
  // Scripted delays run on the device's clock, which a paused game or a time scale does not stop.
  PopupTween::Install(core);
  core.AddPhaseHook(engine::FramePhase::Destroyed, [] {
    // The clock must move before the sync below, so a network change that falls due in this frame
    // is passed on in the same frame.
    ScriptClock::Advance(engine::Time::unscaledDeltaTime());
    DeviceNetwork::Sync();  // the profile's network schedule moves with the script clock
  });
}

}  // namespace platform
