#include "Scripts/Gameplay/HairCharacterData.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Prefabs/HairTemplates.h"
#include "Scripts/Gameplay/Hair.h"
#include "engine/core/Objects.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/GameWorld.h"

using namespace engine;

// The six characters' layout files as the salon reads them: each reads, names sprites and
// states that exist, and lays a hairstyle around its character's head that leaves the eyes clear.

namespace {

class HairCharacterDataTest : public ::testing::Test {
 protected:
  TestWorld world{GameWorldOptions()};

  static const char* StateName(int style) { return style == 2 ? "SmallCurl" : style == 3 ? "BigCurl" : "Straight"; }
  static float Width(int style) { return style == 2 ? 64.f : style == 3 ? 80.f : 56.f; }
  // Distance from a point to the segment a-b.
  static float Distance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::distance(p, a + ab * t);
  }
};

TEST_F(HairCharacterDataTest, TheTemplateIsAsTallAsTheLayoutsSay) {
  HairTemplates::Register();
  GameObject* strand = Templates::Get(HairTemplates::kStrandPath);
  ASSERT_NE(strand, nullptr);
  auto* hair = strand->GetComponent<Hair>();
  ASSERT_NE(hair, nullptr);
  EXPECT_EQ(hair->rectTransform()->rect().height, HairTemplates::kStrandHeight);
  // The falling piece of a cut keeps the second child only: it must be the hair itself.
  EXPECT_EQ(hair->hairImage->transform(), strand->transform()->GetChild(1));
  // Hair and highlights cover the strand, whatever its length and pivot.
  Hair* copy = Instantiate(hair);
  copy->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 170);
  copy->SetPivot();
  for (const Image* image : {copy->hairImage.get(), copy->highlightsImage.get()}) {
    auto mine = image->rectTransform()->GetWorldCorners(), strands = copy->rectTransform()->GetWorldCorners();
    for (int c = 0; c < 4; ++c) EXPECT_LT(glm::distance(mine[c], strands[c]), 1e-3f) << "corner " << c;
    EXPECT_EQ(image->type, Image::Type::Filled);
    EXPECT_EQ(image->fillMethod, Image::FillMethod::Vertical);
  }
  for (int n = 1; n <= 6; ++n) {
    auto layout = Resources::Load<HairCharacterData>(fmt::format("model/hair_character_{}", n));
    ASSERT_TRUE(layout) << n;
    EXPECT_EQ(layout->templateHeight, HairTemplates::kStrandHeight) << n;
  }
}

TEST_F(HairCharacterDataTest, EveryLayoutReadsAndNamesSpritesThatExist) {
  int shaved = 0, outOfRange = 0;
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    auto layout = Resources::Load<HairCharacterData>(fmt::format("model/hair_character_{}", n));
    ASSERT_TRUE(layout);
    EXPECT_GE(layout->data.size(), 40u);
    EXPECT_LE(layout->data.size(), 200u);
    int fronts = 0;
    for (size_t i = 0; i < layout->data.size(); ++i) {
      const HairCharacter& r = layout->data[i];
      SCOPED_TRACE(i);
      fronts += r.isFront;
      EXPECT_GE(r.style, 1);
      EXPECT_LE(r.style, 3);
      EXPECT_GE(r.colorIndex, 0);
      EXPECT_LE(r.colorIndex, 20);
      EXPECT_TRUE(Resources::Exists(fmt::format("HairSprites/hairSprite{}{}", StateName(r.style), r.colorIndex)));
      if (r.state >= 1) {
        ++shaved;
        continue;
      }
      EXPECT_GT(r.length, 0);
      const float height = r.length / 100.f * layout->templateHeight;
      outOfRange += height < Hair::MIN_HAIR_HEIGHT || height > Hair::MAX_HAIR_HEIGHT;
    }
    EXPECT_GT(fronts, 0) << "hair in front of the head";
    EXPECT_LT(fronts, static_cast<int>(layout->data.size())) << "and behind it";
    EXPECT_TRUE(world.Logs().Entries().empty()) << world.Logs().Dump();
  }
  EXPECT_GT(shaved, 0) << "a layout with shaved places";
  EXPECT_GT(outOfRange, 0) << "a layout with a length past the tools' range";
}

// Roots around the head (not floating off it), and no front strand over an eye.
TEST_F(HairCharacterDataTest, StrandsGrowFromTheHeadAndLeaveTheEyesClear) {
  const Vector2 eyes[] = {{-104, 0}, {104, 0}};
  constexpr float kEyeRadius = 45;
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    auto layout = Resources::Load<HairCharacterData>(fmt::format("model/hair_character_{}", n));
    ASSERT_TRUE(layout);
    for (size_t i = 0; i < layout->data.size(); ++i) {
      const HairCharacter& r = layout->data[i];
      SCOPED_TRACE(i);
      const float height = r.state >= 1 ? 0.f : r.length / 100.f * layout->templateHeight;
      const float pivot = Hair::MAX_Y_PIVOT - (height - Hair::MIN_HAIR_HEIGHT) *
                                                  (Hair::MAX_Y_PIVOT - Hair::MIN_Y_PIVOT) /
                                                  (Hair::MAX_HAIR_HEIGHT - Hair::MIN_HAIR_HEIGHT);
      const float a = glm::radians(r.rotation);  // clockwise from up
      const Vector2 up{std::sin(a), std::cos(a)};
      const Vector2 root = r.Position() - up * (pivot * height), tip = root + up * height;
      // The skulls lie within about 280 of the point between the eyes sideways, 350 above it.
      EXPECT_LT(std::fabs(root.x), 300) << root.x << "," << root.y;
      EXPECT_LT(root.y, 380);
      EXPECT_GT(root.y, -150);
      if (!r.isFront || height == 0) continue;
      for (Vector2 eye : eyes)
        EXPECT_GT(Distance(eye, root, tip), kEyeRadius + Width(r.style) / 2) << "over the eye at " << eye.x;
    }
  }
}

}  // namespace
