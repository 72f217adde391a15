/*
 * Puts the window face through what a player does: it shows ads, forms, dialogs, notices and the
 * review card, taps their parts at real screen positions, and checks what remains on screen and
 * what was reported back. A tap removes the panel at once, while its answer waits on the
 * main-thread queue, so tests check the panel first and settle the queue before they check the
 * callback. Parts are found by their path below the panel, which makes object names such as
 * "Card/Accept" part of what is tested. The screenshot tests render small frames, save them as
 * images and sample single pixels.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/MainThread.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "platform/DeviceProfile.h"
#include "platform/HeadlessPlayerFace.h"
#include "platform/StandInArt.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/consent/ConsentForm.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/faces/FaceToast.h"
#include "platform/faces/WindowPlayerFace.h"
#include "platform/review/ReviewScript.h"
#include "platform/testing/StandInWorld.h"

using platform::FormAnswer;
using platform::WindowPlayerFace;
using ::testing::ElementsAre;

namespace {

// The centre of an object's rectangle in screen points, where a finger would press it.
engine::Vector2 CentreOf(engine::GameObject* go) {
  // Corners 0 and 2 are the bottom left and the top right, so their average is the middle: (0, 0)
  // and (1080, 150) give (540, 75).
  auto corners = static_cast<engine::RectTransform*>(go->transform())->GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// Returns null both for a missing form and for a missing path, so a test can check that a part is
// absent. Callers that use the result directly need the part to exist.
engine::GameObject* Part(engine::GameObject* form, const std::string& path) {
  engine::Transform* t = form ? form->transform()->Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

std::string TestDataFolder() {
  const char* base = std::getenv("SALON_TEST_TMP");
  auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "faces";
  std::filesystem::create_directories(dir);
  return dir.string();
}

class WindowFaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // StandInWorld begins with the headless face, so the window face is installed over it, once a
    // scene is running.
    UseStandInArt(world);
    world.StartWithScene("Main", [] {});
    face = WindowPlayerFace::Install();
  }
  void Settle() {
    // A callback may queue another one, so a single drain may not be enough. The limit of 20
    // rounds keeps a callback that queues itself again from hanging the test.
    for (int i = 0; i < 20 && !engine::MainThread::Empty(); ++i) engine::MainThread::Drain();
  }
  // Declared before the world and the face, so it is destroyed after them, and a callback that
  // fires during their teardown still finds a live vector.
  std::vector<std::string> events;
  platform::StandInWorld world;
  std::shared_ptr<WindowPlayerFace> face;
};

TEST_F(WindowFaceTest, ClickingCloseClosesTheFullScreenAdAndNothingElseDoes) {
  std::shared_ptr<platform::ads::InterstitialAd> ad;
  platform::ads::InterstitialAd::Load("inter-unit", {}, [&](auto loaded, auto) { ad = loaded; });
  ASSERT_TRUE(world.StepUntil([&] { return ad != nullptr; }, 120));
  ad->OnAdFullScreenContentClosed += [&] { events.push_back("closed"); };
  ad->Show();
  world.Step();
  engine::GameObject* panel = face->TopFullScreenAd();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Part(panel, "Unit")->GetComponent<engine::Text>()->text, "inter-unit");
  EXPECT_EQ(Part(panel, "Reward"), nullptr) << "an interstitial promises no reward";

  // The title lies on the same panel as the close button, so this tap reaches the ad without
  // hitting the button. The 3 seconds and the settling give a wrong close time to show up.
  world.Tap(CentreOf(Part(panel, "Title")));
  world.StepSeconds(3);
  Settle();
  EXPECT_TRUE(events.empty()) << "a tap beside the close button closed the ad";
  ASSERT_NE(face->TopFullScreenAd(), nullptr);

  // The panel is gone right after the tap, but the closed event is only looked for once the queue
  // has run. An ad that has been shown is used up, hence the last check.
  world.Tap(CentreOf(Part(panel, "Close")));
  EXPECT_EQ(face->TopFullScreenAd(), nullptr);
  Settle();
  EXPECT_THAT(events, ElementsAre("closed"));
  EXPECT_FALSE(ad->CanShowAd());
}

TEST_F(WindowFaceTest, RewardedAdCountsDownToTheReward) {
  face->ShowFullScreenAd("RewardedAd", "rew-unit", [] {});
  world.Step(2);
  // The label is fetched once and read again after each wait, so the face has to update this same
  // object during the countdown and not build a new one.
  auto* note = Part(face->TopFullScreenAd(), "Reward")->GetComponent<engine::Text>();
  EXPECT_EQ(note->text, "Reward in 5 s");
  // The remaining time is rounded up: after about 2.5 of the 5 seconds, some 2.5 are left and the
  // text says 3. Another 3 seconds take it past the end, where the text changes to the earned
  // message.
  world.StepSeconds(2.5);
  EXPECT_EQ(note->text, "Reward in 3 s");
  world.StepSeconds(3);
  EXPECT_EQ(note->text, "Reward earned: close the ad");
}

TEST_F(WindowFaceTest, ConsentFormButtonsAnswerTheStandIn) {
  struct Case {
    const char* button;
    FormAnswer answer;
    const char* recorded;
  };
  for (const Case& c : {Case{"Accept", FormAnswer::Accept, "ConsentForm answered accept"},
                        Case{"Decline", FormAnswer::Decline, "ConsentForm answered decline"}}) {
    SCOPED_TRACE(c.button);
    // Starts empty so that "not answered yet" differs from either answer. It stays empty after the
    // tap has removed the form, and is filled when the queue runs.
    std::optional<FormAnswer> answer;
    face->ShowConsentForm([&](FormAnswer a) { answer = a; });
    world.Step();
    world.Tap(CentreOf(Part(face->ConsentForm(), std::string("Card/") + c.button)));
    EXPECT_EQ(face->ConsentForm(), nullptr);
    EXPECT_FALSE(answer) << "answered inside the click, not on the main-thread queue";
    Settle();
    EXPECT_EQ(answer, c.answer);
  }

  // Through the consent stand-in: the click is the player's decision.
  platform::DeviceProfile::Set(nlohmann::json{{"consent", {{"region", "eea"}, {"answer", "none"}}}});
  bool updated = false, formDone = false;
  platform::consent::ConsentInformation::Update({}, [&](auto e) { updated = !e; });
  Settle();
  ASSERT_TRUE(updated);
  platform::consent::ConsentForm::LoadAndShowConsentFormIfRequired([&](auto e) { formDone = !e; });
  Settle();
  world.Step();
  ASSERT_NE(face->ConsentForm(), nullptr);
  world.Tap(CentreOf(Part(face->ConsentForm(), "Card/Accept")));
  Settle();
  EXPECT_TRUE(formDone);
  EXPECT_EQ(platform::consent::ConsentInformation::GetConsentStatus(), platform::consent::ConsentStatus::Obtained);
}

TEST_F(WindowFaceTest, DialogButtonsGiveTheAndroidCodes) {
  struct Case {
    std::vector<std::string> labels;
    const char* press;
    int code;
    bool positiveShown;
  };
  // The first label belongs to the positive button and the second to the negative one. In the
  // third case the positive button is not shown, and the negative one still reports -2, so codes
  // go by the button's role and not by its position among those visible.
  for (const Case& c :
       {Case{{"Settings", "Later"}, "Positive", -1, true}, Case{{"Settings", "Later"}, "Negative", -2, true},
        Case{{"", "Close"}, "Negative", -2, false}}) {
    SCOPED_TRACE(c.press);
    // Zero is neither of the expected codes, so a callback that never ran is noticed.
    int pressed = 0;
    face->ShowDialog("No internet", "Check your connection", c.labels, [&](int which) { pressed = which; });
    world.Step();
    EXPECT_EQ(Part(face->Dialog(), "Card/Positive") != nullptr, c.positiveShown);
    world.Tap(CentreOf(Part(face->Dialog(), std::string("Card/") + c.press)));
    Settle();
    EXPECT_EQ(pressed, c.code);
    EXPECT_EQ(face->Dialog(), nullptr);
  }
}

TEST_F(WindowFaceTest, NoticesFadeAfterTwoSecondsAndOpenedLinksShowOne) {
  struct Case {
    const char* url;
    bool opens;
  };
  for (const Case& c : {Case{"https://example.com/privacy", true}, Case{"http://example.com", true},
                        Case{"market://details?id=com.dromel.other", true}, Case{"mailto:someone@example.com", false},
                        Case{"https://", false}, Case{"", false}}) {
    SCOPED_TRACE(c.url);
    const size_t before = face->Notices().size();
    EXPECT_EQ(engine::Application::OpenURL(c.url), c.opens);
    ASSERT_EQ(face->Notices().size(), before + (c.opens ? 1 : 0));
    if (c.opens) { EXPECT_EQ(face->Notices().back(), std::string("Opened: ") + c.url); }
  }
  EXPECT_EQ(engine::Application::OpenedURLs().size(), 6u) << "every address is recorded";

  world.StepSeconds(2.5);  // the link notices are gone
  face->ShowNotice("Gallery permission: Granted");
  engine::Transform* layer = face->Root()->transform()->Find("Notices");
  // The notice is opaque at 1.0 s, partly faded at 1.8 s and removed by 2.2 s, which places the
  // fade before and up to the 2 second mark. The toast pointer is not used after the last step,
  // because its object is gone by then.
  world.StepSeconds(1.0);
  ASSERT_EQ(layer->childCount(), 1);
  auto* toast = layer->GetChild(0)->gameObject()->GetComponent<platform::FaceToast>();
  EXPECT_FLOAT_EQ(toast->label->color.a, 1.f);
  world.StepSeconds(0.8);
  EXPECT_LT(toast->label->color.a, 1.f);
  EXPECT_GT(toast->label->color.a, 0.f);
  world.StepSeconds(0.4);
  EXPECT_EQ(layer->childCount(), 0);
}

TEST_F(WindowFaceTest, ReviewCardTakesStarsAndCloses) {
  face->ShowReviewCard();
  world.Step();
  world.Tap(CentreOf(Part(face->ReviewCard(), "Card/Star4")));
  // A tap fills the stars up to the one pressed. Stars 1 and 4 must therefore share a sprite,
  // while star 5 must have another.
  EXPECT_EQ(Part(face->ReviewCard(), "Card/Star4")->GetComponent<engine::Image>()->sprite,
            Part(face->ReviewCard(), "Card/Star1")->GetComponent<engine::Image>()->sprite);
  EXPECT_NE(Part(face->ReviewCard(), "Card/Star5")->GetComponent<engine::Image>()->sprite,
            Part(face->ReviewCard(), "Card/Star4")->GetComponent<engine::Image>()->sprite);
  world.Tap(CentreOf(Part(face->ReviewCard(), "Card/Submit")));
  EXPECT_EQ(face->ReviewCard(), nullptr);
  EXPECT_THAT(face->Notices(), ElementsAre("Review sent: 4 stars"));
}

TEST_F(WindowFaceTest, FaceStaysAboveTheGameAcrossScenes) {
  // Face rectangles are given as left, top, width and height, with top measured downwards. 1920 -
  // 150 = 1770 thus puts the strip on the bottom edge.
  face->ShowBanner(7, {0, 1920 - 150, 1080, 150}, "Ad banner-unit");
  world.Step();
  // Starting another scene would remove a banner that belonged to the first one. The banner must
  // still be found here, and still be reachable by its id for hiding.
  world.StartWithScene("Next", [] {});
  world.Step();
  ASSERT_NE(face->Banner(7), nullptr);
  face->HideBanner(7);
  world.Step();
  EXPECT_EQ(face->Banner(7), nullptr);
  // Looks at the layer itself, so the test also fails if the face forgets the id but leaves the
  // object on screen.
  EXPECT_EQ(world.Find("PlayerFace/Banners")->transform()->childCount(), 0);
}

TEST_F(WindowFaceTest, NativeAdsAreDrawnInTheirRectanglesAsWhatTheyAre) {
  // The y axis flips between this rectangle and the screen points checked below. The second ad has
  // top 700 and height 750 on a 1920 high screen, so its top edge is at 1920 - 700 = 1220 and its
  // bottom edge at 1220 - 750 = 470.
  face->ShowNativeAd(1, {0, 1770, 1080, 150}, "Banner", "unit-b", nullptr);
  face->ShowNativeAd(2, {90, 700, 900, 750}, "NativeMREC", "unit-m", nullptr);
  bool closed = false;
  // This kind takes over the screen, so it is found through TopFullScreenAd and comes with a close
  // callback. The two inline ads are found through Banner with their ids and have no callback.
  face->ShowNativeAd(3, {0, 0, 1080, 1920}, "NativeInterstitial", "unit-i", [&] { closed = true; });
  world.Step();
  struct Case {
    engine::GameObject* card;
    const char* kindPath;
    const char* kind;
    const char* placement;
    engine::Vector2 bottomLeft, topRight;  // screen points
  };
  engine::GameObject* full = face->TopFullScreenAd();
  ASSERT_NE(full, nullptr);
  // The title sits in a different place for each layout: directly on the banner card, but inside
  // the media area for the larger ones. The placement and the "Ad" badge have the same paths on
  // all three cards.
  for (const Case& c :
       {Case{face->Banner(1), "Title", "Native banner", "Banner", {0, 0}, {1080, 150}},
        Case{face->Banner(2), "Media/Title", "Native MREC", "NativeMREC", {90, 470}, {990, 1220}},
        Case{Part(full, "Card"), "Media/Title", "Native ad", "NativeInterstitial", {0, 0}, {1080, 1920}}}) {
    SCOPED_TRACE(c.kind);
    ASSERT_NE(c.card, nullptr);
    auto corners = static_cast<engine::RectTransform*>(c.card->transform())->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, c.bottomLeft.x, 0.5f);
    EXPECT_NEAR(corners[0].y, c.bottomLeft.y, 0.5f);
    EXPECT_NEAR(corners[2].x, c.topRight.x, 0.5f);
    EXPECT_NEAR(corners[2].y, c.topRight.y, 0.5f);
    EXPECT_EQ(Part(c.card, c.kindPath)->GetComponent<engine::Text>()->text, c.kind);
    EXPECT_EQ(Part(c.card, "Placement")->GetComponent<engine::Text>()->text, c.placement);
    EXPECT_EQ(Part(c.card, "Badge/Label")->GetComponent<engine::Text>()->text, "Ad");
  }
  EXPECT_EQ(Part(face->Banner(1), "Close"), nullptr) << "an inline ad has no close button";

  world.Tap(CentreOf(Part(full, "Card/Close")));
  EXPECT_EQ(face->TopFullScreenAd(), nullptr);
  Settle();
  EXPECT_TRUE(closed);
  // Hiding goes by id, so ad 2 must stay when ad 1 leaves.
  face->HideNativeAd(1);
  world.Step();
  EXPECT_EQ(face->Banner(1), nullptr);
  EXPECT_NE(face->Banner(2), nullptr);
}

// With no "faces" entry the engine mode decides. A known name overrides the mode in both
// directions, and the unknown name "sideways" leaves a headless run with the headless face.
TEST(WindowFaceInstall, WindowRunsGetTheWindowFaceAndHeadlessRunsOnlyWhenTheProfileAsks) {
  struct Case {
    const char* faces;  // profile "faces", or null
    engine::EngineMode mode;
    bool window;
  };
  for (const Case& c :
       {Case{nullptr, engine::EngineMode::Headless, false}, Case{nullptr, engine::EngineMode::Window, true},
        Case{"window", engine::EngineMode::Headless, true}, Case{"headless", engine::EngineMode::Window, false},
        Case{"sideways", engine::EngineMode::Headless, false}}) {
    SCOPED_TRACE(c.faces ? c.faces : "none");
    engine::TestWorld world;  // without the stand-ins: installed once below
    // The profile has to be in place before InstallStandIns, which picks the face from it.
    if (c.faces) platform::DeviceProfile::Set(nlohmann::json{{"faces", c.faces}});
    platform::InstallStandIns(world.Core(), c.mode);
    EXPECT_EQ(dynamic_cast<WindowPlayerFace*>(&platform::PlayerFace::Current()) != nullptr, c.window);
  }
  platform::StandInWorld tests;
  EXPECT_NE(dynamic_cast<platform::HeadlessPlayerFace*>(&platform::PlayerFace::Current()), nullptr);
}

// Screens a person would see, saved for a look: a rewarded test ad, and a bottom banner with a
// medium rectangle above it.
TEST(WindowFaceScreenshot, FullScreenAdAndBannersReadClearly) {
  platform::StandInWorld world{engine::TestWorld::Options{.width = 540, .height = 960}};
  world.StartWithScene("Main", [] {});
  auto face = WindowPlayerFace::Install();
  const std::string folder = TestDataFolder();

  // The sampled pixel (20, 480) is halfway up and close to the left edge, away from the words, so
  // it shows the panel's own colour: strong blue, weaker green.
  face->ShowFullScreenAd("RewardedAd", "ca-app-pub-3940256099942544/5224354917", [] {});
  world.Step(2);
  auto shot = engine::ui::LastFramePixels();
  ASSERT_NE(shot, nullptr);
  ASSERT_TRUE(shot->SavePNG(folder + "/full-screen-ad.png"));
  // The panel's colour fills the screen outside its words.
  EXPECT_GT(shot->GetPixel(20, 480).b, 0.6f);
  EXPECT_LT(shot->GetPixel(20, 480).g, 0.5f);
  engine::GameObject* ad = face->TopFullScreenAd();
  // The ad has to be closed first, as it covers the screen and would hide the banners from the
  // next picture.
  world.Tap(CentreOf(Part(ad, "Close")));
  platform::ads::BannerView banner("banner-unit", platform::ads::AdSize::Banner(), platform::ads::AdPosition::Bottom);
  platform::ads::BannerView mrec("mrec-unit", platform::ads::AdSize::MediumRectangle(),
                                 platform::ads::AdPosition::Center);
  banner.LoadAd({});
  mrec.LoadAd({});
  world.StepSeconds(1);
  engine::GameObject* stripObject = nullptr;
  engine::Transform* strips = face->Root()->transform()->Find("Banners");
  ASSERT_EQ(strips->childCount(), 2);
  // The strip is recognised by its label, so the test does not depend on the order in which the
  // two banners were added.
  for (int i = 0; i < strips->childCount(); ++i)
    if (Part(strips->GetChild(i)->gameObject(), "Label")->GetComponent<engine::Text>()->text == "Ad banner-unit")
      stripObject = strips->GetChild(i)->gameObject();
  ASSERT_NE(stripObject, nullptr);
  shot = engine::ui::LastFramePixels();
  ASSERT_TRUE(shot->SavePNG(folder + "/banners.png"));
  auto strip = static_cast<engine::RectTransform*>(stripObject->transform())->GetWorldCorners();
  EXPECT_NEAR(strip[0].y, 0, 1) << "the strip sits on the bottom edge";
  // Taken 4 pixels in from the strip's left edge and 4 up from the bottom, to miss both the border
  // and the label. The colour is kept because the last check compares the middle of the screen
  // with it once the consent form is open.
  const auto yellow = shot->GetPixel(static_cast<int>(strip[0].x) + 4, 4);
  EXPECT_GT(yellow.r, 0.9f);
  EXPECT_LT(yellow.b, 0.7f);

  face->ShowConsentForm([](platform::FormAnswer) {});
  world.Step(2);
  ASSERT_NE(face->ConsentForm(), nullptr);
  shot = engine::ui::LastFramePixels();
  ASSERT_TRUE(shot->SavePNG(folder + "/consent-form.png"));
  // The form covers the middle of the screen, over the banners.
  EXPECT_FALSE(shot->GetPixel(270, 480).Approximately(yellow, 0.05f));
}

// The plugin's native ads as a person would see them: a banner at the bottom with a medium
// rectangle above it, then a full-screen one.
TEST(WindowFaceScreenshot, NativeAdsReadClearly) {
  platform::StandInWorld world{engine::TestWorld::Options{.width = 540, .height = 960}};
  world.StartWithScene("Main", [] {});
  auto face = WindowPlayerFace::Install();
  const std::string folder = TestDataFolder();
  // On the 960 high screen this banner covers rows 0 to 75, and the rectangle below covers rows
  // 165 to 540 and columns 45 to 495. The sampled points follow from that: (270, 70) is just
  // inside the banner's top edge, (100, 400) is inside the rectangle's picture, and (20, 660) is
  // outside both.
  face->ShowNativeAd(1, {0, 885, 540, 75}, "NativeBanner", "tobrel-banner-high", nullptr);
  face->ShowNativeAd(2, {45, 420, 450, 375}, "NativeMREC", "tobrel-mrec-high", nullptr);
  world.Step(2);
  auto shot = engine::ui::LastFramePixels();
  ASSERT_NE(shot, nullptr);
  ASSERT_TRUE(shot->SavePNG(folder + "/native-ads.png"));
  // Rows from the bottom: the cards are light, their pictures in the native ads' orange, and the
  // screen beside them is not drawn.
  EXPECT_GT(shot->GetPixel(270, 70).b, 0.9f);
  const auto media = shot->GetPixel(100, 400);
  EXPECT_GT(media.r, 0.8f);
  EXPECT_LT(media.b, 0.4f);
  EXPECT_LT(shot->GetPixel(20, 660).r, 0.1f);

  // Both inline ads are taken away first, so the last picture holds the full-screen ad alone.
  face->HideNativeAd(1);
  face->HideNativeAd(2);
  face->ShowNativeAd(3, {0, 0, 540, 960}, "NativeInterstitial", "tobrel-inter-high", [] {});
  world.Step(2);
  shot = engine::ui::LastFramePixels();
  ASSERT_TRUE(shot->SavePNG(folder + "/native-full-screen-ad.png"));
  // Row 900 is near the top of the 960 rows, so a card that stopped short of the upper edge would
  // fail here.
  EXPECT_GT(shot->GetPixel(270, 900).b, 0.9f) << "the card fills its rectangle";
}

}  // namespace
