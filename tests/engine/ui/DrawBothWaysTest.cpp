// Every kind of quad the UI draws, drawn with image copies and as triangles only: the two frames
// agree within the tolerance below. The screens of the game are compared the same way among the
// game's tests.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/FrameCompare.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::Rt;

// No two texels alike and every corner different, so a flip, a turn or a wrong part shows.
std::shared_ptr<Texture> Gradient(int w, int h, float alphaAtTop) {
  auto tex = std::make_shared<Texture>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Sampling at texel centres keeps s and t strictly between 0 and 1: with w = 64 the first
      // column has s = 0.5 / 64, about 0.008, and the last about 0.992.
      const float s = (x + 0.5f) / w, t = (y + 0.5f) / h;
      // Alpha falls with t from nearly 1 in row 0 to nearly alphaAtTop in the last row. With h =
      // 48 and alphaAtTop = 0.3, row 47 has t = 0.99 and alpha 0.307; passing 1 makes the whole
      // texture opaque.
      tex->SetPixel(x, y, Color(s, t, 1 - s * t, 1 - (1 - alphaAtTop) * t));
    }
  return tex;
}

TEST(DrawBothWaysTest, CopiesDrawWhatTrianglesDrawForEveryKindOfQuad) {
  TestWorld world{{.width = 540, .height = 960}};
  Image* firstImage = nullptr;
  world.StartWithScene("Main", [&] {
    Canvas* c = MakeCanvas("Canvas");
    Transform* root = c->transform();
    // The screen is 960 high, so the canvas runs at half scale: 540 x 960 units are 270 x 480
    // pixels, one pixel for each texel of this gradient.
    MakeImage("Background", root, {0, 0}, {540, 960})->sprite = Sprite::Create(Gradient(270, 480, 1));
    auto art = Sprite::Create(Gradient(64, 48, 0.3f));
    // The part lies inside its texture, at 0.25 to 0.75 across and 0.5 to 0.875 up, so a path that
    // used the whole texture, or measured from the wrong edge, would show other colours than the
    // triangles do.
    auto atlasPart = Sprite::Create(Gradient(128, 128, 1), Rect(32, 64, 64, 48));
    struct Placed {
      Vector2 at;
      float degrees;
      Vector2 scale;
      Color tint;
      bool fromAtlas;
    };
    // The rows mix upright quads, quarter and half turns, oblique turns, uneven scales and
    // mirrored axes, with and without a tint. The last row joins a turn, a mirror and a
    // translucent tint, so an error in the order of those steps has a place to show.
    const Placed placed[] = {
        {{-180, 380}, 0, {1, 1}, Color::White(), false},
        {{-60, 380}, 0, {1.5f, 0.75f}, Color::White(), true},
        {{60, 380}, 30, {1, 1}, Color(1, 0.5f, 0.5f, 1), false},
        {{180, 380}, 90, {1, 1}, Color::White(), true},
        {{-180, 260}, 180, {1, 1}, Color::White(), false},
        {{-60, 260}, -45, {2, 1}, Color(1, 1, 1, 0.5f), false},
        {{60, 260}, 0, {-1, 1}, Color::White(), false},
        {{180, 260}, 0, {1, -1}, Color::White(), true},
        {{-180, 140}, 12, {-1, 1}, Color(0.3f, 1, 0.6f, 0.8f), false},
    };
    int n = 0;
    for (const Placed& p : placed) {
      Image* img = MakeImage("Image" + std::to_string(n++), root, p.at, {96, 72}, p.tint);
      img->sprite = p.fromAtlas ? atlasPart : art;
      img->transform()->SetLocalEulerAngles({0, 0, p.degrees});
      img->transform()->SetLocalScale({p.scale.x, p.scale.y, 1});
      // The first row is kept because it is upright, unscaled and untinted, which makes flipping
      // it at the end of the test a plain mirror image.
      if (!firstImage) firstImage = img;
    }
    const Image::FillMethod fills[] = {Image::FillMethod::Horizontal, Image::FillMethod::Vertical,
                                       Image::FillMethod::Radial360};
    // The images stand at x = -180, -60 and 60. A fill of 0.37 puts the cut away from the edges
    // and the middle, and the vertical one is also turned by 20 degrees, so a cut quad is drawn
    // off the axes too.
    for (int i = 0; i < 3; ++i) {
      Image* img = MakeImage("Fill" + std::to_string(i), root, {-180.f + 120.f * i, 0}, {96, 96});
      img->sprite = art;
      img->type = Image::Type::Filled;
      img->fillMethod = fills[i];
      img->fillOrigin = 1;
      img->fillAmount = 0.37f;
      img->transform()->SetLocalEulerAngles({0, 0, i == 1 ? 20.f : 0.f});
    }
    Image* sliced = MakeImage("Sliced", root, {180, 0}, {110, 90});
    // Borders of 8 on a 24 x 24 sprite leave a middle of 8 x 8, so the 110 x 90 image is made of
    // nine parts with different stretching.
    sliced->sprite = Sprite::Create(Gradient(24, 24, 1), Rect(0, 0, 24, 24), {0.5f, 0.5f}, 100, Vector4(8, 8, 8, 8));
    sliced->type = Image::Type::Sliced;
    MakeImage("Panel", root, {-120, -150}, {200, 80}, Color(0.2f, 0.4f, 0.9f, 1));
    // Shade spans x from -70 to 190 and Panel from -220 to -20, so the translucent quad lies
    // partly over the opaque one and partly over the background, and blending is compared on both.
    MakeImage("Shade", root, {60, -170}, {260, 60}, Color(0, 0, 0, 0.4f));
    MakeImage("TurnedPanel", root, {200, -150}, {60, 60}, Color(0.9f, 0.8f, 0.1f, 1))
        ->transform()
        ->SetLocalEulerAngles({0, 0, 20});
    Image* window = MakeImage("Window", root, {0, -320}, {300, 120}, Color(1, 1, 1, 1));
    window->gameObject()->AddComponent<Mask>();
    // The child spans x from 40 to 200 and y from -80 to 80 within a window that ends at 150 and
    // at 60 either way, so the mask cuts it on the right, the top and the bottom.
    Image* clipped = MakeImage("Clipped", window->transform(), {120, 0}, {160, 160});
    clipped->sprite = art;
    GameObject* label = ui::CreateUIObject("Label", root);
    Rt(label->transform())->SetSizeDelta({400, 80});
    Rt(label->transform())->SetAnchoredPosition({0, -420});
    auto* text = label->AddComponent<Text>();
    text->text = "Salon";
    text->fontSize = 60;
    text->color = Color(0.6f, 0.1f, 0.4f, 1);
    GameObject* raw = ui::CreateUIObject("Photo", root);
    Rt(raw->transform())->SetSizeDelta({80, 60});
    Rt(raw->transform())->SetAnchoredPosition({-200, -420});
    auto* ri = raw->AddComponent<RawImage>();
    ri->texture = Gradient(40, 30, 1);
    // Shows the middle half of the texture each way: texels 10 to 30 of 40 across, and 7.5 to 22.5
    // of 30 up.
    ri->uvRect = Rect(0.25f, 0.25f, 0.5f, 0.5f);
  });
  const auto both = FrameCompare::DrawBothWays();
  // Both frames must exist before they are dereferenced below, so a missing one ends the test
  // here.
  ASSERT_TRUE(both.copies && both.triangles);
  const auto d = FrameCompare::Compare(*both.copies, *both.triangles);
  EXPECT_LE(d.shareOver, FrameCompare::kShareLimit) << d.Describe();

  // The comparison sees a fault of the size a wrong flip makes: one image of the frame mirrored
  // differs in more than twice as many pixels as the two ways do.
  firstImage->transform()->SetLocalScale({-1, 1, 1});
  const auto mirrored = FrameCompare::DrawBothWays();
  const auto wrong = FrameCompare::Compare(*mirrored.copies, *both.triangles);
  // The mirrored copies are held against the earlier triangle frame, in which the image was not
  // yet flipped. The comparison is strict, so even when the two ways agree exactly and pixelsOver
  // is 0, the flip must still change at least one pixel.
  EXPECT_GT(wrong.pixelsOver, 2 * d.pixelsOver) << wrong.Describe() << "; both ways: " << d.Describe();
}

}  // namespace
}  // namespace engine
