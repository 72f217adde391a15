// Buttons, toggles and their groups, sliders.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {
using uitest::MakeCanvas;
using uitest::MakeImage;

// Points at the running test's list, set in SetUp and cleared in TearDown. Listener is created by
// type through AddComponent and gets no constructor argument, so it reaches the list this way; it
// must be set before OnPlay runs.
std::vector<std::string>* gCalls = nullptr;

class Listener : public Behaviour {
  ENGINE_COMPONENT(Listener, Behaviour)
 public:
  // Ties the text "OnPlay" to the method, which is how the persistent call in the button test
  // finds it by name.
  static void DeclareMessages(MessageMap<Listener>& m) { m.Add("OnPlay", &Listener::OnPlay); }
  void OnPlay(const Value& v) { gCalls->push_back(name() + ".OnPlay(" + (v.IsNone() ? "" : v.AsString()) + ")"); }
};

// Members are destroyed in reverse order, so the world, whose handlers write to calls, goes before
// the list does.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCalls = &calls;
    world.StartWithScene("Main", [&] { canvas = MakeCanvas("Canvas"); });
  }
  void TearDown() override { gCalls = nullptr; }
  std::vector<std::string> calls;
  TestWorld world;
  Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, ButtonRunsSceneListenersFirstWithTheirArgumentAndOnlyWhileInteractable) {
  Button* b = MakeImage("Play", canvas->transform(), {0, 0}, {200, 100})->gameObject()->AddComponent<Button>();
  Listener* target = GameObject::Create("Screen")->AddComponent<Listener>();
  // Added first yet expected last: calls bound as scene data run ahead of listeners added by code.
  b->onClick.AddListener([&] { calls.push_back("runtime 1"); });
  b->onClick.AddPersistentCall(target, "OnPlay", Value("salon"));
  b->onClick.AddPersistentListener([&] {
    calls.push_back("scene fn");
    // Added during the click: runs from the next click on.
    b->onClick.AddListener([&] { calls.push_back("late"); });
  });
  // An image placed at (0, 0) on the canvas is centred on this screen point.
  world.Tap({540, 960});
  EXPECT_EQ(calls, (std::vector<std::string>{"Screen.OnPlay(salon)", "scene fn", "runtime 1"}));
  b->interactable = false;
  calls.clear();
  world.Tap({540, 960});
  EXPECT_TRUE(calls.empty());
  // A copy keeps what the scene data bound, not what code added.
  b->interactable = true;
  // The copied "scene fn" still refers to b, so invoking the copy adds another "late" to the
  // original button and not to the copy.
  Button* copy = Instantiate(b, canvas->transform());
  copy->onClick.RemoveAllListeners();
  copy->onClick.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"Screen.OnPlay(salon)", "scene fn"}));
}

class ToggleGroupTest : public ControlsTest {
 protected:
  // Makes toggles A, B and C side by side with A on. The listeners are added after the starting
  // state is set, so calls is still empty when a test begins.
  void Build(bool allowSwitchOff) {
    group = GameObject::Create("Group", canvas->transform())->AddComponent<ToggleGroup>();
    group->allowSwitchOff = allowSwitchOff;
    for (int i = 0; i < 3; ++i) {
      Toggle* t = MakeImage(std::string(1, static_cast<char>('A' + i)), canvas->transform(),
                            {static_cast<float>(i * 200 - 200), 0}, {150, 150})
                      ->gameObject()
                      ->AddComponent<Toggle>();
      t->group = group;
      t->SetIsOnWithoutNotify(i == 0);
      t->onValueChanged.AddListener([this, t](bool on) { calls.push_back(t->name() + (on ? " on" : " off")); });
      toggles.push_back(t);
    }
  }
  // Screen position of toggle i: B, at offset 0, is 340 + 200 = 540, and its neighbours lie 200 to
  // either side.
  Vector2 Point(int i) const { return {340.f + 200.f * static_cast<float>(i), 960}; }
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
};

TEST_F(ToggleGroupTest, ClickSwitchesTheOthersOffFirstAndRaisesOncePerChange) {
  Build(false);
  world.Tap(Point(1));
  EXPECT_EQ(calls, (std::vector<std::string>{"A off", "B on"}));
  calls.clear();
  world.Tap(Point(1));
  EXPECT_TRUE(toggles[1]->isOn()) << "the only toggle on stays on without allowSwitchOff";
  EXPECT_TRUE(calls.empty()) << "no change, no event";
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"B off", "C on"})) << "by code as by a click";
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
}

TEST_F(ToggleGroupTest, AHandlerSwitchingTheWholeGroupOffReEntrantlyRunsEachChangeOnce) {
  Build(false);
  // Turning B on makes A's handler switch every toggle off, B included, from inside the change.
  toggles[0]->onValueChanged.AddListener([&](bool on) {
    // Runs after the listener from Build has logged "A off". It switches B off while B's own
    // change is still under way, so "B on" is never announced.
    if (!on) group->SetAllTogglesOff();
  });
  world.Tap(Point(1));
  EXPECT_EQ(calls, (std::vector<std::string>{"A off", "B off"}))
      << "B was switched off by the handler before its own change was announced";
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_FALSE(group->allowSwitchOff) << "restored after the nested switch-off";
  calls.clear();
  toggles[2]->SetIsOn(true);
  // Switches off even the last toggle although allowSwitchOff is false; that setting holds back
  // clicks, not this call.
  group->SetAllTogglesOff();
  EXPECT_EQ(calls, (std::vector<std::string>{"C on", "C off"}));
}

TEST_F(ToggleGroupTest, NothingIsRaisedAtCreationOrActivation) {
  Build(true);
  toggles[1]->gameObject()->SetActive(false);
  // While inactive, B can be on together with A. Only its return to the group settles that, in
  // favour of the newcomer.
  toggles[1]->SetIsOnWithoutNotify(true);
  toggles[1]->gameObject()->SetActive(true);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]})) << "joining switched A off silently";
  world.Tap(Point(1));
  EXPECT_EQ(calls, (std::vector<std::string>{"B off"})) << "allowSwitchOff lets the last one go off";
}

TEST_F(ControlsTest, SliderFollowsThePointerFromThePressWithoutAThreshold) {
  GameObject* go = MakeImage("Volume", canvas->transform(), {0, 0}, {400, 40})->gameObject();
  auto* slider = go->AddComponent<Slider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  // The slider spans 340 to 740, so this is (440 - 340) / 400 = 0.25 of 10, or 2.5, which becomes
  // the whole number 2.
  world.Press({440, 960});  // a quarter along
  world.Step();
  // This point stands for 2.625, nearest to 3, yet no 3 is expected: the move starts the drag
  // without setting a value. The next one, at the right end, gives 10.
  world.Move({445, 960});
  world.Step();  // begins the drag
  world.Move({740, 960});
  world.Step();
  world.Release({740, 960});
  world.Step();
  EXPECT_EQ(values, (std::vector<float>{2, 10}));
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(slider->value(), 10) << "clamped, unchanged, not raised";
  EXPECT_EQ(values.size(), 2u);
}

}  // namespace
}  // namespace engine
