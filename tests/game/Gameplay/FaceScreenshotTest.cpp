#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "SalonFixture.h"
#include "game/Screenshots.h"
#include "engine/render/Texture.h"
#include "engine/ui/UI.h"

using namespace engine;

// The characters' faces drawn headless and saved as pictures: the six side by side, and one in
// the middle of an expression. The pupils show through the eye openings, centred in the sockets.

namespace {

class FaceScreenshot : public SalonFixture {
 protected:
  std::shared_ptr<Texture> Save(const std::string& name) { return SaveScreenshot(world, name); }
  // The pupils' dark centres lie 104 px either side of the point between the eyes (times the
  // scale the character is drawn at); the point itself is skin.
  static void ExpectPupilsInTheirSockets(const Texture& frame, Vector2 eyes, float scale) {
    auto dark = [&](float dx) {
      Color c = frame.GetPixel(static_cast<int>(eyes.x + dx * scale), static_cast<int>(eyes.y));
      return c.r + c.g + c.b < 0.6f;
    };
    EXPECT_TRUE(dark(-104)) << "left pupil";
    EXPECT_TRUE(dark(104)) << "right pupil";
    EXPECT_FALSE(dark(0)) << "between the eyes";
  }
};

TEST_F(FaceScreenshot, TheSixCharactersSideBySide) {
  constexpr float kScale = 0.5f;
  GameObject* content = nullptr;
  world.StartWithScene("Faces", [&] {
    content = ScreenParts::CreateScreenRoot();
    GameObject* back = ui::CreateUIObject("Back", content->transform());
    ScreenParts::Stretch(back);
    back->AddComponent<Image>()->color = Color(1.f, 0.965f, 0.918f, 1.f);
  });
  Vector2 eyes[6];
  GamePlayManager* managers[6] = {};
  for (int n = 1; n <= 6; ++n) {
    Preferences::SetInt("character index", n);
    GameObject* cell = ui::CreateUIObject(fmt::format("Character{}", n), content->transform());
    const Vector2 at{-360.f + 360.f * ((n - 1) % 3), (n <= 3) ? 500.f : -300.f};
    ScreenParts::Rect(cell)->SetAnchoredPosition(at);
    cell->transform()->SetLocalScale({kScale, kScale, 1});
    managers[n - 1] = SalonParts::AddCharacter(cell, {0, 0});
    eyes[n - 1] = Vector2(540, 960) + at;
  }
  world.Step();
  for (GamePlayManager* m : managers) {  // each stands in its cell: no walk-in
    Lerpix::Stop(m->character);
    m->CancelInvoke();
    m->character->transform()->SetLocalEulerAngles({0, 0, 0});
    ScreenParts::Rect(m->character)->SetAnchoredPosition({0, 0});
  }
  world.Step(7);
  auto frame = Save("faces.png");
  ASSERT_TRUE(frame);
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    ExpectPupilsInTheirSockets(*frame, eyes[n - 1], kScale);
  }
}

TEST_F(FaceScreenshot, OneCharacterMidExpression) {
  StartSalon(1);
  ScreenParts::AddBackground(manager->screen->gameObject(), "UI/Backgrounds/Salon");
  face->SetTrigger("Surprised");
  world.StepSeconds(0.3);  // eyes wide, eyebrows raised
  ASSERT_EQ(FaceFrame(), "character01_surprised_02.png");
  auto frame = Save("face-surprised.png");
  ASSERT_TRUE(frame);
  ExpectPupilsInTheirSockets(*frame, kEyes, 1);
}

}  // namespace
