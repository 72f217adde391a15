#pragma once
// A salon scene as the game builds its character (controller, parts, face and pupils) over the
// build's own art, with the build's sound player; the frame step is 1/64 s.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Prefabs/ManagerTemplates.h"
#include "Scenes/SalonParts.h"
#include "Scenes/ScreenParts.h"
#include "Scripts/Gameplay/Face.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Templates.h"
#include "engine/device/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/GameWorld.h"

class SalonFixture : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStep = 15'625'000;  // 1/64 s
  // Where the character's eyes are, in screen pixels (the content's centre is 540, 960).
  static inline const engine::Vector2 kEyes{540, 1250};

  engine::TestWorld world{GameWorldOptions(engine::TestWorld::Options{.stepNs = kStep})};
  GamePlayManager* manager = nullptr;
  Face* face = nullptr;

  // The salon with character n (the stored choice), after its first frame.
  void StartSalon(int n = 1) {
    engine::Preferences::SetInt("character index", n);
    ManagerTemplates::Register();
    world.StartWithScene("Salon", [this] {
      engine::Instantiate(engine::Templates::Get("Prefabs/OneShotSound"));
      engine::GameObject* content = ScreenParts::CreateScreenRoot();
      manager = SalonParts::AddCharacter(content, {kEyes.x - 540, kEyes.y - 960});
    });
    world.Step();
    ASSERT_NE(manager, nullptr);
    // The character stands at its place: no walk-in, no idle sway, no relaxed face on its way in.
    Lerpix::Stop(manager->character);
    manager->CancelInvoke();
    manager->character->transform()->SetLocalEulerAngles({0, 0, 0});
    dynamic_cast<engine::RectTransform*>(manager->character->transform())
        ->SetAnchoredPosition({kEyes.x - 540, kEyes.y - 960});
    face = manager->face.get();
    ASSERT_NE(face, nullptr);
  }

  static std::string SpriteName(const engine::Image* image) {
    return image && image->sprite ? image->sprite->name : "";
  }
  std::string FaceFrame() const { return SpriteName(face->face.get()); }
  std::string EyebrowFrame() const { return SpriteName(face->eyebrows.get()); }
  bool EyesShown() const {
    bool whites = face->headBack_white->enabled(), pupils = face->pupils->enabled();
    EXPECT_EQ(whites, pupils) << "the whites and the pupils show together";
    return whites && pupils;
  }
  // The screen point of an image's pivot: where its sprite's pivot is drawn.
  static engine::Vector2 PivotOnScreen(const engine::Image* image) {
    auto* rt = dynamic_cast<engine::RectTransform*>(image->transform());
    auto c = rt->GetWorldCorners();
    engine::Vector2 pivot = rt->pivot();
    return {c[0].x + (c[2].x - c[0].x) * pivot.x, c[0].y + (c[2].y - c[0].y) * pivot.y};
  }
};
