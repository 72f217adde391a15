#pragma once
// A stand-in world on a 1080 x 1920 screen (canvas units are pixels) with one overlay canvas, the
// ad unit ids the plugin answers, and helpers to read what crossed the bridge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/GameWorld.h"
#include "platform/DeviceProfile.h"
#include "platform/android/AndroidScript.h"
#include "platform/testing/StandInWorld.h"

class NativeAdScene : public ::testing::Test {
 protected:
  // "good" fills through Liftoff, "bad-1" and "bad-2" fail; every answer comes 0.5 s after the call.
  static nlohmann::json Profile() {
    return nlohmann::json::parse(R"({"ads": {"defaultLatencySeconds": 0.5, "units": {
      "good": {"adapter": "Liftoff", "valueMicros": 1500000, "precision": 1, "currencyCode": "EUR"},
      "good-2": {"adapter": "Pangle"},
      "bad-1": {"fill": false}, "bad-2": {"fill": false}}}})");
  }
  void SetUp() override { platform::DeviceProfile::Set(Profile()); }
  // The objects go while the fixtures' records they report into are still there.
  void TearDown() override { world.Quit(); }

  // A root overlay canvas over the screen.
  static engine::Canvas* AddCanvas(const std::string& name = "AdCanvas") {
    engine::GameObject* go = engine::ui::CreateUIObject(name);
    return go->AddComponent<engine::Canvas>();
  }
  // A rectangle of the canvas by its bottom-left corner and size, in pixels from the bottom-left.
  static engine::GameObject* AddPlaceholder(engine::Canvas* canvas, const std::string& name, engine::Vector2 bottomLeft,
                                            engine::Vector2 size) {
    engine::GameObject* go = engine::ui::CreateUIObject(name, canvas->transform());
    Place(go, bottomLeft, size);
    return go;
  }
  static void Place(engine::GameObject* go, engine::Vector2 bottomLeft, engine::Vector2 size) {
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(bottomLeft);
  }

  // The bridge calls whose method is `method`, each as its argument list: "\"good\", 1, ...".
  static std::vector<std::string> CallsOf(const std::string& method) {
    std::vector<std::string> out;
    for (const auto& c : platform::AndroidScript::Calls()) {
      if (c.method != method) continue;
      std::string args;
      for (size_t i = 0; i < c.args.size(); ++i) args += (i ? ", " : "") + c.args[i];
      out.push_back(args);
    }
    return out;
  }
  // The unit ids of the loadAd calls, in order.
  static std::vector<std::string> LoadedIds() {
    std::vector<std::string> ids;
    for (const auto& c : platform::AndroidScript::Calls())
      if (c.method == "loadAd" && !c.args.empty()) ids.push_back(c.args[0].substr(1, c.args[0].size() - 2));
    return ids;
  }

  // Enough frames for the plugin to answer a chain of up to three calls.
  void Settle() { world.StepSeconds(2); }

  platform::StandInWorld world{GameWorldOptions()};
};
