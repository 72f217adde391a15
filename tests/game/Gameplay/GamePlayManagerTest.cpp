#include "Scripts/Gameplay/GamePlayManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SalonFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

using namespace engine;

namespace {

class GamePlayManagerTest : public SalonFixture {};

TEST_F(GamePlayManagerTest, TheHandleReachesTheSalonWhileItLivesAndReadsEmptyAfter) {
  StartSalon();
  ASSERT_EQ(GamePlayManager::instance.get(), manager);
  EXPECT_EQ(manager->face.get(), face);
  EXPECT_EQ(manager->character->name, "Character");
  EXPECT_TRUE(face->transform()->IsChildOf(manager->character->transform()));
  EXPECT_EQ(manager->screen->gameObject()->name, "Content");
  EXPECT_TRUE(manager->character->transform()->IsChildOf(manager->screen.get()));

  world.StartWithScene("Photo", [] {});
  EXPECT_FALSE(GamePlayManager::instance) << "never a destroyed controller";
  EXPECT_EQ(GamePlayManager::instance.get(), nullptr);
}

// The six parts come from the chosen character's atlas, each at its native size with its own
// pivot, all at one point, and in the order they are drawn.
TEST_F(GamePlayManagerTest, TheChosenCharacterIsDressedFromItsAtlasInRegister) {
  StartSalon(3);
  const std::pair<Image*, const char*> parts[] = {
      {manager->bodyImage, "character03_body"},
      {manager->headImage, "character03_head"},
      {manager->headBackSkinImage, "character03_headBack_skin"},
      {manager->headBackWhiteImage, "character03_headBack_white"},
      {manager->pupilsImage, "character03_pupils"},
      {manager->faceImage, "character03_blink_00.png"},  // the smile until the first frame's neutral face
  };
  int lastSibling = -1;
  for (auto [image, name] : parts) {
    SCOPED_TRACE(name);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(SpriteName(image), name);
    auto* rt = dynamic_cast<RectTransform*>(image->transform());
    EXPECT_EQ(rt->sizeDelta(), image->sprite->rect().size());
    EXPECT_EQ(rt->pivot(), image->sprite->normalizedPivot());
    EXPECT_LT(glm::distance(PivotOnScreen(image), kEyes), 0.01f);
    EXPECT_GT(image->transform()->GetSiblingIndex(), lastSibling) << "drawn over the part before";
    lastSibling = image->transform()->GetSiblingIndex();
  }
  EXPECT_GT(face->eyebrows->transform()->GetSiblingIndex(), lastSibling) << "the eyebrows over the face";
  EXPECT_EQ(face->happyFace->name, "character03_happyFace");
}

TEST_F(GamePlayManagerTest, AChoiceWithoutAnAtlasIsLoggedAndLeavesTheSalonStanding) {
  StartSalon(9);
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "No character atlas Gameplay/Characters/character09Atlas"));
  EXPECT_EQ(GamePlayManager::instance.get(), manager);
  world.StepSeconds(1.0);
}

// A point over the "Head" collider is over the head, whatever else lies there and in whatever
// order the colliders come; the colliders are read where they are at the call.
TEST_F(GamePlayManagerTest, IsTouchingHeadAsksEveryColliderUnderThePoint) {
  StartSalon();
  auto box = [](const char* name, const char* tag, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    go->tag = tag;
    go->transform()->SetPosition({at.x, at.y, 0});
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    return go;
  };
  for (bool headFirst : {true, false}) {
    SCOPED_TRACE(headFirst ? "head collider first" : "head collider last");
    std::vector<GameObject*> made;
    if (headFirst) made.push_back(box("Head", "Head", {540, 1300}, {500, 400}));
    made.push_back(box("Zone", "Untagged", {540, 1100}, {300, 300}));
    made.push_back(box("Strand", "Hair", {700, 1200}, {60, 300}));
    if (!headFirst) made.push_back(box("Head", "Head", {540, 1300}, {500, 400}));
    GameObject* head = headFirst ? made.front() : made.back();

    struct Case {
      Vector2 point;
      bool overHead;
    };
    const Case cases[] = {
        {{540, 1300}, true},   // the head alone
        {{540, 1150}, true},   // the head and the zone
        {{700, 1250}, true},   // the head and a strand
        {{540, 1000}, false},  // the zone alone
        {{700, 1070}, false},  // a strand alone
        {{100, 300}, false},   // nothing
    };
    for (const Case& c : cases)
      EXPECT_EQ(manager->IsTouchingHead({c.point.x, c.point.y, 0}), c.overHead) << c.point.x << "," << c.point.y;

    head->transform()->SetPosition({540, 500, 0});  // no frame passes
    EXPECT_FALSE(manager->IsTouchingHead({540, 1300, 0}));
    EXPECT_TRUE(manager->IsTouchingHead({540, 500, 0}));
    for (GameObject* go : made) Destroy(go);
    world.Step();
  }
}

}  // namespace
