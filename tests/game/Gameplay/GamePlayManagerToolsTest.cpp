// The salon's hair-tool loop on character 1's own strands: which presses may use a tool, and for
// each tool what a held drag does to the strands, the sound it starts and stops, its particles
// and the face's reaction.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SalonSceneFixture.h"
#include "Scenes/ScreenParts.h"
#include "Scripts/Gameplay/Face.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Gameplay/Hair.h"
#include "Scripts/Gameplay/ToggleItemKind.h"
#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Objects.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class ToolsTest : public SalonSceneFixture {
 protected:
  // Empty space above the head, between the home and album buttons.
  static constexpr Vector2 kEmpty{340, 1850};

  void SetUp() override {
    StartSettled(1);
    // A tap with no tool ends the walk-in's relaxed face: the next expression shows at once.
    world.Tap(kEmpty);
    world.StepSeconds(1.1);
    ASSERT_EQ(FaceState(), "Idol");
  }

  void Use(ToggleItemKind kind) { manager->ToggleItemSwitchToOn(kind); }

  // A strand with length whose point `along` its axis is clear of the strip and the buttons and,
  // as asked, over the head's collider or not.
  Hair* Pick(bool overHead = false, float along = 0.6f) {
    Hair* best = nullptr;
    for (const Ref<Hair>& hair : manager->allHairs) {
      if (!hair || hair->Height() < 150) continue;
      Vector2 p = OnStrand(hair.get(), along);
      if (p.y < manager->bottomLineUserInteraction + 50 || p.x < 250 || p.x > 830) continue;
      if (manager->IsTouchingHead({p.x, p.y, 0}) != overHead) continue;
      if (!best || hair->Height() > best->Height()) best = hair.get();
    }
    EXPECT_NE(best, nullptr) << "no strand fits";
    return best;
  }

  // Press, then a drag of `frames` frames from one point to another; the finger stays down.
  void Hold(Vector2 from, Vector2 to, int frames = 8) {
    world.Press(from);
    world.Step();
    for (int i = 1; i <= frames; ++i) {
      world.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      world.Step();
    }
  }
  void HoldOn(Hair* hair, int frames = 8) { Hold(OnStrand(hair, 0.55f), OnStrand(hair, 0.62f), frames); }
  void Release(Vector2 at) {
    world.Release(at);
    world.Step();
  }

  // Only this clip is left in the sound table, so the effects channel sounds exactly when it plays.
  void OnlyClip(const std::string& name) {
    if (fullTable.empty()) fullTable = sound->oneShotSounds;
    sound->oneShotSounds.clear();
    if (fullTable.count(name)) sound->oneShotSounds[name] = fullTable[name];
  }
  std::unordered_map<std::string, std::shared_ptr<const AudioClip>> fullTable;

  // The expression last given to the face.
  std::string FaceState() const { return manager->face->currentTrigger; }
  static Vector2 Finger() { return Vector2(Input::mousePosition()); }

  // Every strand but this one is bald, without stubble and in big curls, so the finger finds it alone.
  void Alone(Hair* hair) {
    for (const Ref<Hair>& other : manager->allHairs) {
      if (other.get() == hair) continue;
      other->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 0);
      other->bristleImage->SetEnabled(false);
      other->curlState = Hair::CurlState::BigCurl;
    }
  }

  int Bubbles() const {
    int n = 0;
    for (const Ref<Hair>& h : manager->allHairs) n += h ? static_cast<int>(h->bubbleClones.size()) : 0;
    return n;
  }

  // Falling pieces: strand copies under the screen itself.
  int FallingPieces() const {
    int n = 0;
    Transform* screen = manager->screen.get();
    for (int i = 0; i < screen->childCount(); ++i)
      if (screen->GetChild(i)->gameObject()->GetComponent<Hair>()) ++n;
    return n;
  }
};

// --- the press rules ---

TEST_F(ToolsTest, APressBelowTheLineAppliesNothingForTheWholePressAndTheNextPressWorks) {
  Use(ToggleItemKind::Soap);
  Hair* hair = Pick();
  const Vector2 onHair = OnStrand(hair);
  // On the strip, then just under the line: both are refused, even once the finger is on the hair.
  for (float y : {200.0f, manager->bottomLineUserInteraction - 5}) {
    SCOPED_TRACE(y);
    Hold({onHair.x, y}, onHair, 10);
    world.Step(5);
    EXPECT_EQ(Bubbles(), 0);
    EXPECT_FALSE(manager->canActiveItem);
    Release(onHair);
  }
  Use(ToggleItemKind::Soap);  // the drags that started on the strip were the strip's: they left no tool
  HoldOn(hair);
  EXPECT_GT(hair->bubbleClones.size(), 0u) << "a press above the line soaps";
  Release(onHair);
}

TEST_F(ToolsTest, APressOnAControlThatBecomesSelectedAppliesNothing) {
  Use(ToggleItemKind::Soap);
  Hair* hair = Pick();
  GameObject* home = world.Find("Canvas/Content/HomeButton");
  ASSERT_NE(home, nullptr);
  auto c = ScreenParts::Rect(home)->GetWorldCorners();
  const Vector2 onHome((c[0] + c[2]) * 0.5f);
  ASSERT_GT(onHome.y, manager->bottomLineUserInteraction);
  Hold(onHome, OnStrand(hair), 12);
  world.Step(5);
  EXPECT_EQ(Bubbles(), 0);
  Release(OnStrand(hair));
}

TEST_F(ToolsTest, ThePressAndReleaseFramesApplyNothingSoATapChangesNoStrand) {
  Hair* hair = Pick();
  for (ToggleItemKind kind : {ToggleItemKind::Soap, ToggleItemKind::Scisors, ToggleItemKind::Shaver}) {
    Use(kind);
    const float height = hair->Height();
    world.Tap(OnStrand(hair));
    world.Step(30);
    EXPECT_EQ(Bubbles(), 0);
    EXPECT_EQ(hair->Height(), height);
    EXPECT_EQ(FallingPieces(), 0);
  }
}

TEST_F(ToolsTest, AReleaseAfterARefusedPressStillSetsIdolAndStopsNoSound) {
  Use(ToggleItemKind::Comb);
  sound->Play("Towelling Loop", 1, 1);
  manager->face->LockIdol = true;
  Hold({540, 200}, {540, 250}, 2);
  Release({540, 250});
  EXPECT_FALSE(manager->face->LockIdol) << "the release cleared the lock, as after any press";
  EXPECT_TRUE(sound->IsPlaying()) << "a refused press leaves the sound alone";
  EXPECT_TRUE(manager->canActiveItem);
}

TEST_F(ToolsTest, UntilAToolIsChosenTheSalonHasNone) {
  EXPECT_EQ(manager->currentToggleItemKind, ToggleItemKind::None);
  Hair* hair = Pick();
  const float height = hair->Height();
  HoldOn(hair, 12);
  Release(OnStrand(hair));
  EXPECT_EQ(hair->Height(), height);
  EXPECT_EQ(Bubbles(), 0);
}

// --- one row per tool ---

struct ToolRow {
  const char* name;
  ToggleItemKind kind;
  const char* clip;       // the clip that sounds while it is held ("" for the scissors' event)
  const char* faceState;  // what the face shows while it is held ("" when the tool leaves it)
  Ref<ParticleSystem> GamePlayManager::*particles;
  std::function<void(Hair*)> prepare;
  std::function<bool(Hair*, float heightBefore)> changed;
};

class ToolRowTest : public ToolsTest, public ::testing::WithParamInterface<ToolRow> {};

TEST_P(ToolRowTest, AHeldDragChangesTheStrandSoundsAndShows) {
  const ToolRow& row = GetParam();
  Hair* hair = Pick(row.kind == ToggleItemKind::Razor);
  ASSERT_NE(hair, nullptr);
  if (row.prepare) row.prepare(hair);
  world.Step(40);  // any tween the preparation started is over
  if (*row.clip) OnlyClip(row.clip);
  Use(row.kind);
  const float before = hair->Height();
  const int piecesBefore = FallingPieces();

  if (row.kind == ToggleItemKind::ShowerFaucet) {
    // The water falls: the finger above the strand's root.
    const Vector2 root(hair->transform()->position());
    Hold(root + Vector2(0, 30), root + Vector2(0, 40), 10);
  } else {
    HoldOn(hair, 10);
  }
  world.Step(3);
  EXPECT_TRUE(row.changed(hair, before)) << "the strand changed";
  EXPECT_TRUE(sound->IsPlaying()) << row.clip;
  if (*row.faceState) { EXPECT_EQ(FaceState(), row.faceState); }
  if (row.particles) {
    ParticleSystem* copy = (manager->*row.particles).get();
    ASSERT_NE(copy, nullptr) << "its particles show";
    // The shape particles move only where a strand changes, the others with every frame.
    EXPECT_LT(glm::distance(Vector2(copy->transform()->position()), Finger()), 40.0f) << "at the finger";
  }
  const bool cuts =
      row.kind == ToggleItemKind::Scisors || row.kind == ToggleItemKind::Shaver || row.kind == ToggleItemKind::Razor;
  if (cuts) { EXPECT_GT(FallingPieces(), piecesBefore) << "a piece falls"; }

  Ref<GameObject> copy(row.particles ? (manager->*row.particles)->gameObject() : nullptr);
  Release(Finger());
  if (row.kind != ToggleItemKind::HairDrayer) { EXPECT_FALSE(sound->IsPlaying()) << "the release stops it"; }
  if (row.particles) {
    EXPECT_FALSE(manager->*row.particles) << "the copy is let go";
    world.StepSeconds(1.6);
    EXPECT_FALSE(copy) << "and destroyed";
  }
  if (cuts) {
    world.StepSeconds(1.1);
    EXPECT_EQ(FallingPieces(), 0) << "the pieces are gone after a second";
  }
}

void Curl(Hair* h) { h->SetSmallCurl(); }
bool Rotated(Hair* h, float) { return Lerpix::HasTween(h->gameObject()) || h->transform()->eulerAngles().z != 0; }

const ToolRow kToolRows[] = {
    {"Soap", ToggleItemKind::Soap, "Shampooing Loop", "", nullptr, nullptr,
     [](Hair* h, float) { return !h->bubbleClones.empty(); }},
    {"Shower", ToggleItemKind::ShowerFaucet, "Washing Hair Loop", "Surprised", &GamePlayManager::showerParticlesClone,
     [](Hair* h) { h->Soap(); }, [](Hair* h, float) { return Lerpix::HasTween(h->gameObject()); }},
    {"Towel", ToggleItemKind::Towel, "Towelling Loop", "", nullptr, nullptr, Rotated},
    {"Dryer", ToggleItemKind::HairDrayer, "Dryer Loop 2", "HairDry", &GamePlayManager::hairDrayerParticlesClone,
     nullptr, Rotated},
    {"Comb", ToggleItemKind::Comb, "Combing", "", nullptr, nullptr, Rotated},
    {"Scissors", ToggleItemKind::Scisors, "", "Surprised", &GamePlayManager::scisorsParticlesClone, nullptr,
     [](Hair* h, float before) { return h->Height() < before; }},
    {"Lengthener", ToggleItemKind::HairGrow, "Lengther", "Happy", nullptr,
     [](Hair* h) { h->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 160); },
     [](Hair* h, float before) { return h->Height() > before || Lerpix::HasTween(h->gameObject()); }},
    {"Razor", ToggleItemKind::Razor, "Razor Shave", "Surprised", nullptr, nullptr,
     [](Hair* h, float) { return h->Height() == 0; }},
    {"Shaver", ToggleItemKind::Shaver, "Electric Shaver Cutting", "Surprised", nullptr, nullptr,
     [](Hair* h, float) { return h->Height() == 0; }},
    {"SmallCurler", ToggleItemKind::CurlerSmall, "Big Curl", "Relaxing",
     &GamePlayManager::changeHairShapeParticlesClone, nullptr,
     [](Hair* h, float) { return h->curlState == Hair::CurlState::BigCurl; }},
    {"BigCurler", ToggleItemKind::CurlerBig, "Small Curl", "Relaxing", &GamePlayManager::changeHairShapeParticlesClone,
     [](Hair* h) { h->SetBiglCurl(); }, [](Hair* h, float) { return h->curlState == Hair::CurlState::SmallCurl; }},
    {"Straightener", ToggleItemKind::Straitener, "Straighten", "Relaxing",
     &GamePlayManager::changeHairShapeParticlesClone, Curl,
     [](Hair* h, float) { return h->curlState == Hair::CurlState::Straight; }},
    {"Spray", ToggleItemKind::HairSpray, "Spray Long", "Surprised", &GamePlayManager::sprayParticlesClone,
     [](Hair*) {
       GamePlayManager::instance->sprayDataByPanelIndex[0] = {5, std::nullopt};
     },
     [](Hair* h, float) { return h->currentSpriteNumber == 5; }},
};

INSTANTIATE_TEST_SUITE_P(EachTool, ToolRowTest, ::testing::ValuesIn(kToolRows),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the special cases ---

TEST_F(ToolsTest, SoapOverEmptySpaceIsSilentWhileTheShowerPlaysAndShowsItsWater) {
  const Vector2 empty = kEmpty;
  OnlyClip("Shampooing Loop");
  Use(ToggleItemKind::Soap);
  Hold(empty, empty + Vector2(10, 0));
  EXPECT_FALSE(sound->IsPlaying());
  Release(empty);

  OnlyClip("Washing Hair Loop");
  Use(ToggleItemKind::ShowerFaucet);
  Hold(empty, empty + Vector2(10, 0));
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_TRUE(manager->showerParticlesClone);
  Release(empty);
}

TEST_F(ToolsTest, TheDryerTurnsEveryStrandWithLengthAndSetsHairDryEachFrame) {
  Use(ToggleItemKind::HairDrayer);
  const Vector2 side{200, 1300};
  std::vector<float> angles;
  for (const Ref<Hair>& h : manager->allHairs) angles.push_back(h->transform()->eulerAngles().z);
  Hold(side, side + Vector2(0, 20), 4);
  int turned = 0, withLength = 0;
  for (size_t i = 0; i < manager->allHairs.size(); ++i) {
    Hair* h = manager->allHairs[i].get();
    if (h->Height() == 0) continue;
    ++withLength;
    turned += Lerpix::HasTween(h->gameObject()) || h->transform()->eulerAngles().z != angles[i];
  }
  EXPECT_EQ(turned, withLength);
  for (int i = 0; i < 5; ++i) {
    world.Move(side + Vector2(0, 20 + i));
    world.Step();
    EXPECT_EQ(FaceState(), "HairDry");
  }
  Release(side);
}

TEST_F(ToolsTest, TheDryersReleasePlaysItsEndAndItsAirIsGoneWithinASecond) {
  OnlyClip("Dryer End 2");
  Use(ToggleItemKind::HairDrayer);
  Hold({200, 1300}, {220, 1300}, 4);
  EXPECT_FALSE(sound->IsPlaying()) << "only the end is in the table";
  Ref<GameObject> air(manager->hairDrayerParticlesClone->gameObject());
  Release({220, 1300});
  EXPECT_TRUE(sound->IsPlaying()) << "Dryer End 2";
  world.StepSeconds(1.05);
  EXPECT_FALSE(air);
}

TEST_F(ToolsTest, TheRazorCutsOnlyOverTheHeadAndStubbleGoesWithoutAPiece) {
  Use(ToggleItemKind::Razor);
  Hair* outside = Pick(false);
  const float height = outside->Height();
  HoldOn(outside);
  EXPECT_EQ(outside->Height(), height) << "the finger is not over the head";
  Release(OnStrand(outside));

  // Bald after a shave over the head, the strand shows stubble at its root.
  Hair* over = Pick(true, 0.1f);
  ASSERT_NE(over, nullptr);
  Alone(over);
  const float length = over->Height();
  over->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 0);
  over->bristleImage->SetEnabled(true);
  const Vector2 stubble(over->bristleImage->transform()->position());
  ASSERT_TRUE(manager->IsTouchingHead({stubble.x, stubble.y, 0}));
  OnlyClip("Razor Shave");
  Hold(stubble, stubble + Vector2(0, 1), 2);
  EXPECT_FALSE(over->bristleImage->enabled());
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_EQ(FaceState(), "Surprised");
  EXPECT_EQ(FallingPieces(), 0) << "stubble drops no piece";
  Release(stubble);

  over->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, length);
  over->SetPivot();
  const Vector2 p = OnStrand(over, 0.2f);
  ASSERT_TRUE(manager->IsTouchingHead({p.x, p.y, 0}));
  Hold(p, p + Vector2(0, 1), 2);
  EXPECT_EQ(over->Height(), 0) << "the length goes";
  EXPECT_EQ(FallingPieces(), 1) << "with a falling piece";
  Release(p);
}

TEST_F(ToolsTest, TheShaversCuttingSoundIsWaitedOutBeforeItsLoop) {
  Use(ToggleItemKind::Shaver);
  Hair* hair = Pick();
  OnlyClip("Electric Shaver Cutting");
  const float length = sound->GetSoundLength("Electric Shaver Cutting");
  ASSERT_GT(length, 0.1f);
  HoldOn(hair, 2);
  EXPECT_EQ(hair->Height(), 0);
  EXPECT_TRUE(manager->stopCutSounds);
  EXPECT_TRUE(sound->IsPlaying());
  sound->Stop();
  // Other strands shaved meanwhile start nothing until the clip's length has passed.
  const double start = Time::time();
  for (const Ref<Hair>& other : manager->allHairs)
    if (other->Height() > 0 && manager->stopCutSounds) {
      world.Move(OnStrand(other.get(), 0.5f));
      world.Step();
      EXPECT_FALSE(sound->IsPlaying());
    }
  world.StepUntil([&] { return !manager->stopCutSounds; }, 200);
  EXPECT_NEAR(Time::time() - start, length, 0.25);
  Release(kEmpty);

  OnlyClip("Electric Shaver Loop");
  Use(ToggleItemKind::Shaver);
  Hold(kEmpty, kEmpty + Vector2(5, 0), 2);
  EXPECT_TRUE(sound->IsPlaying()) << "the loop while nothing is shaved";
  Release(kEmpty + Vector2(5, 0));
}

TEST_F(ToolsTest, TheSmallCurlerOnBigCurlsIsSilent) {
  Hair* hair = Pick();
  Alone(hair);
  hair->SetBiglCurl();
  world.Step(40);
  Use(ToggleItemKind::CurlerSmall);
  HoldOn(hair);
  EXPECT_FALSE(manager->changeHairShapeParticlesClone) << "no change, no particles";
  Release(OnStrand(hair));
}

// Stripes by position: strands at local x 3.7 and -3.2 take the second colour, at 2.9 the first.
TEST_F(ToolsTest, ATwoColourSpraySplitsTheStrandsByTheirLocalX) {
  const Color first(1, 0, 0), second(0, 0, 1);
  manager->sprayDataByPanelIndex[0] = {0, Gradient({{0.5f, first}, {1.0f, second}}, Gradient::Mode::Fixed)};
  Hair* hair = Pick();
  Use(ToggleItemKind::HairSpray);
  const struct {
    float x;
    Color expected;
  } cases[] = {{3.7f, second}, {-3.2f, second}, {2.9f, first}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    Vector3 local = hair->transform()->localPosition();
    hair->transform()->SetLocalPosition({c.x, local.y, local.z});
    HoldOn(hair, 2);
    EXPECT_EQ(hair->hairImage->color, c.expected);
    Release(OnStrand(hair));
  }
}

TEST_F(ToolsTest, SprayingWithoutDataForThePageSoundsAndChangesNothing) {
  Hair* hair = Pick();
  const Color color = hair->hairImage->color;
  const int sprite = hair->currentSpriteNumber;
  OnlyClip("Spray Long");
  Use(ToggleItemKind::HairSpray);
  HoldOn(hair, 1);
  EXPECT_EQ(FaceState(), "Surprised");
  world.Step(3);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_EQ(hair->hairImage->color, color);
  EXPECT_EQ(hair->currentSpriteNumber, sprite);
  EXPECT_FALSE(manager->sprayParticlesClone);
  Release(OnStrand(hair));
}

// The piece keeps only the strand's hair image, falls and fades; its strand's other parts are
// gone and nothing is asked of them.
TEST_F(ToolsTest, AFallingPieceIsTheCutOffHairAloneAndGoesAfterASecond) {
  Hair* hair = Pick();
  Use(ToggleItemKind::Shaver);
  HoldOn(hair, 1);
  world.Step();
  // The newest piece is drawn right after the character.
  const int after = manager->character->transform()->GetSiblingIndex() + 1;
  Hair* piece = manager->screen->GetChild(after)->gameObject()->GetComponent<Hair>();
  ASSERT_NE(piece, nullptr);
  ASSERT_EQ(piece->transform()->childCount(), 1);
  EXPECT_EQ(piece->transform()->GetChild(0)->gameObject()->name, "HairImage");
  EXPECT_FALSE(piece->bristleImage);
  EXPECT_FALSE(piece->highlightsImage);
  const float y = piece->transform()->position().y;
  world.StepSeconds(0.7);
  EXPECT_LT(piece->transform()->position().y, y - 300) << "it falls";
  EXPECT_LT(piece->hairImage->color.a, 0.2f) << "and fades";
  Release(OnStrand(hair));
  world.StepSeconds(0.4);
  EXPECT_EQ(FallingPieces(), 0);
}

}  // namespace
