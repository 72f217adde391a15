#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "HairFixture.h"
#include "game/Screenshots.h"
#include "Scenes/ScreenParts.h"
#include "engine/render/Texture.h"
#include "engine/ui/UI.h"

using namespace engine;

// Each character's layout file laid out once on the character and drawn headless, saved as a
// picture beside the test outputs. The hair covers the crown and leaves the eyes and the mouth
// as the bald character shows them.

namespace {

class HairScreenshot : public HairFixture, public ::testing::WithParamInterface<int> {
 protected:
  std::shared_ptr<Texture> Frame(const std::string& name) {
    world.Step();
    auto frame = SaveScreenshot(world, name);
    if (!frame) return nullptr;
    // A copy: the next frame may be drawn into the same pixels.
    auto copy = std::make_shared<Texture>(frame->width(), frame->height());
    copy->SetPixels32(frame->GetPixels32());
    return copy;
  }
  static bool Same(const Texture& a, const Texture& b, Vector2 at) {
    Color x = a.GetPixel(int(at.x), int(at.y)), y = b.GetPixel(int(at.x), int(at.y));
    return std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b) < 0.05f;
  }
};

TEST_P(HairScreenshot, TheLayoutSitsOnItsCharacter) {
  const int n = GetParam();
  StartHairSalon(n);
  ScreenParts::AddBackground(manager->screen->gameObject(), "UI/Backgrounds/Salon");
  face->FreezeAndSmile();                        // no blink between the two pictures
  manager->hat->gameObject()->SetActive(false);  // character 3's hat would hide the crown in both
  auto bald = Frame(fmt::format("hair-character-{:02d}-bald.png", n));
  ASSERT_TRUE(bald);

  auto strands = LayOutFile(n);
  ASSERT_FALSE(strands.empty());
  world.StepSeconds(1.0);  // the curl setters' wiggle has run out
  auto frame = Frame(fmt::format("hair-character-{:02d}.png", n));
  ASSERT_TRUE(frame);

  EXPECT_FALSE(Same(*bald, *frame, kEyes + Vector2(0, 290))) << "the crown is covered";
  for (Vector2 clear : {Vector2(-104, 0), Vector2(104, 0), Vector2(0, 0), Vector2(0, -110)})
    EXPECT_TRUE(Same(*bald, *frame, kEyes + clear)) << "hair over the face at " << clear.x << "," << clear.y;
}

INSTANTIATE_TEST_SUITE_P(EachCharacter, HairScreenshot, ::testing::Range(1, 7));

}  // namespace
