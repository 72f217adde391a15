#pragma once
// A scene with the managers the pop-up layer needs, made from the build's own templates: texts,
// the sound player and the window manager with its toast, gate and exit dialog.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Prefabs/ManagerTemplates.h"
#include "Scripts/Shell/Text/LocalizationManager.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "Scripts/Shell/Windows/ParentalControl.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/testing/StandInWorld.h"
#include "game/GameWorld.h"

class WindowsFixture : public ::testing::Test {
 protected:
  platform::StandInWorld world{GameWorldOptions()};
  WindowManager* manager = nullptr;

  void SetUp() override {
    ManagerTemplates::Register();
    StartManagers();
  }
  // The scene of the managers, and their first frames (the clip table, the texts).
  void StartManagers() {
    world.StartWithScene("Home", [this] { BuildManagers(); });
    world.Step();
    manager = WindowManager::instance.get();
    ASSERT_NE(manager, nullptr);
  }
  virtual void BuildManagers() {
    engine::Instantiate(engine::Templates::Get("Prefabs/LocalizationManager"));
    engine::Instantiate(engine::Templates::Get("Prefabs/OneShotSound"));
    engine::Instantiate(engine::Templates::Get("Prefabs/WindowManager"));
  }

  ParentalControl* Gate() const { return manager->parentalControl.get(); }
  bool GateShown() const {
    auto* gate = Gate();
    bool image = gate->GetComponent<engine::Image>()->enabled();
    bool content = gate->transform()->GetChild(0)->gameObject()->activeSelf();
    EXPECT_EQ(image, content) << "the gate's image and its content go together";
    return image && content;
  }
  bool StepUntilGateShown(int maxFrames = 60) {
    return world.StepUntil([&] { return GateShown(); }, maxFrames);
  }
  // Waits for the question, then taps the right slot or a wrong one.
  void AnswerGate(bool right) {
    ASSERT_TRUE(StepUntilGateShown());
    const auto& buttons = Gate()->answersButtons;
    const int correct = Gate()->correctAnswerIndex;
    const int slot = right ? correct : (correct + 1) % static_cast<int>(buttons.size());
    world.Tap(CenterOf(buttons[static_cast<size_t>(slot)]->gameObject()));
  }

  // Only these clips stay playable, so every voice the mixer starts is one of them.
  static void KeepOnlyClips(const std::set<std::string>& names) {
    auto& table = OneShotSound::instance->oneShotSounds;
    for (auto it = table.begin(); it != table.end();) {
      if (names.count(it->first))
        ++it;
      else
        it = table.erase(it);
    }
    ASSERT_EQ(table.size(), names.size()) << "a clip the test needs is not in the build";
  }
  static int Voices() { return engine::AudioSystem::Mixer().VoiceCount(); }

  engine::GameObject* ChildOfManager(const std::string& name) const {
    for (auto* child : manager->transform()->Children())
      if (child->gameObject()->name == name && !child->gameObject()->IsDestroying()) return child->gameObject();
    return nullptr;
  }
  int ChildrenNamed(const std::string& name) const {
    int n = 0;
    for (auto* child : manager->transform()->Children())
      if (child->gameObject()->name == name) ++n;
    return n;
  }

  static engine::Vector2 CenterOf(engine::GameObject* g) {
    auto corners = dynamic_cast<engine::RectTransform*>(g->transform())->GetWorldCorners();
    return engine::Vector2((corners[0] + corners[2]) * 0.5f);
  }
};
