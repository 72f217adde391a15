// Drawing and hit-testing of canvases through the headless device.
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Objects.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {
using uitest::MakeCanvas;
using uitest::MakeImage;

// Rejects any point, so a graphic on the same object is passed through while this filter is
// enabled, and the ray goes on to what lies behind it.
class Veto : public Behaviour, public ICanvasRaycastFilter {
  ENGINE_COMPONENT(Veto, Behaviour)
 public:
  bool IsRaycastLocationValid(Vector2, Camera*) override { return false; }
};

Color At(const Texture& t, int x, int y) { return t.GetPixel(x, y); }
// The tolerance of 2/255 allows each channel to be two 8-bit steps off, enough for rounding but
// not for a wrong colour. A mismatch is not fatal, so the later points of a test are still
// checked.
void ExpectColor(const Texture& t, int x, int y, Color want, const char* what) {
  EXPECT_TRUE(At(t, x, y).Approximately(want, 2.f / 255))
      << what << " at " << x << "," << y << ": " << At(t, x, y).ToString();
}

// Two canvases over the same spot: the higher sorting order draws on top and is hit first,
// whatever the order they were made in.
class TwoCanvases : public ::testing::Test {
 protected:
  void SetUp() override {
    // Top is made first on purpose: if creation order decided, the Bottom canvas would cover it.
    // The three squares share a centre and are nested 100, 200 and 300 wide, so the distance from
    // the centre picks which of them lie under a point: 80 px is past red's 50 but within green's
    // 100, and 120 px is within blue's 150 only.
    world.StartWithScene("Main", [&] {
      Canvas* top = MakeCanvas("Top", 5);
      Canvas* bottom = MakeCanvas("Bottom", 0);
      red = MakeImage("Red", top->transform(), {0, 0}, {100, 100}, Color::Red());
      blue = MakeImage("Blue", bottom->transform(), {0, 0}, {300, 300}, Color::Blue());
      green = MakeImage("Green", bottom->transform(), {0, 0}, {200, 200}, Color::Green());
    });
  }
  // Keeps the order in which RaycastAll returns its results, because the tests compare the order
  // as well as the names.
  std::vector<std::string> HitNames(Vector2 p) {
    std::vector<std::string> names;
    for (const RaycastResult& r : EventSystem::RaycastAll(p)) names.push_back(r.gameObject->name);
    return names;
  }
  TestWorld world;
  Image* red = nullptr;
  Image* blue = nullptr;
  Image* green = nullptr;
  // The middle of the 1080 x 1920 screen, where position {0, 0} on both canvases falls.
  const Vector2 center{540, 960};
};

TEST_F(TwoCanvases, HigherOrderDrawsOnTopAndIsHitFirst) {
  auto frame = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(frame);
  ExpectColor(*frame, 540, 960, Color::Red(), "top canvas");
  ExpectColor(*frame, 540 + 80, 960, Color::Green(), "later sibling over earlier");
  ExpectColor(*frame, 540 + 120, 960, Color::Blue(), "first sibling");
  // Blue, the largest square, starts at x 390 and y 810, so this point shows what the frame is
  // cleared to.
  ExpectColor(*frame, 10, 10, Color::Black(), "clear");
  EXPECT_EQ(HitNames(center), (std::vector<std::string>{"Red", "Green", "Blue"}));
  EXPECT_EQ(HitNames(center + Vector2(120, 0)), (std::vector<std::string>{"Blue"}));
  EXPECT_TRUE(HitNames({10, 10}).empty());
}

// The cases share one scene: each makes a single change, reads the hits and is then undone. No
// frame is stepped between the change and the raycast, so hit-testing has to see the new state at
// once.
TEST_F(TwoCanvases, OnlyActiveEnabledRaycastTargetsThatNoFilterVetoesAreHit) {
  struct Case {
    const char* change;
    std::function<void()> apply;
    std::vector<std::string> hits;
  };
  const Case cases[] = {
      {"filter vetoes: passed through", [&] { red->gameObject()->AddComponent<Veto>(); }, {"Green", "Blue"}},
      {"disabled filter does not veto",
       [&] { red->gameObject()->AddComponent<Veto>()->SetEnabled(false); },
       {"Red", "Green", "Blue"}},
      {"raycastTarget off", [&] { red->raycastTarget = false; }, {"Green", "Blue"}},
      {"graphic disabled", [&] { green->SetEnabled(false); }, {"Red", "Blue"}},
      {"object inactive", [&] { green->gameObject()->SetActive(false); }, {"Red", "Blue"}},
      {"canvas order swapped", [&] { red->canvas()->sortingOrder = -1; }, {"Green", "Blue", "Red"}},
  };
  for (const Case& c : cases) {
    c.apply();
    EXPECT_EQ(HitNames(center), c.hits) << c.change;
    // Undo for the next case.
    for (Veto* v : red->gameObject()->GetComponents<Veto>()) Destroy(v);
    // Gives the destroyed filters a frame to go. An enabled Veto left on Red would drop it from
    // the hits of the following cases.
    world.Step();
    red->raycastTarget = true;
    green->SetEnabled(true);
    green->gameObject()->SetActive(true);
    // The 5 is the order Top gets in SetUp. It has to be kept the same as there, since the swapped
    // case works by putting Top at -1, under Bottom's 0.
    red->canvas()->sortingOrder = 5;
  }
}

// A quarter of 100 rows is 25, and y runs upwards, so rows 75 to 99 of the capture must be white
// and rows 0 to 74 black.
TEST(UiRenderTest, VerticalFillFromTheTopDrawsExactlyTheTopQuarter) {
  TestWorld world;
  Image* img = nullptr;
  world.StartWithScene("Main", [&] {
    Canvas* c = MakeCanvas("Canvas");
    img = MakeImage("Bar", c->transform(), {0, 0}, {100, 100}, Color::White());
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Vertical;
    img->fillOrigin = static_cast<int>(Image::OriginVertical::Top);
    img->fillAmount = 0.25f;
  });
  // The bar covers x 490..590, y 910..1010 (screen pixels, y up).
  auto shot = ScreenCapture::ReadPixels(Rect(490, 910, 100, 100));
  // The asserts stop the test before the loop reads pixels from a missing capture or one of
  // another size. Coordinates in the capture start at the corner of the region read: its pixel
  // (50, 75) is (540, 985) on the screen.
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), 100);
  ASSERT_EQ(shot->height(), 100);
  // Wrong pixels are counted and checked once, so a bad fill gives one failure rather than
  // thousands.
  int wrong = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const Color want = y >= 75 ? Color::White() : Color::Black();
      if (!shot->GetPixel(x, y).Approximately(want)) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
  ExpectColor(*shot, 50, 75, Color::White(), "lowest filled row");
  ExpectColor(*shot, 50, 74, Color::Black(), "highest empty row");
}

// Window covers x 490..590 and Inner x 540..740, so only x 540..590 of Inner lies within the mask.
// The point at 580 falls in that strip; the one at 620 is inside Inner's own rectangle but outside
// the window.
TEST(UiRenderTest, MaskClipsDrawingAndHitsOfItsChildren) {
  TestWorld world;
  Image* inner = nullptr;
  world.StartWithScene("Main", [&] {
    Canvas* c = MakeCanvas("Canvas");
    Image* window = MakeImage("Window", c->transform(), {0, 0}, {100, 100}, Color::Blue());
    window->gameObject()->AddComponent<Mask>();
    inner = MakeImage("Inner", window->transform(), {100, 0}, {200, 50}, Color::Red());
  });
  auto frame = ScreenCapture::CaptureScreenshotAsTexture();
  ExpectColor(*frame, 580, 960, Color::Red(), "inside the mask");
  ExpectColor(*frame, 620, 960, Color::Black(), "clipped");
  auto hits = EventSystem::RaycastAll({580, 960});
  // Fatal, because front() on an empty vector is undefined.
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().graphic, inner);
  hits = EventSystem::RaycastAll({620, 960});
  // Inner's rectangle does cover this point, so an empty result shows that the mask limits hits
  // and not only drawing.
  EXPECT_TRUE(hits.empty());
}

TEST(UiRenderTest, RotatedScaledImageAndTextAndRawImageDraw) {
  TestWorld world;
  world.StartWithScene("Main", [&] {
    Canvas* c = MakeCanvas("Canvas");
    Image* img = MakeImage("Diamond", c->transform(), {-300, 0}, {100, 100}, Color(0, 1, 0, 1));
    // The turn and the scale both act about the image's centre, at screen point (240, 960).
    img->transform()->SetLocalEulerAngles({0, 0, 45});
    img->transform()->SetLocalScale({2, 2, 1});
    GameObject* t = ui::CreateUIObject("Label", c->transform());
    // Centred on the canvas, this rectangle covers x 340..740 and y 910..1010, the region searched
    // for red pixels below.
    uitest::Rt(t->transform())->SetSizeDelta({400, 100});
    auto* text = t->AddComponent<Text>();
    text->text = "Salon";
    text->fontSize = 80;
    text->color = Color::Red();
    text->alignment = TextAnchor::MiddleCenter;
    GameObject* raw = ui::CreateUIObject("Photo", c->transform());
    uitest::Rt(raw->transform())->SetAnchoredPosition({300, 0});
    auto* ri = raw->AddComponent<RawImage>();
    ri->texture = std::make_shared<Texture>(4, 4);
    ri->texture->Fill(Color(1, 1, 0, 1));
  });
  auto frame = ScreenCapture::CaptureScreenshotAsTexture();
  // 100 x 100 scaled twice and turned 45 degrees: a diamond reaching 141 px from its centre.
  ExpectColor(*frame, 240 + 130, 960, Color(0, 1, 0, 1), "tip of the diamond");
  // Here the offsets add up to 180, more than the 141 a point of the diamond can have, so it lies
  // outside. Without the turn the square would reach 100 px each way: this point would be inside
  // and the one at 130 px outside, so the pair tells the two poses apart.
  ExpectColor(*frame, 240 + 90, 960 + 90, Color::Black(), "outside the diamond's edge");
  // Hits follow the same pose.
  auto names = [](Vector2 p) {
    std::vector<std::string> n;
    for (const RaycastResult& r : EventSystem::RaycastAll(p)) n.push_back(r.gameObject->name);
    return n;
  };
  EXPECT_EQ(names({240 + 130, 960}), (std::vector<std::string>{"Diamond"}));
  EXPECT_TRUE(names({240 + 90, 960 + 90}).empty());
  ExpectColor(*frame, 840, 960, Color(1, 1, 0, 1), "raw image");
  // Counts clearly red pixels instead of comparing glyph shapes, so the check does not hang on the
  // exact font rendering. The diamond's tip reaches x 381, inside this region, but it is green and
  // fails the red test.
  int red = 0;
  for (int x = 340; x < 740; ++x)
    for (int y = 910; y < 1010; ++y)
      if (frame->GetPixel(x, y).r > 0.5f && frame->GetPixel(x, y).g < 0.2f) ++red;
  EXPECT_GT(red, 500) << "the text's glyphs";
}

TEST(UiRenderTest, SlicedKeepsBordersAndPreserveAspectAndNativeSizeFollowTheSprite) {
  TestWorld world;
  // 6 x 6: a 2-texel red border around a blue middle.
  auto tex = std::make_shared<Texture>(6, 6);
  // Point filtering keeps the edge between red and blue sharp. Blended texels near the border
  // would miss the colours expected there.
  tex->SetFilterMode(FilterMode::Point);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      tex->SetPixel(x, y, (x >= 2 && x < 4 && y >= 2 && y < 4) ? Color::Blue() : Color::Red());
  // The last argument gives the borders, 2 texels on each side, which slicing keeps at their own
  // size while the middle stretches.
  auto framed = Sprite::Create(tex, Rect(0, 0, 6, 6), {0.5f, 0.5f}, 100, Vector4(2, 2, 2, 2));
  auto wide = Sprite::Create(std::make_shared<Texture>(40, 20));
  wide->texture()->Fill(Color::Green());
  Image* sliced = nullptr;
  Image* fitted = nullptr;
  world.StartWithScene("Main", [&] {
    Canvas* c = MakeCanvas("Canvas");
    sliced = MakeImage("Frame", c->transform(), {-200, 0}, {60, 60});
    sliced->sprite = framed;
    sliced->type = Image::Type::Sliced;
    fitted = MakeImage("Photo", c->transform(), {200, 0}, {100, 100});
    fitted->sprite = wide;
    fitted->preserveAspect = true;
  });
  auto frame = ScreenCapture::CaptureScreenshotAsTexture();
  // The frame covers x 310..370, y 930..990.
  ExpectColor(*frame, 311, 931, Color::Red(), "corner");
  ExpectColor(*frame, 311, 960, Color::Red(), "left edge keeps 2 px");
  // A plain stretch from 6 to 60 px would make the border 20 px wide and this pixel red. Blue only
  // 3 px in shows that the border was not scaled.
  ExpectColor(*frame, 313, 960, Color::Blue(), "middle stretched from x 2 px in");
  ExpectColor(*frame, 340, 960, Color::Blue(), "middle");
  // 2:1 in a square: 100 x 50, centred by the pivot (y 935..985).
  ExpectColor(*frame, 740, 940, Color::Green(), "inside the fitted picture");
  // Photo's rectangle reaches down to y 910, so this point is inside the rectangle but under the
  // fitted picture, in the strip that keeping the aspect leaves empty.
  ExpectColor(*frame, 740, 930, Color::Black(), "below it");
  // The size becomes the sprite's own 40 x 20, replacing the 100 x 100 given above.
  fitted->SetNativeSize();
  EXPECT_EQ(uitest::Rt(fitted)->sizeDelta(), Vector2(40, 20));
}

// Cover fills the whole rectangle with the sprite's aspect kept, cropping the sprite around
// the pivot: a wide sprite loses its sides, a tall one its top and bottom.
TEST(UiRenderTest, CoverFillsTheRectangleAndCropsTheSpriteAroundThePivot) {
  TestWorld world;
  // 40 x 20, four stripes of 10 texels: red, green, blue, white from the left.
  auto wideTex = std::make_shared<Texture>(40, 20);
  wideTex->SetFilterMode(FilterMode::Point);
  const Color stripes[4] = {Color::Red(), Color::Green(), Color::Blue(), Color::White()};
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) wideTex->SetPixel(x, y, stripes[x / 10]);
  // 20 x 40, four bands of 10 texels: red, green, blue, white from the bottom.
  auto tallTex = std::make_shared<Texture>(20, 40);
  tallTex->SetFilterMode(FilterMode::Point);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 20; ++x) tallTex->SetPixel(x, y, stripes[y / 10]);
  auto wide = Sprite::Create(wideTex), tall = Sprite::Create(tallTex);
  Image *centred = nullptr, *leftPivot = nullptr, *banded = nullptr;
  world.StartWithScene("Main", [&] {
    Canvas* c = MakeCanvas("Canvas");
    centred = MakeImage("Centred", c->transform(), {-300, 0}, {200, 200});
    leftPivot = MakeImage("LeftPivot", c->transform(), {0, 0}, {200, 200});
    banded = MakeImage("Banded", c->transform(), {300, 0}, {200, 100});
    centred->sprite = leftPivot->sprite = wide;
    banded->sprite = tall;
    for (Image* i : {centred, leftPivot, banded}) i->aspectMode = Image::AspectMode::Cover;
    // The anchored position places the pivot, so with the pivot on the left edge x has to be -100
    // for the rectangle to stay centred on the canvas. Only the cropping then differs from
    // Centred.
    uitest::Rt(leftPivot)->SetPivot({0, 0.5f});
    uitest::Rt(leftPivot)->SetAnchoredPosition({-100, 0});
  });
  EXPECT_EQ(centred->DrawnRect(), Rect(-100, -100, 200, 200));
  // The larger of the scales 200/40 = 5 and 200/20 = 10 is used. At 10 px a texel the square shows
  // 20 of the 40 columns, and a centred pivot cuts 10 from each side, leaving columns 10 to 29:
  // the green and blue stripes.
  EXPECT_EQ(centred->DrawnSpriteRect(), Rect(10, 0, 20, 20));
  auto frame = ScreenCapture::CaptureScreenshotAsTexture();
  // Centred: the middle half of the stripes over the whole square (x 140..340, y 860..1060).
  ExpectColor(*frame, 142, 862, Color::Green(), "centred, bottom-left corner");
  ExpectColor(*frame, 337, 1057, Color::Blue(), "centred, top-right corner");
  // Pivot at the left edge: the left half (x 440..640).
  ExpectColor(*frame, 442, 960, Color::Red(), "left pivot, left side");
  // All the surplus is cut from the right, so columns 0 to 19 remain. This pixel is 197 px in,
  // which is column 19, the last green one.
  ExpectColor(*frame, 637, 960, Color::Green(), "left pivot, right side");
  // A tall sprite in a wide rect keeps its middle bands (x 740..940, y 910..1010).
  ExpectColor(*frame, 840, 912, Color::Green(), "tall, bottom");
  // The scale is again 10, from 200/20, so 100 px of height show 10 of the 40 rows, 15 to 24.
  // Green ends at row 19 and blue begins at row 20.
  ExpectColor(*frame, 840, 1007, Color::Blue(), "tall, top");
  ExpectColor(*frame, 840, 905, Color::Black(), "nothing below the rect");
  // Sliced images ignore the aspect mode.
  banded->type = Image::Type::Sliced;
  // The aspectMode field still holds Cover; the image type overrides it, and the whole sprite is
  // used again.
  EXPECT_EQ(banded->EffectiveAspectMode(), Image::AspectMode::Stretch);
  EXPECT_EQ(banded->DrawnSpriteRect(), Rect(0, 0, 20, 40));
}

TEST(UiRenderTest, ParticlesDrawInHierarchyOrder) {
  TestWorld world;
  ParticleSystem* ps = nullptr;
  world.StartWithScene("Main", [&] {
    Canvas* c = MakeCanvas("Canvas");
    MakeImage("Back", c->transform(), {0, 0}, {300, 300}, Color::Blue());
    GameObject* sparks = ui::CreateUIObject("Sparks", c->transform());
    ps = sparks->AddComponent<ParticleSystem>();
    // Keeps the scene's own frames from emitting, so the particles come from the Play and Simulate
    // calls below.
    ps->playOnAwake = false;
    // With no speed and no radius the particles stay at the emitter's centre and cover x 520..560.
    // Front begins at x 550, which leaves 550..560 where both would draw.
    ps->startSpeed = 0;
    ps->startSize = 40;
    ps->shape.radius = 0;
    ps->startColor = Gradient::Solid(Color::Red());
    ps->rateOverTime = 100;
    MakeImage("Front", c->transform(), {60, 0}, {100, 100}, Color::Green());
  });
  ps->Play();
  // At 100 particles a second, 0.05 s yields about five. The assert that follows keeps the colour
  // checks from running with none.
  ps->Simulate(0.05f);
  ASSERT_GT(ps->particleCount(), 0);
  auto frame = ScreenCapture::CaptureScreenshotAsTexture();
  ExpectColor(*frame, 540, 960, Color::Red(), "particles over the earlier sibling");
  ExpectColor(*frame, 555, 960, Color::Green(), "under the later sibling");
}

// Hides an image, waits for the end of that frame, then captures the screen and notes the frame
// number. Start sets this going, so hideFirst must be assigned before Start runs.
class Capturer : public Behaviour {
  ENGINE_COMPONENT(Capturer, Behaviour)
 public:
  std::shared_ptr<Texture> shot;
  int64_t shotFrame = 0;
  Ref<Image> hideFirst;
  void Start() override { StartRoutine(Capture()); }
  Routine Capture() {
    // Hidden before the wait, so the frame drawn meanwhile is already without it.
    hideFirst->gameObject()->SetActive(false);
    co_await WaitForEndOfFrame();
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    // Read right after the capture with no wait between, so the number belongs to the frame in the
    // picture.
    shotFrame = Time::frameCount();
  }
};

TEST(UiRenderTest, CaptureAfterTheEndOfFrameReadsThatFrame) {
  TestWorld world;
  Capturer* cap = nullptr;
  world.StartWithScene("Main", [&] {
    Canvas* c = MakeCanvas("Canvas");
    MakeImage("Back", c->transform(), {0, 0}, {100, 100}, Color::Blue());
    Image* button = MakeImage("Button", c->transform(), {0, 0}, {50, 50}, Color::Red());
    cap = GameObject::Create("Camera")->AddComponent<Capturer>();
    // Set while the scene is being built, since Capture dereferences it as soon as it starts.
    cap->hideFirst = button;
  });
  // The test steps no further frames: the capture has to be there once the scene has started.
  ASSERT_TRUE(cap->shot);
  ExpectColor(*cap->shot, 540, 960, Color::Blue(), "hidden before the frame was drawn");
  // Equal numbers show that the capture read the frame just rendered, not an earlier one.
  EXPECT_EQ(UiRenderer::LastRenderedFrame(), cap->shotFrame);
}

}  // namespace
}  // namespace engine
