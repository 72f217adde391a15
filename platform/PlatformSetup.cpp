#include "platform/PlatformSetup.h"

#include "engine/core/Application.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "platform/ScriptClock.h"
#include "platform/StandIns.h"
#include "platform/ads/AppStateEventNotifier.h"
#include "platform/android/NativeAdPlugin.h"
#include "platform/tween/PopupTween.h"

namespace platform {

void InstallStandIns(engine::EngineCore& core) {
  StandIns::SetDataFolder(engine::Application::persistentDataPath());
  NativeAdPlugin::SetMessageSink([](const std::string& objectName, const std::string& method, const std::string& arg) {
    engine::SendMessageTo(objectName, method, engine::Value(arg));
  });
  engine::Application::applicationStateChanged.Add([](bool paused) { ads::AppStateEventNotifier::Notify(paused); });
  // Scripted delays run on the device's clock, which a paused game or a time scale does not stop.
  PopupTween::Install(core);
  core.AddPhaseHook(engine::FramePhase::Destroyed, [] { ScriptClock::Advance(engine::Time::unscaledDeltaTime()); });
}

}  // namespace platform
