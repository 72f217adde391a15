#pragma once
// A stand-in world on a 1/64 s step with the local date fixed, one empty scene, and helpers to
// make the analytics facade, switch the network and read what the analytics client received.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DromelSDK/FirebaseManager.h"
#include "SentEvents.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "platform/firebase/FirebaseScript.h"
#include "platform/testing/StandInWorld.h"
#include "game/GameWorld.h"

class FirebaseManagerFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kStepNs = 15'625'000;  // 1/64 s
  static constexpr engine::LocalDateTime kFirstDay{2025, 3, 10, 9, 30, 0};

  void SetUp() override { engine::WallClock::SetStart(kFirstDay); }

  // The device's network as the game (reachability) and the service family see it.
  static void SetOnline(bool online) {
    engine::Application::SetInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                        : engine::NetworkReachability::NotReachable);
    platform::firebase::FirebaseScript::SetOnline(online);
  }

  // Starts an empty scene and makes the facade; its first frame has not run yet.
  FirebaseManager* Make() {
    world.StartWithScene("Main", [] {});
    return FirebaseManager::Instance();
  }

  // Everything received except the scene-change events.
  static std::vector<std::string> SentWithoutScenes() {
    std::vector<std::string> out;
    for (const auto& line : SentEventLines())
      if (line.rfind("select_content", 0) != 0) out.push_back(line);
    return out;
  }

  platform::StandInWorld world{GameWorldOptions({.stepNs = kStepNs})};
};
