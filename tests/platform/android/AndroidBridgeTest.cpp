/*
 * Drives the C++ bridge to Java objects against a scripted Android layer, going through class and
 * method names as the game does. Tests fetch the host activity, build intents and dialogs with it,
 * and read the outcome from AndroidScript's records, the player face or the text of the exception
 * thrown. Failures come from three sources: the layer being switched off, a call that Android
 * would reject, and a failure the script asks for. Java exceptions surface as
 * AndroidJavaException, and a helper turns them into strings so one test can check several.
 */
#include <gmock/gmock.h>

#include "platform/ads/StandInTest.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/AndroidScript.h"
#include "platform/android/AndroidSystem.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class AndroidBridgeTest : public StandInTest {
 protected:
  // Goes through the static field of the player class, so it throws when the Android layer is off.
  // A test that needs an activity after that must fetch it beforehand.
  static AndroidJavaObject Activity() {
    AndroidJavaClass player(AndroidSystem::PlayerClassName);
    return player.GetStatic<AndroidJavaObject>("currentActivity");
  }
  // Returns the exception's message, or an empty string when the call went through. It catches
  // just AndroidJavaException, so another type of exception escapes and fails the test.
  template <class F>
  static std::string Thrown(F f) {
    try {
      f();
    } catch (const AndroidJavaException& e) { return e.what(); }
    return "";
  }
};

// A listener as the game writes one: a Java interface implemented in C++.
class ClickListener : public AndroidJavaProxy {
 public:
  // The log is held by reference and has to outlive the listener; the name is copied into the
  // handler.
  explicit ClickListener(std::vector<std::string>& log, std::string name)
      : AndroidJavaProxy("android.content.DialogInterface$OnClickListener") {
    // The Java arguments arrive converted to the lambda's parameter types. A press of the positive
    // button on the listener named "yes" is logged as "yes -1 with dialog".
    Handle("onClick", [&log, name](AndroidJavaObject dialog, int which) {
      log.push_back(name + " " + std::to_string(which) + (dialog ? " with dialog" : " without dialog"));
    });
  }
};

TEST_F(AndroidBridgeTest, WithoutTheAndroidLayerEveryCallThrows) {
  auto activity = Activity();  // taken while the layer is there
  for (bool fromProfile : {false, true}) {
    SCOPED_TRACE(fromProfile ? "profile" : "script");
    if (fromProfile) {
      // The reset undoes SetAvailable(false) from the first round, so in the second the profile
      // alone is what switches the layer off. The activity fetched above is kept across it on
      // purpose.
      engine::Statics::ResetAll();
      DeviceProfile::Set(nlohmann::json::parse(R"({"android": {"available": false}})"));
    } else {
      AndroidScript::SetAvailable(false);
    }
    EXPECT_THAT(Thrown([] { AndroidJavaClass c(AndroidSystem::PlayerClassName); }), HasSubstr("not available"));
    EXPECT_THAT(Thrown([] { AndroidJavaObject o("android.content.Intent", "android.settings.WIFI_SETTINGS"); }),
                HasSubstr("not available"));
    // An object obtained earlier is no way around the switch: calls on it are refused as well.
    EXPECT_THAT(Thrown([&] { activity.Call<AndroidJavaObject>("getPackageManager"); }), HasSubstr("not available"));
    EXPECT_THAT(Thrown([] { AndroidJavaClass c("com.hollin.plugins.TobrelAdManager"); }), HasSubstr("not available"));
  }
}

TEST_F(AndroidBridgeTest, OpensTheWifiSettingsAndRejectsUnknownIntents) {
  auto activity = Activity();
  ASSERT_TRUE(activity);
  // The two wrappers come from separate lookups, so equality here compares the Java objects behind
  // them.
  EXPECT_EQ(activity, Activity()) << "the host activity changed between calls";
  AndroidJavaObject intent("android.content.Intent", "android.settings.WIFI_SETTINGS");
  activity.Call("startActivity", intent);
  EXPECT_THAT(AndroidScript::StartedActivities(), ElementsAre("action=android.settings.WIFI_SETTINGS"));
  EXPECT_THAT(Face().Notices(), ElementsAre("Opened the Wi-Fi settings"));

  // The class name with slashes is accepted like the dotted one. Building the intent succeeds, and
  // the unknown action is refused when the activity is started.
  AndroidJavaObject other("android/content/Intent", "android.settings.BLUETOOTH_SETTINGS");
  EXPECT_THAT(Thrown([&] { activity.Call("startActivity", other); }), HasSubstr("ActivityNotFoundException"));
  EXPECT_THAT(Thrown([] { AndroidJavaClass c("com.example.Missing"); }), HasSubstr("ClassNotFoundException"));
  EXPECT_THAT(Thrown([&] { activity.Call("noSuchMethod", 1); }), HasSubstr("NoSuchMethodError"));
  // The method exists but returns a string, so asking for an int fails on the result and not on
  // the lookup.
  EXPECT_THAT(Thrown([&] { activity.Call<int>("getPackageName"); }), HasSubstr("ClassCastException"));
  intent.Dispose();
  EXPECT_THAT(Thrown([&] { intent.Call<std::string>("getAction"); }), HasSubstr("disposed"));
}

TEST_F(AndroidBridgeTest, LaunchesOnlyInstalledPackages) {
  DeviceProfile::Set(nlohmann::json::parse(R"({"packages": ["com.example.pets"]})"));
  auto pm = Activity().Call<AndroidJavaObject>("getPackageManager");
  auto launch = pm.Call<AndroidJavaObject>("getLaunchIntentForPackage", "com.example.pets");
  ASSERT_TRUE(launch);
  Activity().Call("startActivity", launch);
  EXPECT_THAT(AndroidScript::StartedActivities(), ElementsAre("package=com.example.pets"));

  // A package that is not installed gives a null object here, while getPackageInfo below throws
  // for the same name. The caller has to check for null, because both passing the null object on
  // and calling it throw.
  auto missing = pm.Call<AndroidJavaObject>("getLaunchIntentForPackage", "com.example.cars");
  EXPECT_TRUE(missing.IsNull());
  EXPECT_THAT(Thrown([&] { Activity().Call("startActivity", missing); }), HasSubstr("NullPointerException"));
  EXPECT_THAT(Thrown([&] { missing.Call("addFlags", 0); }), HasSubstr("NullPointerException"));
  EXPECT_THAT(Thrown([&] { pm.Call<AndroidJavaObject>("getPackageInfo", "com.example.cars", 0); }),
              HasSubstr("NameNotFoundException"));
  EXPECT_EQ(pm.Call<AndroidJavaObject>("getPackageInfo", "com.example.pets", 0).Get<std::string>("packageName"),
            "com.example.pets");
}

TEST_F(AndroidBridgeTest, ScriptedFailuresAreThrownToTheCaller) {
  auto activity = Activity();
  AndroidJavaObject intent("android.content.Intent", "android.settings.WIFI_SETTINGS");
  // The last argument limits the failure to one call, so the same call goes through on the next
  // try.
  AndroidScript::ThrowOn("android.app.Activity.startActivity", "java.lang.SecurityException: denied", 1);
  EXPECT_EQ(Thrown([&] { activity.Call("startActivity", intent); }), "java.lang.SecurityException: denied");
  EXPECT_EQ(Thrown([&] { activity.Call("startActivity", intent); }), "") << "the failure was asked for once";
  // A method name without its class matches too, and with no message given the default text
  // contains "scripted".
  AndroidScript::ThrowOn("getPackageManager");
  EXPECT_THAT(Thrown([&] { activity.Call<AndroidJavaObject>("getPackageManager"); }), HasSubstr("scripted"));
  // The call that threw is counted along with the one that succeeded. Object arguments are written
  // as their class name in angle brackets.
  EXPECT_EQ(AndroidScript::CountCalls("android.app.Activity.startActivity(<android.content.Intent>)"), 2);
}

TEST_F(AndroidBridgeTest, AlertDialogCallsTheListenerOfTheButtonThePlayerPresses) {
  struct Case {
    const char* name;
    const char* profile;
    // The values are Android's button numbers, -1 for positive and -2 for negative; 0 leaves the
    // answer to the profile.
    int press;  // pressed by the test when the profile leaves it open
    double wait;
    const char* expected;
  };
  const Case cases[] = {
      {"test presses yes", R"({"android": {"dialogAnswer": "none"}})", -1, 0, "yes -1 with dialog"},
      {"test presses no", R"({"android": {"dialogAnswer": "none"}})", -2, 0, "no -2 with dialog"},
      {"profile answers yes after 2 s", R"({"android": {"dialogAnswer": "positive", "dialogAfterSeconds": 2}})", 0, 2,
       "yes -1 with dialog"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Statics::ResetAll();
    DeviceProfile::Set(nlohmann::json::parse(c.profile));
    // Declared ahead of the builder and the listeners because they write to it through a
    // reference.
    std::vector<std::string> log;
    AndroidJavaObject builder("android/app/AlertDialog$Builder", Activity());
    builder.Call<AndroidJavaObject>("setTitle", "Quit?");
    builder.Call<AndroidJavaObject>("setMessage", "Leave Makeover Salon?");
    builder.Call<AndroidJavaObject>("setCancelable", true);
    // The test keeps no pointer to the listeners, so the dialog has to hold them until a button is
    // pressed.
    builder.Call<AndroidJavaObject>("setPositiveButton", "Yes", std::make_shared<ClickListener>(log, "yes"));
    builder.Call<AndroidJavaObject>("setNegativeButton", "No", std::make_shared<ClickListener>(log, "no"));
    auto dialog = builder.Call<AndroidJavaObject>("create");
    dialog.Call("show");
    ASSERT_EQ(AndroidScript::Dialogs().size(), 1u);
    EXPECT_EQ(AndroidScript::Dialogs()[0].title, "Quit?");
    EXPECT_EQ(AndroidScript::Dialogs()[0].negative, "No");
    // With a wait of 2 s this stops at 1.9 s, and the 0.1 s further down completes it. Without a
    // wait it just drains the queue, to show that an open dialog does not answer itself.
    Pass(c.wait > 0 ? c.wait - 0.1 : 0);
    EXPECT_TRUE(log.empty()) << "answered before the player did";
    if (c.press) { EXPECT_TRUE(Face().PressDialogButton(c.press)); }
    Pass(0.1);
    EXPECT_THAT(log, ElementsAre(c.expected));
    // The answer also dismisses the dialog, with no separate call for it.
    EXPECT_FALSE(dialog.Call<bool>("isShowing"));
  }
}

}  // namespace
