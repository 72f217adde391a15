/*
 * Plays the Java half of a native-ad plugin: a manager class hands out one ad instance per
 * placement, and each instance loads and shows ads with results taken from AdsScript. The usual
 * path is getInstance, getOrCreateAdInstance, loadAd, then showAd once the load has been answered.
 * Answers leave through Send, which can double or withhold them, and Deliver, which records them
 * and calls the sink on the main thread. Instances, switches and messages share one resettable
 * State.
 */
#include "platform/android/NativeAdPlugin.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Statics.h"
#include "platform/DeviceProfile.h"
#include "platform/PlayerFace.h"
#include "platform/ScriptClock.h"
#include "platform/ScriptedAnswer.h"
#include "platform/ads/AdsScript.h"
#include "platform/android/JavaVm.h"

namespace platform {
namespace {
// The state of one ad instance. `loaded` and `shown` are independent: an ad that isn't full-screen
// stays loaded while it is shown, so showAd can be called on it again.
struct Placement {
  std::string manager;
  std::string name;
  std::string unitId;
  std::string layout;
  bool loaded = false;
  bool shown = false;
  bool fullScreen = false;
  int serial = 0;  // bumped by every load and destroy, so stale answers are dropped
  int faceId = 0;
  ads::AdValue value;
};

// The maps here own the managers and instances; timers and face callbacks hold weak pointers, so a
// reset of this state doesn't leave them keeping old ads alive.
struct State {
  NativeAdPlugin::MessageSink sink;
  engine::RecentRecords<NativeAdPlugin::Message> messages;
  bool withhold = false;
  bool duplicate = false;
  std::vector<NativeAdPlugin::Message> withheld;
  ScriptedAnswer<std::vector<std::string>> fullScreenLayouts;
  std::map<std::string, std::shared_ptr<JavaInstance>> managers;
  // manager class → placement → instance
  std::map<std::string, std::map<std::string, std::shared_ptr<JavaInstance>>> instances;
};
State& S() { return engine::ResettableState<State>(); }

Placement& Of(JavaInstance& instance) { return std::any_cast<Placement&>(instance.data); }

// The state is looked up when the task runs, not when it is posted, so the sink set at that moment
// gets the message. It is recorded even when there is no sink.
void Deliver(NativeAdPlugin::Message m) {
  engine::MainThread::Post([m] {
    S().messages.push_back(m);
    if (S().sink) S().sink(m.objectName, m.method, m.arg);
  });
}

// The two switches combine: with both on, one Send puts two entries on the withheld list, and
// ReleaseWithheld later returns 2.
void Send(const std::string& object, const std::string& method, const std::string& arg) {
  int copies = S().duplicate ? 2 : 1;
  for (int i = 0; i < copies; ++i) {
    if (S().withhold)
      S().withheld.push_back({object, method, arg});
    else
      Deliver({object, method, arg});
  }
}

// A list in the profile replaces the default entirely: ["a", 3] gives just "a", and an empty list
// means that no layout is full-screen. Any other type is logged and the default stays.
std::vector<std::string> FullScreenLayoutsFromProfile() {
  std::vector<std::string> layouts{"ad_native_layout"};
  const auto& native = DeviceProfile::Section("nativeAds");
  if (auto it = native.find("fullScreenLayouts"); it != native.end()) {
    if (it->is_array()) {
      layouts.clear();
      for (auto& v : *it)
        if (v.is_string()) layouts.push_back(v.get<std::string>());
    } else {
      engine::Log::Warning("Device profile nativeAds.fullScreenLayouts is not a list; using [\"ad_native_layout\"]");
    }
  }
  return layouts;
}

// The profile's switch that makes only this plugin fail to start: the Android layer and the ads
// SDK stay as they are.
bool SetupFailsFromProfile() {
  const auto& native = DeviceProfile::Section("nativeAds");
  auto it = native.find("setupFails");
  // A missing switch is silently false; one of the wrong type, such as the text "true", also
  // counts as false but is logged.
  if (it == native.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  engine::Log::Warning("Device profile nativeAds.setupFails is not true or false; taking false");
  return false;
}

// ShowAd stores the result in the placement, so a later destroyAd goes by what held when the ad
// was shown.
bool IsFullScreen(const std::string& layout) {
  auto layouts = S().fullScreenLayouts.Next(FullScreenLayoutsFromProfile);
  return std::find(layouts.begin(), layouts.end(), layout) != layouts.end();
}

void LoadAd(JavaInstance& self, const JavaArgs& a) {
  // unitId, layout, aspect, scale, showCloseAfter, enableCloseAfter, an int, then flags.
  if (a.size() < 7) throw AndroidJavaException("java.lang.NoSuchMethodError: loadAd takes at least 7 arguments");
  const auto& unitId = TextArg(a, 0, "loadAd");
  const auto& layout = TextArg(a, 1, "loadAd");
  // The numbers and flags are checked for type alone and not used. All checks come before the
  // placement is touched, so a wrong call leaves an earlier load intact.
  for (size_t i = 2; i < 7; ++i) (void)IntArg(a, i, "loadAd");
  for (size_t i = 7; i < a.size(); ++i) (void)BoolArg(a, i, "loadAd");
  auto& p = Of(self);
  p.unitId = unitId;
  p.layout = layout;
  p.loaded = false;
  // Makes answers still under way stale: if a second load raises the serial from 1 to 2, the first
  // load's answer arrives with 1 and is dropped.
  int serial = ++p.serial;
  auto answer = ads::AdsScript::NextLoad(unitId);
  // The placement stays unloaded and no message is sent, so the game waits until it loads again.
  if (answer.kind == ads::LoadAnswer::Kind::NoAnswer) return;
  // `self` is a bare reference, so the owning pointer is fetched from the map, where
  // getOrCreateAdInstance stored it under the same manager and name.
  std::weak_ptr<JavaInstance> weak = std::static_pointer_cast<JavaInstance>(S().instances[p.manager][p.name]);
  ScriptClock::After(answer.latencySeconds, [weak, serial, answer] {
    auto instance = weak.lock();
    if (!instance) return;
    auto& p = Of(*instance);
    if (p.serial != serial) return;
    // Anything but a fill is reported as a failure here; code 3 with the message "No fill" is sent
    // as "Error code 3: No fill".
    if (answer.kind == ads::LoadAnswer::Kind::Fill) {
      p.loaded = true;
      p.value = answer.value;
      nlohmann::json json{{"responseId", fmt::format("native-{}", ads::AdsScript::NextSerial())},
                          {"mediationName", answer.adSourceName}};
      Send(p.name, "OnAdLoaded", json.dump());
    } else {
      Send(p.name, "OnAdFailedToLoad", fmt::format("Error code {}: {}", answer.errorCode, answer.errorMessage));
    }
  });
}

void ShowAd(JavaInstance& self, const JavaArgs& a) {
  if (a.size() != 4) throw AndroidJavaException("java.lang.NoSuchMethodError: showAd takes x, y, width, height");
  ScreenRect rect{IntArg(a, 0, "showAd"), IntArg(a, 1, "showAd"), IntArg(a, 2, "showAd"), IntArg(a, 3, "showAd")};
  auto& p = Of(self);
  // The order of the checks matters: a show refused here or as already showing returns before
  // AdsScript::NextShow is asked for a scripted result.
  if (!p.loaded) {
    Send(p.name, "OnAdShowFailed", "Ad not loaded");
    return;
  }
  p.fullScreen = IsFullScreen(p.layout);
  // Only a full-screen ad refuses a second show. Others go on with the same face id and send the
  // shown and paid messages again.
  if (p.fullScreen && p.shown) {
    Send(p.name, "OnAdShowFailed", "Ad is already showing");
    return;
  }
  // A show the script makes fail leaves the ad loaded, as a phone's failed render does.
  if (auto scripted = ads::AdsScript::NextShow(p.unitId); scripted.failToOpen) {
    Send(p.name, "OnAdShowFailed", scripted.errorMessage);
    return;
  }
  // Set before the face is called, so that a close reported from within ShowNativeAd passes the
  // callback's check.
  p.shown = true;
  Send(p.name, "OnAdShown", "");
  Send(p.name, "OnAdShowSuccess", "");
  nlohmann::json paid{{"valueMicros", p.value.Value},
                      {"precision", static_cast<int>(p.value.Precision)},
                      {"currencyCode", p.value.CurrencyCode}};
  Send(p.name, "OnAdPaid", paid.dump());
  // An ad that isn't full-screen gets no close callback; destroyAd is what takes it off the
  // screen.
  if (!p.fullScreen) {
    PlayerFace::Current().ShowNativeAd(p.faceId, rect, p.name, p.unitId, nullptr);
    return;
  }
  std::weak_ptr<JavaInstance> weak = S().instances[p.manager][p.name];
  int serial = p.serial;
  PlayerFace::Current().ShowNativeAd(p.faceId, rect, p.name, p.unitId, [weak, serial] {
    auto instance = weak.lock();
    if (!instance) return;
    auto& p = Of(*instance);
    // Ignores a second close and one that arrives after destroyAd. A valid close also clears
    // `loaded`, so the game must load again before the next show.
    if (p.serial != serial || !p.shown) return;
    p.shown = false;
    p.loaded = false;
    Send(p.name, "OnAdDestroyed", "");
  });
}

std::shared_ptr<JavaInstance> MakeInstance(const std::string& manager, const std::string& placement) {
  auto o = std::make_shared<JavaInstance>();
  // These objects are not made by JavaVm::New, so the class name that call records and scripted
  // failures use is set by hand.
  o->className = std::string(manager) + "$AdInstance";
  Placement p;
  p.manager = manager;
  p.name = placement;
  // Drawn once per instance, so repeated shows and the hide in destroyAd address the same ad on
  // the face.
  p.faceId = ads::AdsScript::NextSerial();
  o->data = p;
  o->methods["loadAd"] = [](JavaInstance& self, const JavaArgs& a) {
    LoadAd(self, a);
    return JavaValue(std::monostate{});
  };
  o->methods["showAd"] = [](JavaInstance& self, const JavaArgs& a) {
    ShowAd(self, a);
    return JavaValue(std::monostate{});
  };
  return o;
}

std::shared_ptr<JavaInstance> MakeManager(const std::string& manager) {
  auto m = std::make_shared<JavaInstance>();
  m->className = manager;
  m->methods["getOrCreateAdInstance"] = [manager](JavaInstance&, const JavaArgs& a) {
    const auto& placement = TextArg(a, 0, "getOrCreateAdInstance");
    if (a.size() != 2 || !ObjectArg(a, 1, "getOrCreateAdInstance"))
      throw AndroidJavaException("java.lang.IllegalArgumentException: getOrCreateAdInstance needs the activity");
    // Asking again for a placement returns the same instance with its state. Each manager has its
    // own set, so the same name under two managers means two ads.
    auto& slot = S().instances[manager][placement];
    if (!slot) slot = MakeInstance(manager, placement);
    return JavaValue(slot);
  };
  // Resets the instance but keeps it in the map, so a reference the game still holds can load
  // again. The raised serial drops a load answer under way; an unknown placement does nothing, and
  // no message is sent in either case.
  m->methods["destroyAd"] = [manager](JavaInstance&, const JavaArgs& a) {
    const auto& placement = TextArg(a, 0, "destroyAd");
    auto& byName = S().instances[manager];
    auto it = byName.find(placement);
    if (it == byName.end()) return JavaValue(std::monostate{});
    auto& p = Of(*it->second);
    if (p.shown && !p.fullScreen) PlayerFace::Current().HideNativeAd(p.faceId);
    p.loaded = false;
    p.shown = false;
    ++p.serial;
    return JavaValue(std::monostate{});
  };
  return m;
}
}  // namespace

void NativeAdPlugin::SetMessageSink(MessageSink sink) { S().sink = std::move(sink); }
const engine::RecentRecords<NativeAdPlugin::Message>& NativeAdPlugin::Messages() { return S().messages; }

// Searches the delivered messages that the record still holds; withheld ones are not among them.
std::vector<NativeAdPlugin::Message> NativeAdPlugin::MessagesTo(const std::string& objectName) {
  std::vector<Message> out;
  for (auto& m : S().messages)
    if (m.objectName == objectName) out.push_back(m);
  return out;
}

// Switching this off affects new answers alone; those already held wait for ReleaseWithheld.
void NativeAdPlugin::WithholdAnswers(bool withhold) { S().withhold = withhold; }

int NativeAdPlugin::ReleaseWithheld() {
  // Empties the list before delivering. Deliver is used and not Send, so released answers are not
  // withheld or doubled again.
  auto kept = std::move(S().withheld);
  S().withheld.clear();
  for (auto& m : kept) Deliver(m);
  return static_cast<int>(kept.size());
}

void NativeAdPlugin::SetDuplicateAnswers(bool duplicate) { S().duplicate = duplicate; }

// Goes round the withhold and duplicate switches and needs no existing placement, so a message can
// be sent to any object name.
void NativeAdPlugin::SendStray(const std::string& objectName, const std::string& method, const std::string& arg) {
  Deliver({objectName, method, arg});
}

// Goes through the managers in name order and clicks the first that shows this placement; if both
// show it, one message is sent. The click goes through Send, so it can be withheld or doubled.
bool NativeAdPlugin::Click(const std::string& placement) {
  for (auto& [manager, byName] : S().instances) {
    auto it = byName.find(placement);
    if (it == byName.end() || !Of(*it->second).shown) continue;
    Send(placement, "OnAdClicked", "");
    return true;
  }
  return false;
}

void NativeAdPlugin::SetFullScreenLayouts(std::vector<std::string> layouts) {
  S().fullScreenLayouts.Set(std::move(layouts));
}

bool NativeAdPlugin::IsShown(const std::string& placement) {
  for (auto& [manager, byName] : S().instances)
    if (auto it = byName.find(placement); it != byName.end() && Of(*it->second).shown) return true;
  return false;
}

void NativeAdPlugin::Install() {
  for (const char* name : {HollinManagerClass, TavManagerClass}) {
    std::string manager = name;
    JavaClassDef def;
    def.statics["getInstance"] = [manager](const JavaArgs&) {
      // Asked at every getInstance, before the stored manager is used, so a profile switched to
      // failing also affects a manager that already exists.
      if (SetupFailsFromProfile())
        throw AndroidJavaException("java.lang.IllegalStateException: " + manager + " could not start its ad service");
      auto& slot = S().managers[manager];
      if (!slot) slot = MakeManager(manager);
      return JavaValue(slot);
    };
    // No constructor is set, so the game gets a manager through getInstance, and New on this class
    // throws.
    JavaVm::DefineClass(manager, std::move(def));
  }
}

}  // namespace platform
