#pragma once
// The application's foreground/background notification. The engine's pause hook calls Notify;
// handlers run on the main thread.
#include "platform/ads/Event.h"

namespace platform::ads {

enum class AppState { Foreground = 0, Background = 1 };
const char* ToString(AppState state);

class AppStateEventNotifier {
 public:
  static Event<AppState>& AppStateChanged();
  static void Notify(bool paused);
};

}  // namespace platform::ads
