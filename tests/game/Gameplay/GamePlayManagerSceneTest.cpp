// The salon screen as the game builds it: what the controller loads for the chosen character,
// how it lays out the strands and builds the strip's pages, the spray data and the locked page,
// and the zones the items are dropped on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "SalonSceneFixture.h"
#include "Scenes/ScreenParts.h"
#include "Scripts/Gameplay/GameData.h"
#include "Scripts/Gameplay/HairCharacterData.h"
#include "Scripts/Gameplay/HairSpray.h"
#include "Scripts/Gameplay/PremiumItem.h"
#include "Scripts/Gameplay/SnapScrollRect.h"
#include "Scripts/Gameplay/ToggleItem.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

// Starts the salon and checks what the controller has made of it: strands, strip pages, tools,
// spray data, locks and drop zones. Tests reach the controller through the shared `manager`, whose
// state is read after the scene has run. Some then change its records or lists and call the next
// step by hand, such as InitHairs or LoadSprayData. The snapped page matters throughout: it
// decides the active tool and where spray data is looked up, so the spray and lock tests move the
// strip first.
class SalonSceneTest : public SalonSceneFixture {
 protected:
  // The salon with the strip dragged to page `page` and let go there.
  void StartOnPage(int page) {
    StartSettled(1);
    SnapScrollRect* snap = manager->scrollRectSnap.get();
    // The scroll value runs from 0 at the first page to 1 at the last, hence the division by
    // itemCount - 1: with 8 pages, page 3 is at 3/7. The strip needs at least two pages for this.
    snap->SetScrollValue(static_cast<float>(page) / static_cast<float>(snap->itemCount - 1));
    // DragEnd stands for the finger letting go. The second after it gives the strip time to settle
    // before a test relies on the current page.
    snap->DragEnd();
    world.StepSeconds(1.0);
  }
  GameObject* BuiltPage(int i) const { return manager->itemsContent->GetChild(i)->gameObject(); }
};

// Character 12's names are formatted, not loaded: its assets do not exist.
TEST(GamePlayManagerNames, EveryNameOfACharacterCarriesItsNumber) {
  // The number is padded to two digits in the atlas and sprite names but not in the layout path
  // and the event: 1 gives "character01" and "hair_character_1". With 12 both forms carry the same
  // digits.
  const struct {
    int n;
    const char *atlas, *head, *headBackSkin, *layout, *event;
  } cases[] = {
      {1, "Gameplay/Characters/character01Atlas", "character01_head", "character01_headBack_skin",
       "model/hair_character_1", "select_character_1"},
      {12, "Gameplay/Characters/character12Atlas", "character12_head", "character12_headBack_skin",
       "model/hair_character_12", "select_character_12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    // AssetsOf is called on the class, so this test needs neither a world nor a salon.
    const GamePlayManager::CharacterAssets a = GamePlayManager::AssetsOf(c.n);
    EXPECT_EQ(a.atlasPath, c.atlas);
    EXPECT_EQ(a.head, c.head);
    EXPECT_EQ(a.headBackSkin, c.headBackSkin);
    EXPECT_EQ(a.layoutPath, c.layout);
    EXPECT_EQ(a.selectEvent, c.event);
  }
}

TEST_F(SalonSceneTest, CharacterThreeWearsItsHatAndTheOthersNone) {
  // Character 3 goes first, so a hat carried over into the next salon would fail the run for
  // character 1.
  for (int n : {3, 1}) {
    SCOPED_TRACE(n);
    StartScene(n);
    Image* hat = manager->hat.get();
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->gameObject()->activeSelf(), n == 3);
    if (n == 3) {
      ASSERT_TRUE(hat->sprite);
      EXPECT_EQ(hat->sprite->name, "item_09_11");
      // The hat is drawn at its sprite's own size, not stretched to a fixed box.
      EXPECT_EQ(ScreenParts::Rect(hat->gameObject())->sizeDelta(), hat->sprite->rect().size());
    }
  }
}

TEST_F(SalonSceneTest, OneStrandPerLayoutRecordInItsLayer) {
  StartSettled(2);
  auto layout = Resources::Load<HairCharacterData>("model/hair_character_2");
  ASSERT_TRUE(layout);
  // Strand i is compared with record i below, so the counts must agree before the loop indexes
  // both lists.
  ASSERT_EQ(manager->allHairs.size(), layout->data.size());
  for (size_t i = 0; i < layout->data.size(); ++i) {
    Hair* hair = manager->allHairs[i].get();
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->isFront, layout->data[i].isFront);
    EXPECT_EQ(hair->transform()->parent(),
              layout->data[i].isFront ? manager->hairsFront.get() : manager->hairsBack.get());
    EXPECT_FALSE(Lerpix::HasTween(hair->gameObject())) << "the sway has ended";
  }
}

// A shaved record gives a bald strand; a length of 50 half the template's height.
TEST_F(SalonSceneTest, TheLayoutSizesStrandsFromTheirRecords) {
  StartSettled(1);
  // The state wins over the length: the bald record asks for 80 and still gets height 0. For the
  // others the length is a percentage of the template's height, so 50 gives half and 100 all of
  // it. Style 3 is expected to come out as BigCurl.
  HairCharacter bald, half, front;
  bald.state = 1;
  bald.length = 80;
  half.length = 50;
  front.length = 100;
  front.isFront = true;
  front.style = 3;
  // Records and strands are replaced together and in the same order, so that index i means the
  // same strand in both lists when InitHairs runs.
  manager->hairCharacterDatas = {bald, half, front};
  manager->allHairs.clear();
  for (const HairCharacter& r : manager->hairCharacterDatas) {
    GameObject* copy = Instantiate(manager->hairTemplate.get(),
                                   r.isFront ? manager->hairsFront.get() : manager->hairsBack.get(), false);
    manager->allHairs.emplace_back(copy->GetComponent<Hair>());
  }
  // One frame passes between making the copies and laying them out, so InitHairs works on strands
  // already in the running scene.
  world.Step();
  manager->InitHairs();
  EXPECT_EQ(manager->allHairs[0]->Height(), 0);
  EXPECT_FLOAT_EQ(manager->allHairs[1]->Height(), HairTemplates::kStrandHeight / 2);
  EXPECT_FLOAT_EQ(manager->allHairs[2]->Height(), HairTemplates::kStrandHeight);
  EXPECT_EQ(manager->allHairs[2]->curlState, Hair::CurlState::BigCurl);
  // Every strand starts 10 degrees off and rests at its laid-out angle after a second.
  auto offBy = [&](float expected) {
    // Gives the signed difference between two angles. Adding 720 keeps the value positive, because
    // fmod keeps the sign of its input, and results above 180 are folded to the negative side: 350
    // against 0 becomes 1070, then 350, then -10.
    const float d = std::fmod(manager->allHairs[1]->transform()->eulerAngles().z - expected + 720.0f, 360.0f);
    return d > 180 ? d - 360 : d;
  };
  const float laidOut = 0;  // its record stands it straight up
  EXPECT_NEAR(offBy(laidOut), 10, 0.01);
  // The extra 0.2 seconds leave a margin after the one-second sway.
  world.StepSeconds(1.2);
  EXPECT_NEAR(offBy(laidOut), 0, 0.01);
}

TEST_F(SalonSceneTest, TheStripHasEveryPageTheBottomLineAndNoToolOn) {
  StartSettled(1);
  ASSERT_GE(manager->panels.size(), 8u);
  EXPECT_EQ(manager->scrollRectSnap->itemCount, static_cast<int>(manager->panels.size()));
  EXPECT_EQ(manager->itemsContent->childCount(), static_cast<int>(manager->panels.size()));
  // The strip's top edge is taken in its own space and turned into a world height, which makes it
  // comparable with the bottom line: 550 for the edge, 750 for the line.
  const float stripTop = manager->scrollPanel->TransformPoint({0, manager->scrollPanel->rect().yMax(), 0}).y;
  EXPECT_FLOAT_EQ(stripTop, 150 + 400) << "the strip stands on the banner's room";
  EXPECT_FLOAT_EQ(manager->bottomLineUserInteraction, stripTop + 200) << "200 above the strip's top edge";
  // The list must point at the pages standing in the strip, since later code reaches a page
  // through either one.
  for (size_t i = 0; i < manager->panels.size(); ++i)
    EXPECT_EQ(manager->panels[i]->transform()->parent(), manager->itemsContent.get()) << "the built page " << i;
  const std::set<ToggleItemKind> expected = {
      ToggleItemKind::Soap,     ToggleItemKind::ShowerFaucet, ToggleItemKind::Towel,     ToggleItemKind::HairDrayer,
      ToggleItemKind::Comb,     ToggleItemKind::Scisors,      ToggleItemKind::HairGrow,  ToggleItemKind::Razor,
      ToggleItemKind::Shaver,   ToggleItemKind::CurlerSmall,  ToggleItemKind::CurlerBig, ToggleItemKind::Straitener,
      ToggleItemKind::HairSpray};
  // A set folds repeated kinds together, as many toggles are sprays. Comparing whole sets catches
  // a missing tool as well as an unexpected one.
  std::set<ToggleItemKind> found;
  for (ToggleItem* item : manager->itemsContent->gameObject()->GetComponentsInChildren<ToggleItem>()) {
    found.insert(item->toggleItemKind);
    EXPECT_FALSE(item->GetComponent<Toggle>()->isOn()) << "no tool starts switched on";
  }
  EXPECT_EQ(found, expected);
  EXPECT_EQ(manager->currentToggleItemKind, ToggleItemKind::None);
}

// Pages come one a frame, each scaled to the strip's width and centred in its slot.
TEST_F(SalonSceneTest, FourPagesAreBuiltOneAFrameScaledToThePanel) {
  // A small salon made by hand with four plain pages, so that the frame count, scale and positions
  // can be worked out exactly.
  world.StartWithScene("Salon", [this] {
    GameObject* content = ScreenParts::CreateScreenRoot();
    manager = SalonParts::AddCharacter(content, {0, 290}, [content](GamePlayManager& m) {
      GameObject* holder = ui::CreateUIObject("Templates", content->transform());
      // The page templates wait under an inactive holder and so are not shown before they are
      // built into the strip.
      holder->SetActive(false);
      GameObject* strip = ScreenParts::Place(ui::CreateUIObject("Strip", content->transform()), {0, -760}, {1080, 400});
      GameObject* items = ui::CreateUIObject("Items", strip->transform());
      ScreenParts::Rect(items)->SetPivot({0, 0});
      auto* snap = strip->AddComponent<SnapScrollRect>();
      // Set by hand to match the four pages added below.
      snap->itemCount = 4;
      m.scrollPanel = ScreenParts::Rect(strip);
      m.itemsContent = ScreenParts::Rect(items);
      for (int i = 0; i < 4; ++i)
        m.panels.emplace_back(ScreenParts::Place(ui::CreateUIObject("Page" + std::to_string(i), holder->transform()),
                                                 {0, 0}, {540, 200}));
    });
  });
  EXPECT_EQ(manager->itemsContent->childCount(), 1) << "the first page once the first frame ends";
  // The first page is already there, so the count starts at 2 and each step must add exactly one
  // page.
  for (int frame = 2; frame <= 4; ++frame) {
    world.Step();
    EXPECT_EQ(manager->itemsContent->childCount(), frame) << "frame " << frame;
  }
  EXPECT_FLOAT_EQ(manager->itemsContent->rect().width, 4 * 1080);
  for (int i = 0; i < 4; ++i) {
    Transform* page = manager->itemsContent->GetChild(i);
    // 1080 / 540 and 400 / 200 both give 2, so the page fills the strip in width and height.
    EXPECT_EQ(page->localScale(), Vector3(2, 2, 1));
    // Half a slot is added to reach the middle: the pages stand at 540, 1620, 2700 and 3780.
    EXPECT_EQ(page->localPosition(), Vector3(1080 * (i + 0.5f), 0, 0));
    EXPECT_EQ(manager->panels[i].get(), page->gameObject());
  }
}

TEST_F(SalonSceneTest, TheActiveToolFollowsTheSnappedPagesToggle) {
  StartSettled(1);
  manager->MoveToPanel(0);
  EXPECT_EQ(manager->currentToggleItemKind, ToggleItemKind::None) << "no toggle on";
  auto toggles = BuiltPage(1)->GetComponentsInChildren<Toggle>();
  ASSERT_GE(toggles.size(), 2u);
  // Switching the toggle on without notifying keeps its own handlers out of it, so the tool can
  // only change because MoveToPanel reads the page. The second toggle is used so that merely
  // taking the first one would fail.
  toggles[1]->SetIsOnWithoutNotify(true);
  manager->MoveToPanel(1);
  EXPECT_EQ(manager->currentToggleItemKind, toggles[1]->GetComponent<ToggleItem>()->toggleItemKind);
  // An index just before the first page or just past the last is ignored, and the tool chosen
  // before stays active.
  for (int outside : {-1, static_cast<int>(manager->panels.size())}) {
    manager->MoveToPanel(outside);
    EXPECT_EQ(manager->currentToggleItemKind, toggles[1]->GetComponent<ToggleItem>()->toggleItemKind);
  }
}

TEST_F(SalonSceneTest, SprayEntriesGiveASpriteNumberOrAStepGradient) {
  StartOnPage(3);
  ASSERT_EQ(manager->scrollRectSnap->CurrentIndex(), 3);
  // The name is given without its extension, while the entries store it with ".png". The lookup
  // uses the list of the page the strip stands on, here panel_3.
  const GamePlayManager::SprayData numbered = manager->LoadSprayData("spray_3_1");
  EXPECT_EQ(numbered.hairSpriteNumber, 7);

  PanelData twoColours;
  twoColours.filename = "mine.png";
  twoColours.colors = {"255 0 0", "0 0 255"};
  manager->sprayPanelsDatas.panel_3.push_back(twoColours);
  const GamePlayManager::SprayData striped = manager->LoadSprayData("mine");
  EXPECT_EQ(striped.hairSpriteNumber, 0);
  ASSERT_TRUE(striped.sprayGradient);
  EXPECT_EQ(striped.sprayGradient->mode(), Gradient::Mode::Fixed);
  // Each colour's key stands at the end of its share: with two colours, 1/2 and 2/2. In Fixed mode
  // the colours do not blend, so red fills the lower half and blue the rest.
  const std::vector<std::pair<float, Color>> keys = {{0.5f, Color(1, 0, 0)}, {1.0f, Color(0, 0, 1)}};
  EXPECT_EQ(striped.sprayGradient->Keys(), keys);

  // A name with no entry gives sprite number 0 and no gradient. "mine.png" fails although "mine"
  // was found, because the name must come without the extension.
  for (const char* unknown : {"spray_3_9", "mine.png", ""}) {
    const GamePlayManager::SprayData none = manager->LoadSprayData(unknown);
    EXPECT_EQ(none.hairSpriteNumber, 0) << unknown;
    EXPECT_FALSE(none.sprayGradient) << unknown;
  }
}

TEST_F(SalonSceneTest, ASprayOffTheSprayPagesHasNoData) {
  // The same name gave sprite 7 on page 3; on page 2 there is no spray list to find it in.
  StartOnPage(2);
  const GamePlayManager::SprayData none = manager->LoadSprayData("spray_3_1");
  EXPECT_EQ(none.hairSpriteNumber, 0);
  EXPECT_FALSE(none.sprayGradient);
}

TEST_F(SalonSceneTest, EverySprayToggleHasItsEntryInTheGameData) {
  StartSettled(1);
  int sprays = 0;
  for (int page = 0; page < manager->itemsContent->childCount(); ++page)
    for (HairSpray* spray : BuiltPage(page)->GetComponentsInChildren<HairSpray>()) {
      ++sprays;
      SCOPED_TRACE(spray->thumbFileName);
      // This must hold before the list is picked, because the choice below sends every page other
      // than 3 and 4 to panel_5.
      ASSERT_TRUE(page >= 3 && page <= 5) << "a spray on page " << page;
      const auto& list = page == 3   ? manager->sprayPanelsDatas.panel_3
                         : page == 4 ? manager->sprayPanelsDatas.panel_4
                                     : manager->sprayPanelsDatas.panel_5;
      const bool listed = std::any_of(list.begin(), list.end(),
                                      [&](const PanelData& d) { return d.filename == spray->thumbFileName + ".png"; });
      EXPECT_TRUE(listed);
    }
  // Guards against a strip without sprays, for which the loops would pass unchecked.
  EXPECT_GE(sprays, 12);
}

// In the salon a locked item opens at once: the first tap unlocks the whole page.
TEST_F(SalonSceneTest, TheFirstTapOnTheLockedPageOpensItAndOtherKeysStayLocked) {
  StartOnPage(5);
  ASSERT_EQ(manager->LockedPanels, std::vector<int>{5});
  auto locks = BuiltPage(5)->GetComponentsInChildren<PremiumItem>();
  ASSERT_FALSE(locks.empty());
  for (PremiumItem* lock : locks) {
    EXPECT_EQ(lock->itemKey, "category");
    EXPECT_GE(lock->itemID, 0);
    EXPECT_TRUE(lock->GetComponent<ToggleItem>()->isLocked);
  }
  // The event is raised directly, without a tap, to try the two conditions apart: a wrong key with
  // a valid item, then the right key with item -1.
  PremiumItem::OnPremiumAction.Raise("other", 0);
  PremiumItem::OnPremiumAction.Raise("category", -1);
  EXPECT_EQ(manager->LockedPanels, std::vector<int>{5}) << "another key or no item leaves the page locked";
  EXPECT_TRUE(locks[0]->GetComponent<ToggleItem>()->isLocked);

  // Corners 0 and 2 lie opposite each other, so their average is the middle of the item.
  auto corners = ScreenParts::Rect(locks[0]->gameObject())->GetWorldCorners();
  const Vector2 center((corners[0] + corners[2]) * 0.5f);
  world.Tap(center);
  world.Step(5);
  EXPECT_TRUE(manager->LockedPanels.empty());
  // Only the first item was tapped, yet each lock on the page must open and lose its indicator.
  for (PremiumItem* lock : locks) {
    EXPECT_FALSE(lock->GetComponent<ToggleItem>()->isLocked);
    EXPECT_EQ(lock->defaultIndicatorKind, IndicatorKind::None);
  }
  EXPECT_EQ(manager->currentToggleItemKind, ToggleItemKind::None) << "the tap only opened the page";
  // The same spot is tapped again: now that the page is open, the tap selects the spray and stores
  // its data under page 5.
  world.Tap(center);
  world.Step(5);
  EXPECT_EQ(manager->currentToggleItemKind, ToggleItemKind::HairSpray);
  EXPECT_EQ(manager->sprayDataByPanelIndex.count(5), 1u);
}

// Every zone the makeup and dress-up items look for is on the character, a trigger with its tag;
// the painted and dressed ones carry an image.
TEST_F(SalonSceneTest, TheCharacterCarriesEveryItemZone) {
  StartScene(1);
  const struct {
    const char* tag;
    int count;
    bool image;
  } zones[] = {{"Head", 1, false},     {"Lips", 1, true},        {"Eyelashes", 2, true}, {"Cheek", 2, true},
               {"EyeShadow", 2, true}, {"Hair", 1, true},        {"Eyes", 1, true},      {"DropArea", 1, false},
               {"DressTop", 1, true},  {"DressBottom", 1, true}, {"Earings", 1, true},   {"Neckless", 1, true},
               {"Wings", 1, true},     {"Waist", 1, true}};
  for (const auto& z : zones) {
    SCOPED_TRACE(z.tag);
    int count = 0;
    // Passing true takes in inactive objects too, so a zone counts even while it is hidden.
    for (Collider2D* c : manager->character->GetComponentsInChildren<Collider2D>(true)) {
      if (!c->CompareTag(z.tag)) continue;
      ++count;
      EXPECT_TRUE(c->isTrigger());
      // Checked both ways: a zone listed without an image must not have one.
      EXPECT_EQ(c->GetComponent<Image>() != nullptr, z.image);
    }
    EXPECT_EQ(count, z.count);
  }
  // These two are looked up by child name, not by tag.
  for (const char* child : {"hat", "sunglasses"}) {
    Transform* t = manager->character->transform()->Find(child);
    ASSERT_NE(t, nullptr) << child;
    EXPECT_NE(t->gameObject()->GetComponent<Image>(), nullptr);
  }
  EXPECT_TRUE(manager->IsTouchingHead(manager->character->transform()->position() + Vector3(0, 215, 0)));
}

}  // namespace
