#pragma once
// A salon scene for the makeup and dress-up items: the character as the game builds it, with its
// tagged zones, the worn children "hat" and "sunglasses" and the snap zones' controls with the
// build's offset tables, and thumbnails of the build's item templates on a shelf. Drags go
// through the thumbnails, as the strip hands them on; the frame step is 1/64 s.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Prefabs/ItemTemplates.h"
#include "Prefabs/ManagerTemplates.h"
#include "Scenes/ItemParts.h"
#include "Scenes/SalonParts.h"
#include "Scenes/ScreenParts.h"
#include "Scenes/StripParts.h"
#include "Scripts/Gameplay/DragSnapItem.h"
#include "Scripts/Gameplay/Face.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Gameplay/ItemUser.h"
#include "Scripts/Gameplay/ThumbnailItem.h"
#include "Scripts/Shell/Tween/Lerpix.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Templates.h"
#include "engine/device/Preferences.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/GameWorld.h"

// A zone on the character: its name, its tag, its place from the eyes, its size, and whether it
// has an image.
struct ItemZone {
  const char* name;
  const char* tag;
  engine::Vector2 at;
  engine::Vector2 size;
  bool image = true;
};

class ItemFixture : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStep = 15'625'000;  // 1/64 s
  // The point between the character's eyes on the screen.
  static inline const engine::Vector2 kEyes{540, 1250};

  using Zone = ItemZone;
  // The salon's zones, back to front; the lids, lashes and cheeks come in pairs.
  static inline const Zone kZones[] = {
      {"Wings", "Wings", {0, -380}, {800, 360}},
      {"DressBottom", "DressBottom", {0, -640}, {540, 260}},
      {"DressTop", "DressTop", {0, -420}, {520, 300}},
      {"Waist", "Waist", {0, -560}, {480, 70}},
      {"Neckless", "Neckless", {0, -260}, {220, 100}},
      {"Earings", "Earings", {0, -40}, {600, 90}},
      {"Eyes", "Eyes", {0, 0}, {340, 100}},
      {"EyeShadow_L", "EyeShadow", {-105, 40}, {110, 50}},
      {"EyeShadow_R", "EyeShadow", {105, 40}, {110, 50}},
      {"Eyelashes_L", "Eyelashes", {-105, 20}, {140, 80}},
      {"Eyelashes_R", "Eyelashes", {105, 20}, {140, 80}},
      {"Cheek_L", "Cheek", {-158, -85}, {100, 64}},
      {"Cheek_R", "Cheek", {158, -85}, {100, 64}},
      {"Lips", "Lips", {0, -102}, {110, 56}},
      {"Hair", "Hair", {0, 0}, {640, 740}},  // its collider is the crown
      {"DropArea", "DropArea", {0, -120}, {640, 1000}, false},
  };

  engine::TestWorld world{GameWorldOptions(engine::TestWorld::Options{.stepNs = kStep})};
  GamePlayManager* salon = nullptr;
  engine::GameObject* character = nullptr;
  std::map<std::string, engine::Image*> zones;  // by name
  std::map<std::string, engine::GameObject*> zoneObjects;
  engine::GameObject* hat = nullptr;
  engine::GameObject* sunglasses = nullptr;
  std::vector<ThumbnailItem*> thumbs;
  ThumbnailItem* dragged = nullptr;

  // A thumbnail: its name and its kind of item.
  using Thumb = std::pair<std::string, std::string>;

  // The salon with character n (none: the preference absent), settled in its chair.
  void StartSalon(const std::vector<Thumb>& shelf, int n = 1) {
    if (n > 0)
      engine::Preferences::SetInt("character index", n);
    else
      engine::Preferences::DeleteKey("character index");
    ManagerTemplates::Register();
    ItemTemplates::Register();
    world.StartWithScene("Salon", [this, shelf] { Build(shelf); });
    // The character has walked into its chair, and its relaxed face of the walk-in has gone back
    // to idle (an expression asked for before that would wait or be undone).
    world.StepSeconds(3.5);
    StandStill();
    ASSERT_NE(salon, nullptr);
    ASSERT_EQ(thumbs.size(), shelf.size());
    // No sound events (the face's voice, the thumbnails' pop): the voices counted are the items'.
    OneShotSound::instance->oneShotSoundsEvents = Name_AudioEvent{};
  }

  void Build(const std::vector<Thumb>& shelf) {
    engine::Instantiate(engine::Templates::Get("Prefabs/OneShotSound"));
    engine::GameObject* content = ScreenParts::CreateScreenRoot();
    salon = SalonParts::AddCharacter(content, {kEyes.x - 540, kEyes.y - 960});
    character = salon->character.get();
    for (const Zone& z : kZones) FindZone(z);
    // The character wears hair style 1.
    zones["Hair"]->sprite = engine::Resources::Load<engine::Sprite>("GamePlay/panel8_Hair/Items/item_8_1_1");
    zones["Hair"]->SetEnabled(true);
    hat = character->transform()->Find("hat")->gameObject();
    sunglasses = character->transform()->Find("sunglasses")->gameObject();

    engine::GameObject* page = engine::ui::CreateUIObject("Shelf", content->transform());
    auto* rt = ScreenParts::Rect(page);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, StripParts::kHeight});
    thumbs.clear();
    for (size_t i = 0; i < shelf.size(); ++i)
      thumbs.push_back(StripParts::AddThumbnail(page, shelf[i].first, "UI/Stars/full",
                                                engine::Templates::Get(ItemTemplates::PathOf(shelf[i].second)),
                                                static_cast<int>(i % 6), 6));
  }

  // The salon's zone of that name (the hair zone is "HairZone" there), where the table puts it.
  void FindZone(const Zone& z) {
    const std::string name = std::string(z.name) == "Hair" ? "HairZone" : z.name;
    engine::Transform* t = character->transform()->Find(name);
    ASSERT_NE(t, nullptr) << name;
    engine::GameObject* go = t->gameObject();
    EXPECT_EQ(go->tag, z.tag) << name;
    EXPECT_EQ(Local(go), z.at) << name;
    if (auto* image = go->GetComponent<engine::Image>()) zones[z.name] = image;
    zoneObjects[z.name] = go;
  }

  // The idle bob and breathing stopped, the character back at its place: positions on the screen
  // are the table's from the eyes.
  void StandStill() {
    Lerpix::Stop(character);
    Lerpix::Stop(salon->body.get());
    ScreenParts::Rect(character)->SetAnchoredPosition({kEyes.x - 540, kEyes.y - 960});
    salon->body->transform()->SetLocalScale({1, 1, 1});
  }

  // A zone of the test's own on the character, beside the salon's.
  engine::GameObject* AddZone(const Zone& z) {
    engine::GameObject* go = engine::ui::CreateUIObject(z.name, character->transform());
    go->tag = z.tag;
    auto* rt = ScreenParts::Rect(go);
    rt->SetAnchoredPosition(z.at);
    rt->SetSizeDelta(z.size);
    if (z.image) {
      auto* image = go->AddComponent<engine::Image>();
      image->raycastTarget = false;
      zones[z.name] = image;
    }
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(z.size);
    box->SetIsTrigger(true);
    zoneObjects[z.name] = go;
    return go;
  }

  // --- drags, as the strip hands them to a thumbnail ---
  static engine::PointerEventData At(engine::Vector2 p) {
    engine::PointerEventData e;
    e.position = p;
    return e;
  }
  // The item's own collider offset: where on the item it touches, from the finger.
  static engine::Vector2 TouchOffset(const std::string& kind) {
    const auto* box = engine::Templates::Get(ItemTemplates::PathOf(kind))->GetComponent<engine::BoxCollider2D>();
    return box ? box->offset() : engine::Vector2{0, 0};
  }
  // The finger position that puts the item's touching part on a zone's centre.
  engine::Vector2 Over(const std::string& zone, const std::string& kind) const {
    auto it = zoneObjects.find(zone);
    if (it == zoneObjects.end()) {
      ADD_FAILURE() << "no zone " << zone;
      return kEyes;
    }
    const auto* box = it->second->GetComponent<engine::BoxCollider2D>();
    const engine::Vector3 at = it->second->transform()->position();
    return engine::Vector2(at.x, at.y) + (box ? box->offset() : engine::Vector2{0, 0}) - TouchOffset(kind);
  }
  static engine::Vector2 OffEverything() { return {60, 1850}; }

  // Starts dragging a thumbnail at `p`; the item has had its first frame and a contact step.
  ItemUser* Begin(ThumbnailItem* thumb, engine::Vector2 p) {
    dragged = thumb;
    auto e = At(p);
    thumb->OnBeginDrag(e);
    Settle();
    return ThumbnailItem::itemUser.get();
  }
  // One drag event; with `settle`, frames follow until a contact step has run.
  void Drag(engine::Vector2 p, bool settle = true) {
    auto e = At(p);
    dragged->OnDrag(e);
    if (settle) Settle();
  }
  void Release() {
    dragged->OnEndDrag();
    world.Step();
  }
  // Two frames of 1/64 s always hold a physics step of 1/50 s.
  void Settle() { world.Step(2); }

  // --- what is seen and heard ---
  static std::string SpriteName(const engine::Image* image) {
    return image && image->sprite ? image->sprite->name : "";
  }
  static bool Shown(const ThumbnailItem* thumb) { return thumb->image && thumb->image->enabled(); }
  static int Voices() { return engine::AudioSystem::Mixer().VoiceCount(); }
  // The voices an action starts, everything else silenced first (a frame may end other voices).
  template <typename F>
  static int VoicesStartedBy(F&& action) {
    engine::AudioSystem::Mixer().StopAll();
    action();
    return Voices();
  }

  static bool EffectsPlaying() { return OneShotSound::instance->IsPlaying(); }
  std::string FaceTrigger() const { return salon->face->currentTrigger; }
  // The thumbnails' "appear" since the last call.
  int Appears() {
    int n = 0;
    for (const auto& entry : world.Logs().Entries()) n += entry.text == ">>>>>>>>Appear..........";
    const int fresh = n - appearsSeen;
    appearsSeen = n;
    return fresh;
  }
  static engine::Vector2 Local(const engine::GameObject* go) {
    const engine::Vector3 p = go->transform()->localPosition();
    return {p.x, p.y};
  }

 private:
  int appearsSeen = 0;
};
