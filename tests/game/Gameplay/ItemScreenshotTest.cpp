// The character made up and dressed through the items, drawn headless and saved beside the test
// outputs: the colours sit on the lips, cheeks, lids and lashes, the garments on the body.
#include <gtest/gtest.h>

#include <cmath>

#include "ItemFixture.h"
#include "game/Screenshots.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

class ItemScreenshot : public ItemFixture {
 protected:
  void Paint(ThumbnailItem* thumb, const char* zone, const char* kind, int strokes) {
    Begin(thumb, Over(zone, kind));
    // The strokes sway across the zone's centre, as i % 5 - 2 runs -2, -1, 0, 1, 2. No frame
    // passes between them, so they rely on the contact step that Begin has already run.
    for (int i = 0; i < strokes; ++i) Drag(Over(zone, kind) + Vector2(float(i % 5) - 2, 0), false);
    Release();
  }
  void Wear(ThumbnailItem* thumb, Vector2 at) {
    Begin(thumb, at);
    Release();
  }
};

TEST_F(ItemScreenshot, AMadeUpAndDressedCharacter) {
  // The indexes into thumbs below follow this order.
  StartSalon({{"1", "Lipstick"},
              {"3", "BlushBrush"},
              {"2", "EyeShadeBrush"},
              {"1", "Mascara"},
              {"2", "HairColor"},
              {"top_03", "DressTop"},
              {"hat_1", "Hat"},
              {"neckless_01", "Neckless"},
              {"earings_02", "Earings"},
              {"2", "Waist"},
              {"1", "EyeColor"}});
  ScreenParts::AddBackground(salon->screen->gameObject(), "UI/Backgrounds/Salon");
  salon->face->FreezeAndSmile();
  world.Step();
  auto bare = SaveScreenshot(world, "items-bare.png");
  ASSERT_TRUE(bare);
  // The centre of the Lips zone, 102 below the eyes: (540, 1148). It is read before any stroke, as
  // the baseline for the last check.
  const Color lipsBefore = bare->GetPixel(int(kEyes.x), int(kEyes.y - 102));

  Paint(thumbs[0], "Lips", "Lipstick", 70);
  Paint(thumbs[1], "Cheek_L", "BlushBrush", 50);
  Paint(thumbs[1], "Cheek_R", "BlushBrush", 50);
  Paint(thumbs[2], "EyeShadow_L", "EyeShadeBrush", 50);
  Paint(thumbs[2], "EyeShadow_R", "EyeShadeBrush", 50);
  // A bare lash needs 143 steps of 0.007 to reach full colour, so 150 strokes end at 1.
  Paint(thumbs[3], "Eyelashes_L", "Mascara", 150);
  Paint(thumbs[3], "Eyelashes_R", "Mascara", 150);
  Wear(thumbs[4], Over("Hair", "HairColor"));
  Wear(thumbs[5], Over("DressTop", "DressTop"));
  // The zone table has no entry for the hat, so Over would fail here; the point is given from the
  // eyes instead, (540, 1580).
  Wear(thumbs[6], kEyes + Vector2(0, 330));
  Wear(thumbs[7], Over("Neckless", "Neckless"));
  Wear(thumbs[8], Over("Earings", "Earings"));
  Wear(thumbs[9], Over("Waist", "Waist"));
  Wear(thumbs[10], Over("Eyes", "EyeColor"));
  world.StepSeconds(0.5);
  auto frame = SaveScreenshot(world, "items-dressed.png");
  ASSERT_TRUE(frame);
  const Color lips = frame->GetPixel(int(kEyes.x), int(kEyes.y - 102));
  // The differences of the three channels are added up, so 0.05, 0.04 and 0.02 together pass.
  EXPECT_GT(std::abs(lips.r - lipsBefore.r) + std::abs(lips.g - lipsBefore.g) + std::abs(lips.b - lipsBefore.b), 0.1f)
      << "the lips show the lipstick";
}

}  // namespace
