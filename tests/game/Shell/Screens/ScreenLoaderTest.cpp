#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Scenes/ScreenParts.h"
#include "Scripts/Shell/Screens/GraphicIgnoreRaycast.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "Scripts/Shell/Screens/TallScreenPositioner.h"
#include "Scripts/Shell/Screens/TallScreenScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/device/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/GameWorld.h"

using namespace engine;

namespace {

// Screens of a small build list: each a root "Canvas" (sorting order 10 + index) whose content
// holds one marker named after the screen. The loader lives in the persistent scene.
struct Flow {
  explicit Flow(int screens = 4, bool withCanvas = true) {
    std::vector<SceneBuildEntry> list;
    for (int i = 0; i < screens; ++i) {
      // fmt rather than "S" + std::to_string(i): g++ 12 at -O2 reports a false -Wrestrict inside
      // the standard library's operator+ for that.
      list.push_back({fmt::format("S{}", i), [i, withCanvas] {
                        if (!withCanvas) return;
                        GameObject* content = ScreenParts::CreateScreenRoot(10 + i);
                        ui::CreateUIObject(fmt::format("marker{}", i), content->transform());
                      }});
    }
    world.SetBuildList(list);
    world.LoadFirstScene();
    world.Step();
    auto* go = GameObject::Create("ScreenLoader");
    loader = go->AddComponent<ScreenLoader>();
  }
  void Jump(int index) {
    SceneManager::LoadScene(index);
    world.Step();
    loader->currentCanvas = nullptr;
  }
  GameObject* Content(const std::string& marker) {
    GameObject* m = world.Find("Canvas/Content/" + marker);
    return m ? m->transform()->parent()->gameObject() : nullptr;
  }
  TestWorld world{GameWorldOptions()};
  ScreenLoader* loader = nullptr;
};

}  // namespace

TEST(ScreenLoader, ForwardSlideBringsTheNewScreenInFromTheRightAndRequestsDuringItAreIgnored) {
  Flow f;
  f.Jump(1);
  GameObject* oldContent = f.Content("marker1");
  ASSERT_NE(oldContent, nullptr);
  float oldX = oldContent->transform()->position().x;
  f.loader->MoveToScene(2, 0.5f, ScreenTransition::Slide);
  EXPECT_TRUE(f.loader->isLoadingScreen);
  EXPECT_EQ(Preferences::GetInt("app launch"), 1);
  f.loader->MoveToScene(3, 0.5f, ScreenTransition::Slide);  // ignored, not counted
  EXPECT_EQ(Preferences::GetInt("app launch"), 1);
  f.world.Step(2);  // the load activates; the new content starts one screen width to the right
  GameObject* newContent = f.Content("marker2");
  ASSERT_NE(newContent, nullptr);
  EXPECT_NEAR(newContent->transform()->position().x - oldContent->transform()->position().x, 1080, 1);
  f.world.StepSeconds(0.6);
  EXPECT_FALSE(f.loader->isLoadingScreen);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "S2");
  // Ended where the old one stood (the default ease stops a thousandth short of its end).
  EXPECT_NEAR(newContent->transform()->position().x, oldX, 2);
  EXPECT_EQ(f.Content("marker1"), nullptr);              // old screen gone
  EXPECT_EQ(f.loader->currentCanvas->sortingOrder, 11);  // the old screen's order
}

TEST(ScreenLoader, TheOldScreensPicturesGoAfterItsSlideAndComeBackIdentical) {
  // Screen 1 shows the select screen's background; screen 2 shows the home screen's.
  const std::string backgrounds[] = {"", "UI/Backgrounds/Select", "UI/Backgrounds/Home"};
  TestWorld world{GameWorldOptions()};
  world.SetBuildList({{"S0", [] {}},
                      {"S1", [&] { ScreenParts::AddBackground(ScreenParts::CreateScreenRoot(11), backgrounds[1]); }},
                      {"S2", [&] { ScreenParts::AddBackground(ScreenParts::CreateScreenRoot(12), backgrounds[2]); }}});
  world.LoadFirstScene();
  world.Step();
  auto* loader = GameObject::Create("ScreenLoader")->AddComponent<ScreenLoader>();
  SceneManager::LoadScene(1);
  world.Step();
  auto picture = [&] { return world.Find("Canvas/Content/Background")->GetComponent<Image>()->sprite->texture(); };
  std::weak_ptr<Texture> first = picture();
  const std::vector<Color32> firstPixels = first.lock()->GetPixels32();

  loader->MoveToScene(2, 0.5f, ScreenTransition::Slide);
  world.Step(2);
  EXPECT_FALSE(first.expired()) << "on show while it slides out";
  world.StepSeconds(0.6);
  ASSERT_FALSE(loader->isLoadingScreen);
  EXPECT_TRUE(first.expired()) << "let go once the old screen is destroyed";

  loader->MoveToScene(1, 0.5f, ScreenTransition::Slide);
  world.StepSeconds(0.7);
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "S1");
  EXPECT_EQ(picture()->GetPixels32(), firstPixels) << "read again, the same picture";
}

TEST(ScreenLoader, BackwardSlideIsMirrored) {
  Flow f;
  f.Jump(2);
  f.loader->MoveToScene(1, 0.5f, ScreenTransition::Slide);
  f.world.Step(2);
  GameObject* newContent = f.Content("marker1");
  GameObject* oldContent = f.Content("marker2");
  ASSERT_TRUE(newContent && oldContent);
  EXPECT_NEAR(newContent->transform()->position().x - oldContent->transform()->position().x, -1080, 1);
}

TEST(ScreenLoader, PlainSwapCarriesTheObjectWithItsPoseToTheHandler) {
  Flow f;
  f.Jump(2);
  GameObject* character = ui::CreateUIObject("Character", f.Content("marker2")->transform());
  character->transform()->SetPosition({300, 700, 0});
  character->transform()->SetLocalScale({0.8f, 0.8f, 1});
  Ref<GameObject> carried(character);
  GameObject* received = nullptr;
  ScreenLoader::OnEndLoadingScreenCallback.Add([&](GameObject* g) { received = g; });
  f.loader->MoveToScene(3, 0, ScreenTransition::None, character);
  f.world.Step(3);
  ASSERT_TRUE(carried);
  EXPECT_EQ(received, carried.get());
  EXPECT_EQ(carried->transform()->parent()->gameObject(), f.Content("marker3"));
  EXPECT_NEAR(carried->transform()->position().x, 300, 1e-3);
  EXPECT_NEAR(carried->transform()->position().y, 700, 1e-3);
  EXPECT_FLOAT_EQ(carried->transform()->localScale().x, 0.8f);
  EXPECT_EQ(f.loader->objectToMove.get(), nullptr);          // forgotten once handed over
  EXPECT_EQ(f.loader->currentCanvas->sortingOrder, 13 - 1);  // one below its scene value
  EXPECT_EQ(Preferences::GetInt("finish game"), 0);
}

// A slide carries no object of its own: the one it is handed goes with the old screen. An object
// a plain swap carried and no handler took is still remembered, and the next move, a slide too,
// takes it along into the new screen where the slide left it.
TEST(ScreenLoader, ASlideIgnoresTheObjectItIsHandedButTakesAlongTheOneStillRemembered) {
  Flow f;
  f.Jump(2);
  Ref<GameObject> remembered(ui::CreateUIObject("Thing", f.Content("marker2")->transform()));
  f.loader->MoveToScene(3, 0, ScreenTransition::None, remembered.get());
  f.world.Step(3);
  ASSERT_TRUE(remembered);
  EXPECT_EQ(f.loader->objectToMove.get(), remembered.get());
  EXPECT_EQ(remembered->transform()->parent()->gameObject(), f.Content("marker3"));
  const Vector3 before = remembered->transform()->position();

  Ref<GameObject> handed(ui::CreateUIObject("Handed", f.Content("marker3")->transform()));
  f.loader->MoveToScene(1, 0.5f, ScreenTransition::Slide, handed.get());
  EXPECT_EQ(Preferences::GetInt("finish game"), 1);  // left the last index
  f.world.StepSeconds(1);
  EXPECT_FALSE(f.loader->isLoadingScreen);
  EXPECT_FALSE(handed);  // destroyed with the old screen
  ASSERT_TRUE(remembered);
  EXPECT_EQ(remembered->transform()->parent()->gameObject(), f.Content("marker1"));
  // A backward slide moved the old screen, and the object in it, one screen width to the right.
  EXPECT_NEAR(remembered->transform()->position().x, before.x + 1080, 2);
  EXPECT_NEAR(remembered->transform()->position().y, before.y, 1e-3);
  EXPECT_EQ(f.loader->objectToMove.get(), remembered.get());  // still no handler to take it
}

TEST(ScreenLoader, CountersFollowTheIndexLeftAndIndexOneNeverCountsFinish) {
  struct Case {
    int screens, from;
    int appLaunch, finishGame;
  };
  const Case cases[] = {{4, 1, 1, 0}, {4, 3, 0, 1}, {4, 2, 0, 0}, {2, 1, 1, 0}};
  for (auto c : cases) {
    SCOPED_TRACE(c.from);
    Flow f(c.screens);
    f.Jump(c.from);
    f.loader->MoveToScene(0, 0, ScreenTransition::None);
    EXPECT_EQ(Preferences::GetInt("app launch"), c.appLaunch);
    EXPECT_EQ(Preferences::GetInt("finish game"), c.finishGame);
  }
}

TEST(ScreenLoader, NoScreenRootLogsAndStaysIdle) {
  Flow f(3, false);
  f.Jump(1);
  f.loader->MoveToScene(2, 0.5f, ScreenTransition::Slide);
  EXPECT_FALSE(f.loader->isLoadingScreen);
  EXPECT_EQ(Preferences::GetInt("app launch"), 1);
  EXPECT_EQ(f.world.Logs().Count("MoveToScene............."), 1);
  f.world.Step(3);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "S1");
}

TEST(TallScreenFitters, AspectDecidesScaleAndShift) {
  struct Case {
    int w, h;
    float scale, anchoredFactor;
    Vector2 shift;
  };
  const Case cases[] = {
      {960, 1920, 0.84f, 0.94f, {5, 6}},   // exactly 0.5: very tall
      {1200, 1920, 0.94f, 0.94f, {1, 2}},  // exactly 0.625: tall
      {1080, 1920, 0.94f, 0.94f, {1, 2}},  // 0.5625: tall
      {1440, 1920, 1.f, 1.f, {0, 0}},      // wide
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.w);
    TestWorld::Options o = GameWorldOptions();
    o.width = c.w;
    o.height = c.h;
    TestWorld world(o);
    world.StartWithScene("S", [] {});
    GameObject* content = ScreenParts::CreateScreenRoot();
    auto* tmpl = GameObject::CreateTemplate("el");
    tmpl->AddComponent<RectTransform>()->SetAnchoredPosition({100, 200});
    tmpl->AddComponent<TallScreenScaler>();
    auto* pos = tmpl->AddComponent<TallScreenPositioner>();
    pos->positionThin = {1, 2};
    pos->positionVaryThin = {5, 6};
    auto* el = Instantiate(tmpl, content->transform(), false);
    auto* rt = dynamic_cast<RectTransform*>(el->transform());
    EXPECT_NEAR(el->transform()->localScale().x, c.scale, 1e-5);
    EXPECT_NEAR(rt->anchoredPosition().x, 100 * c.anchoredFactor + c.shift.x, 1e-3);
    EXPECT_NEAR(rt->anchoredPosition().y, 200 * c.anchoredFactor + c.shift.y, 1e-3);
  }
}

TEST(GraphicIgnoreRaycast, PointerPassesThroughToTheGraphicBelow) {
  TestWorld world{GameWorldOptions()};
  world.StartWithScene("S", [] {});
  GameObject* content = ScreenParts::CreateScreenRoot();
  GameObject* below = ui::CreateUIObject("below", content->transform());
  dynamic_cast<RectTransform*>(below->transform())->SetSizeDelta({400, 400});
  below->AddComponent<Image>();
  GameObject* above = ui::CreateUIObject("above", content->transform());
  dynamic_cast<RectTransform*>(above->transform())->SetSizeDelta({400, 400});
  above->AddComponent<Image>();
  auto hits = EventSystem::RaycastAll({540, 960});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject, above);
  above->AddComponent<GraphicIgnoreRaycast>();
  hits = EventSystem::RaycastAll({540, 960});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject, below);
}
