/*
 * Builds the Java objects the game reaches through the bridge, each a JavaInstance whose method
 * map holds lambdas and whose `data` holds its typed state. Install registers the classes with
 * JavaVm; reading "currentActivity" then yields the shared activity, which leads to the package
 * manager and to startActivity. Intents and dialogs are made by construction through JavaVm, or by
 * the package manager and the builder. Effects go out to AndroidScript as records and to
 * PlayerFace as notices and dialogs, and a dialog's answer comes back through a callback that
 * invokes the game's listener proxy.
 */
#include "platform/android/AndroidSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Statics.h"
#include "platform/PlayerFace.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/AndroidScript.h"

namespace platform {
namespace {
const char* kIntent = "android.content.Intent";
const char* kWifiSettings = "android.settings.WIFI_SETTINGS";

// The state behind an Intent. An empty string means "not set": getPackage turns it into null,
// while getAction hands back the empty text.
struct IntentData {
  std::string action;
  std::string package;
};

std::shared_ptr<JavaInstance> NewInstance(const std::string& className) {
  auto o = std::make_shared<JavaInstance>();
  o->className = className;
  return o;
}

std::shared_ptr<JavaInstance> MakeIntent(IntentData data);

std::shared_ptr<JavaInstance>& Activity();

// The cast throws std::bad_any_cast when `data` holds another type, so startActivity compares the
// class name before it comes here.
IntentData& IntentOf(JavaInstance& self) { return std::any_cast<IntentData&>(self.data); }

std::shared_ptr<JavaInstance> MakeIntent(IntentData data) {
  auto o = NewInstance(kIntent);
  o->data = std::move(data);
  // The lambdas are stored in the object itself, so a shared pointer captured here would form a
  // cycle and the intent would not be freed. The lock succeeds during a call because the caller
  // holds the object.
  std::weak_ptr<JavaInstance> weak = o;
  auto self = [weak] { return JavaValue(weak.lock()); };
  o->methods["setAction"] = [self](JavaInstance& me, const JavaArgs& a) {
    IntentOf(me).action = TextArg(a, 0, "setAction");
    return self();
  };
  o->methods["getAction"] = [](JavaInstance& me, const JavaArgs&) { return JavaValue(IntentOf(me).action); };
  o->methods["setPackage"] = [self](JavaInstance& me, const JavaArgs& a) {
    IntentOf(me).package = TextArg(a, 0, "setPackage");
    return self();
  };
  o->methods["getPackage"] = [](JavaInstance& me, const JavaArgs&) {
    auto& p = IntentOf(me).package;
    return p.empty() ? JavaValue(std::monostate{}) : JavaValue(p);
  };
  // The flags must be an int but are then dropped; the intent is returned so that calls can be
  // chained.
  o->methods["addFlags"] = [self](JavaInstance&, const JavaArgs& a) {
    (void)IntArg(a, 0, "addFlags");
    return self();
  };
  // Checks the key's type and ignores the value, so extras can't be read back.
  o->methods["putExtra"] = [self](JavaInstance&, const JavaArgs& a) {
    (void)TextArg(a, 0, "putExtra");
    return self();
  };
  return o;
}

bool Installed(const std::string& id) {
  auto packages = AndroidScript::InstalledPackages();
  return std::find(packages.begin(), packages.end(), id) != packages.end();
}

std::shared_ptr<JavaInstance> MakePackageManager() {
  auto pm = NewInstance("android.content.pm.PackageManager");
  pm->methods["getLaunchIntentForPackage"] = [](JavaInstance&, const JavaArgs& a) {
    const auto& id = TextArg(a, 0, "getLaunchIntentForPackage");
    if (!Installed(id)) return JavaValue(std::monostate{});
    // Carries both an action and a package. startActivity looks at the package first, so this
    // action needs no case of its own there.
    return JavaValue(MakeIntent({"android.intent.action.MAIN", id}));
  };
  pm->methods["getPackageInfo"] = [](JavaInstance&, const JavaArgs& a) {
    const auto& id = TextArg(a, 0, "getPackageInfo");
    if (!Installed(id)) throw AndroidJavaException("android.content.pm.PackageManager$NameNotFoundException: " + id);
    auto info = NewInstance("android.content.pm.PackageInfo");
    info->fields["packageName"] = id;
    return JavaValue(info);
  };
  return pm;
}

// Shared by the builder, which fills it in, and the dialog, which gets a copy. A null listener
// means that the button just closes the dialog; `showing` changes on the dialog's side alone.
struct DialogData {
  ShownDialog shown;
  std::shared_ptr<AndroidJavaProxy> positive;
  std::shared_ptr<AndroidJavaProxy> negative;
  bool showing = false;
};

std::shared_ptr<JavaInstance> MakeDialog(DialogData data) {
  auto d = NewInstance("android.app.AlertDialog");
  d->data = std::move(data);
  std::weak_ptr<JavaInstance> weak = d;
  d->methods["show"] = [weak](JavaInstance& me, const JavaArgs&) {
    auto& data = std::any_cast<DialogData&>(me.data);
    // Set before the face is asked, so that an answer given from within ShowDialog still finds the
    // dialog showing.
    data.showing = true;
    AndroidScript::RecordDialog(data.shown);
    // Positive, then negative; a button the dialog lacks has an empty label.
    std::vector<std::string> buttons{data.shown.positive, data.shown.negative};
    // The face answers on the main thread; the listener runs there too.
    PlayerFace::Current().ShowDialog(data.shown.title, data.shown.message, buttons, [weak](int which) {
      // The callback doesn't keep the dialog alive; an answer that comes after its last owner let
      // go ends here.
      auto dialog = weak.lock();
      if (!dialog) return;
      auto& data = std::any_cast<DialogData&>(dialog->data);
      // Drops an answer to a dialog that was dismissed or already answered. The flag is cleared
      // before the listener runs, so a listener that calls show() again leaves it true.
      if (!data.showing) return;
      data.showing = false;
      // Compares with the positive id alone: -1 picks the positive listener, -2 or any other
      // number the negative one. The click is recorded even if that button has no listener.
      auto listener = which == AndroidSystem::ButtonPositive ? data.positive : data.negative;
      AndroidScript::Record({"android.app.AlertDialog", "click", {std::to_string(which)}, false});
      if (!listener) return;
      try {
        // A standard exception from the game's listener is logged here and does not travel on into
        // the face that delivered the answer.
        listener->Invoke("onClick", {JavaValue(dialog), JavaValue(which)});
      } catch (const std::exception& e) { engine::Log::Errorf("Dialog click listener failed: {}", e.what()); }
    });
    return JavaValue(std::monostate{});
  };
  d->methods["dismiss"] = [](JavaInstance& me, const JavaArgs&) {
    std::any_cast<DialogData&>(me.data).showing = false;
    return JavaValue(std::monostate{});
  };
  d->methods["isShowing"] = [](JavaInstance& me, const JavaArgs&) {
    return JavaValue(std::any_cast<DialogData&>(me.data).showing);
  };
  return d;
}

// Tells an explicit null, which gives no listener, from a missing or wrongly typed argument, which
// throws. The null test must come first, since a null would also fail the type test below it.
std::shared_ptr<AndroidJavaProxy> ListenerArg(const JavaArgs& a, size_t i, const char* method) {
  if (i < a.size() && std::holds_alternative<std::monostate>(a[i])) return nullptr;
  if (i >= a.size() || !std::holds_alternative<std::shared_ptr<AndroidJavaProxy>>(a[i]))
    throw AndroidJavaException(std::string("java.lang.NoSuchMethodError: ") + method + " takes a text and a listener");
  return std::get<std::shared_ptr<AndroidJavaProxy>>(a[i]);
}

// Needs a non-null context as first argument: null gives the NullPointerException, while a missing
// or non-object argument already throws inside ObjectArg. The context's class is not looked at.
std::shared_ptr<JavaInstance> MakeBuilder(const JavaArgs& args) {
  if (!ObjectArg(args, 0, "AlertDialog$Builder"))
    throw AndroidJavaException("java.lang.NullPointerException: no context");
  auto b = NewInstance("android.app.AlertDialog$Builder");
  b->data = DialogData{};
  std::weak_ptr<JavaInstance> weak = b;
  auto self = [weak] { return JavaValue(weak.lock()); };
  auto data = [](JavaInstance& me) -> DialogData& { return std::any_cast<DialogData&>(me.data); };
  // The [=] captures copy just the helpers `self` and `data`, not `b`. Using `b` in one of these
  // lambdas would make the builder own itself.
  b->methods["setTitle"] = [=](JavaInstance& me, const JavaArgs& a) {
    data(me).shown.title = TextArg(a, 0, "setTitle");
    return self();
  };
  b->methods["setMessage"] = [=](JavaInstance& me, const JavaArgs& a) {
    data(me).shown.message = TextArg(a, 0, "setMessage");
    return self();
  };
  b->methods["setCancelable"] = [=](JavaInstance& me, const JavaArgs& a) {
    data(me).shown.cancelable = BoolArg(a, 0, "setCancelable");
    return self();
  };
  b->methods["setPositiveButton"] = [=](JavaInstance& me, const JavaArgs& a) {
    data(me).shown.positive = TextArg(a, 0, "setPositiveButton");
    data(me).positive = ListenerArg(a, 1, "setPositiveButton");
    return self();
  };
  b->methods["setNegativeButton"] = [=](JavaInstance& me, const JavaArgs& a) {
    data(me).shown.negative = TextArg(a, 0, "setNegativeButton");
    data(me).negative = ListenerArg(a, 1, "setNegativeButton");
    return self();
  };
  // The state is copied into the dialog, so later setter calls on the builder leave this dialog
  // unchanged, and one builder can make several.
  b->methods["create"] = [=](JavaInstance& me, const JavaArgs&) { return JavaValue(MakeDialog(data(me))); };
  b->methods["show"] = [=](JavaInstance& me, const JavaArgs&) {
    auto dialog = MakeDialog(data(me));
    // Runs the dialog's lambda directly, not through JavaVm::Call, so this inner show adds no call
    // record and meets no scripted failure of its own.
    dialog->methods["show"](*dialog, {});
    return JavaValue(dialog);
  };
  return b;
}

std::shared_ptr<JavaInstance> MakeActivity() {
  auto a = NewInstance("android.app.Activity");
  // A fresh object per call is enough: the package manager keeps no state and reads the installed
  // packages at each query.
  a->methods["getPackageManager"] = [](JavaInstance&, const JavaArgs&) { return JavaValue(MakePackageManager()); };
  a->methods["getPackageName"] = [](JavaInstance&, const JavaArgs&) {
    return JavaValue(engine::Application::identifier());
  };
  a->methods["startActivity"] = [](JavaInstance&, const JavaArgs& args) {
    auto intent = ObjectArg(args, 0, "startActivity");
    if (!intent) throw AndroidJavaException("java.lang.NullPointerException: startActivity with a null intent");
    if (intent->className != kIntent) throw AndroidJavaException("java.lang.ClassCastException: not an Intent");
    const auto& data = IntentOf(*intent);
    // A package outranks the action: an intent with the MAIN action and package "com.example.game"
    // records "package=com.example.game" if that is installed and throws if not. Without a
    // package, the Wi-Fi settings action is the one accepted. Records and notices come after the
    // checks, so a failed start leaves neither.
    if (!data.package.empty()) {
      if (!Installed(data.package))
        throw AndroidJavaException("android.content.ActivityNotFoundException: no activity for package " +
                                   data.package);
      AndroidScript::RecordActivity("package=" + data.package);
      PlayerFace::Current().ShowNotice("Opened the app " + data.package);
    } else if (data.action == kWifiSettings) {
      AndroidScript::RecordActivity(std::string("action=") + kWifiSettings);
      PlayerFace::Current().ShowNotice("Opened the Wi-Fi settings");
    } else {
      throw AndroidJavaException(
          "android.content.ActivityNotFoundException: No Activity found to handle Intent { act=" + data.action + " }");
    }
    return JavaValue(std::monostate{});
  };
  a->methods["runOnUiThread"] = [](JavaInstance&, const JavaArgs& args) {
    if (args.size() != 1 || !std::holds_alternative<std::shared_ptr<AndroidJavaProxy>>(args[0]))
      throw AndroidJavaException("java.lang.NoSuchMethodError: runOnUiThread takes a Runnable");
    auto runnable = std::get<std::shared_ptr<AndroidJavaProxy>>(args[0]);
    // The posted task holds its own shared pointer, which keeps the runnable alive until it has
    // run, even if the game drops its reference.
    engine::MainThread::Post([runnable] { runnable->Invoke("run", {}); });
    return JavaValue(std::monostate{});
  };
  return a;
}

// A static inside the function exists from its first use, so the reset below can reach it whatever
// the order of static initialisation.
std::shared_ptr<JavaInstance>& Activity() {
  static std::shared_ptr<JavaInstance> activity;
  return activity;
}
engine::StaticReset resetActivity{[] { Activity().reset(); }};
}  // namespace

void AndroidSystem::Install() {
  JavaClassDef player;
  player.staticFields["currentActivity"] = [] {
    // Made on first read and kept, so repeated reads give the same object until a statics reset
    // drops it.
    if (!Activity()) Activity() = MakeActivity();
    return JavaValue(Activity());
  };
  JavaVm::DefineClass(PlayerClassName, std::move(player));

  JavaClassDef intent;
  // The action is optional; arguments after the first are ignored.
  intent.construct = [](const JavaArgs& args) {
    IntentData d;
    if (!args.empty()) d.action = TextArg(args, 0, "Intent");
    return MakeIntent(std::move(d));
  };
  JavaVm::DefineClass(kIntent, std::move(intent));

  JavaClassDef builder;
  builder.construct = MakeBuilder;
  JavaVm::DefineClass("android.app.AlertDialog$Builder", std::move(builder));

  // An empty definition makes the name known to HasClass and to lookups, but New on it throws
  // because it has no constructor.
  JavaVm::DefineClass("android.content.DialogInterface", JavaClassDef{});
}

}  // namespace platform
