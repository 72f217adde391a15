/*
 * Turns the pause hook into an event: Notify records the state at once, then posts the event to
 * the main thread, where subscribers receive it.
 */
#include "platform/ads/AppStateEventNotifier.h"

#include "engine/core/MainThread.h"
#include "engine/core/Statics.h"
#include "platform/ads/AdsScript.h"

namespace platform::ads {
namespace {
Event<AppState>& Changed() {
  static Event<AppState> e;
  return e;
}
// Handlers are dropped on a static reset, so none outlives the run that added it.
engine::StaticReset resetNotifier{[] { Changed().Clear(); }};
}  // namespace

const char* ToString(AppState state) { return state == AppState::Background ? "Background" : "Foreground"; }

Event<AppState>& AppStateEventNotifier::AppStateChanged() { return Changed(); }

void AppStateEventNotifier::Notify(bool paused) {
  AppState state = paused ? AppState::Background : AppState::Foreground;
  AdsScript::Record(std::string("AppStateEventNotifier ") + ToString(state));
  engine::MainThread::Post([state] { Changed().Invoke(state); });
}

}  // namespace platform::ads
