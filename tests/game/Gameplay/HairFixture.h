#pragma once
// Strands on the salon's character: copies of the strand template in the character's two hair
// layers, laid out from records, with a "Head" collider over the skull.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Prefabs/HairTemplates.h"
#include "SalonFixture.h"
#include "Scripts/Gameplay/Hair.h"
#include "Scripts/Gameplay/HairCharacter.h"
#include "Scripts/Gameplay/HairCharacterData.h"
#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/core/Objects.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"

class HairFixture : public SalonFixture {
 protected:
  // The head's collider: the skull, from the brow up (screen pixels around the eyes).
  static constexpr float kHeadHalfWidth = 250;
  static constexpr float kHeadBottom = 100, kHeadTop = 330;

  engine::Transform* back = nullptr;
  engine::Transform* front = nullptr;

  // The salon with character n, its head collider, and the strand sprites loaded.
  void StartHairSalon(int n = 1) {
    HairTemplates::Register();
    StartSalon(n);
    back = manager->character->transform()->Find("HairsBack");
    front = manager->character->transform()->Find("HairsFront");
    ASSERT_TRUE(back && front);
    engine::GameObject* head = engine::GameObject::Create("HeadCollider");
    head->tag = "Head";
    head->transform()->SetPosition({kEyes.x, kEyes.y + (kHeadBottom + kHeadTop) / 2, 0});
    head->AddComponent<engine::BoxCollider2D>()->SetSize({2 * kHeadHalfWidth, kHeadTop - kHeadBottom});
  }

  // A copy of the strand template in a layer, as the salon makes one per record.
  Hair* NewStrand(bool isFront) {
    engine::GameObject* copy =
        engine::Instantiate(engine::Templates::Get(HairTemplates::kStrandPath), isFront ? front : back, false);
    auto* hair = copy->GetComponent<Hair>();
    hair->isFront = isFront;
    return hair;
  }

  // A laid-out strand, its sprites loaded by its first frame, the curl setter's wiggle over.
  Hair* LaidOut(const HairCharacter& record) {
    Hair* hair = NewStrand(record.isFront);
    world.Step();
    hair->LayOut(record);
    world.StepUntil([&] { return !Lerpix::HasTween(hair->gameObject()); }, 30);
    return hair;
  }

  // A straight strand standing up at a point of the screen, its sprite loaded, no tween on it.
  Hair* Standing(engine::Vector2 screen, float height, bool isFront = true) {
    Hair* hair = NewStrand(isFront);
    world.Step();
    hair->transform()->SetPosition({screen.x, screen.y, 0});
    hair->rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    hair->SetPivot();
    hair->transform()->SetLocalScale({1, 1, 1});
    return hair;
  }

  // The screen point at a point of the strand's local space.
  static engine::Vector2 OnScreen(const Hair* hair, engine::Vector2 local) {
    engine::Vector3 p = hair->transform()->TransformPoint({local.x, local.y, 0});
    return {p.x, p.y};
  }

  static std::string SpriteOf(const engine::Image* image) { return image && image->sprite ? image->sprite->name : ""; }

  // The strands of a layout file, laid out in record order in their layers, as the salon does.
  std::vector<Hair*> LayOutFile(int n) {
    auto layout = engine::Resources::Load<HairCharacterData>("model/hair_character_" + std::to_string(n));
    std::vector<Hair*> strands;
    if (!layout) return strands;
    for (const HairCharacter& record : layout->data) strands.push_back(NewStrand(record.isFront));
    world.Step();
    for (size_t i = 0; i < strands.size(); ++i) strands[i]->LayOut(layout->data[i]);
    return strands;
  }
};
