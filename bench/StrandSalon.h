#pragma once
// The salon with its hair as the benchmarks use it: the salon's background and character 3 with
// 200 real strands laid out from the strand template, the character's layout records repeated up
// to 200, the build's strand sprites, headless at 1080x1920, the finger down over the head. More
// of the screen can be built in the same scene after the character.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Prefabs/HairTemplates.h"
#include "Prefabs/ManagerTemplates.h"
#include "Scenes/GameBuild.h"
#include "Scenes/SalonParts.h"
#include "Scenes/ScreenParts.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Gameplay/Hair.h"
#include "Scripts/Gameplay/HairCharacterData.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Templates.h"
#include "engine/device/Preferences.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestWorld.h"

namespace bench {

struct StrandSalon {
  static constexpr int kStrands = 200;
  static constexpr int kCharacter = 3;
  static constexpr engine::Vector2 kEyes{540, 1250};

  std::unique_ptr<engine::TestWorld> world;
  GamePlayManager* manager = nullptr;
  std::vector<Hair*> strands;

  explicit StrandSalon(const std::function<void()>& more = {}) {
    using namespace engine;
    Log::SetTerminalEnabled(false);
    TestWorld::Options options;
    options.app = GameBuild::AppFacts();
    world = std::make_unique<TestWorld>(options);
    ManagerTemplates::Register();
    HairTemplates::Register();
    Preferences::SetInt("character index", kCharacter);
    world->StartWithScene("Salon", [this, &more] {
      GameObject* content = ScreenParts::CreateScreenRoot();
      ScreenParts::AddBackground(content, "UI/Backgrounds/Salon");
      manager = SalonParts::AddCharacter(content, {kEyes.x - 540, kEyes.y - 960});
      if (more) more();
    });
    GameObject* head = GameObject::Create("HeadCollider");
    head->tag = "Head";
    head->transform()->SetPosition({kEyes.x, kEyes.y + 215, 0});
    head->AddComponent<BoxCollider2D>()->SetSize({500, 230});

    // The character's layout, its records repeated up to 200 strands.
    auto layout = Resources::Load<HairCharacterData>("model/hair_character_" + std::to_string(kCharacter));
    Transform* back = manager->character->transform()->Find("HairsBack");
    Transform* front = manager->character->transform()->Find("HairsFront");
    std::vector<HairCharacter> records;
    while (layout && static_cast<int>(records.size()) < kStrands)
      for (const HairCharacter& r : layout->data)
        if (static_cast<int>(records.size()) < kStrands) records.push_back(r);
    for (const HairCharacter& r : records) {
      GameObject* copy = Instantiate(Templates::Get(HairTemplates::kStrandPath), r.isFront ? front : back, false);
      strands.push_back(copy->GetComponent<Hair>());
      strands.back()->isFront = r.isFront;
    }
    world->Step();
    for (size_t i = 0; i < strands.size(); ++i) strands[i]->LayOut(records[i]);
    world->StepSeconds(0.5);  // the curl setters' wiggles are over
    world->Press(kEyes + Vector2(0, 200));
    world->Step();
  }
};

}  // namespace bench
