#pragma once
// The Android system behind the bridge: the host activity (static field "currentActivity" of the
// player class), intents, the package manager and alert dialogs.
//   activity: startActivity(intent), getPackageManager(), getPackageName() (the app's identifier,
//     engine::Application::identifier()), runOnUiThread(proxy)
//   "android.content.Intent": new (action) or new (); setAction, getAction, setPackage,
//     getPackage, addFlags, putExtra
//   package manager: getLaunchIntentForPackage(id) → intent or null;
//     getPackageInfo(id, flags) → info, or PackageManager$NameNotFoundException
//   "android.app.AlertDialog$Builder": new (activity); setTitle, setMessage, setCancelable,
//     setPositiveButton(text, listener), setNegativeButton(text, listener), create(), show()
//   dialog: show(), dismiss(), isShowing(); the listener's onClick(dialog, which) runs on the
//     main thread with -1 (positive) or -2 (negative).
#include <string>

namespace platform {

class AndroidSystem {
 public:
  static constexpr const char* PlayerClassName = "com.salon.player.GamePlayer";
  static constexpr int ButtonPositive = -1;
  static constexpr int ButtonNegative = -2;
  static void Install();
};

}  // namespace platform
