#include "Scenes/PhotoParts.h"

#include <string>

#include "NativeAd/Script/PanelGalary.h"
#include "Prefabs/NetworkPopupTemplate.h"
#include "Scenes/ScreenParts.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Shell/Screens/SnapshotManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "platform/ui/PagedSlider.h"

using namespace engine;
using ScreenParts::Place;

namespace PhotoParts {
namespace {
// Where the character's eyes land in the frame (the anchored position the controller gives it),
// and the picture around them: from above the tallest hair to the chest, where the frame's
// thick lower edge covers the end of the body.
constexpr float kEyesInFrame = 545;
const Vector2 kPictureSize{1000, 1300};
const Vector2 kPictureCenter{0, kEyesInFrame - 160};
constexpr float kFrameScale = 0.75f;

Image* AddImage(GameObject* parent, const std::string& name, const std::string& sprite) {
  auto* image = ui::CreateUIObject(name, parent->transform())->AddComponent<Image>();
  image->sprite = Resources::Load<Sprite>(sprite);
  image->raycastTarget = false;
  return image;
}

// An object anchored at a point of its parent (0..1 each way), offset from it.
GameObject* Anchor(GameObject* g, Vector2 anchor, Vector2 offset) {
  RectTransform* rt = ScreenParts::Rect(g);
  rt->SetAnchorMin(anchor);
  rt->SetAnchorMax(anchor);
  rt->SetAnchoredPosition(offset);
  return g;
}

// The frame sits in a clip of the picture's size, so strands blown wide of the head and the
// frame's zoom-in stay inside the picture.
GameObject* AddFrame(GameObject* content) {
  const Vector2 frameAt{0, -291};
  const Vector2 pictureAt = frameAt + kPictureCenter * kFrameScale;
  GameObject* picture =
      Place(ui::CreateUIObject("Picture", content->transform()), pictureAt, kPictureSize * kFrameScale);
  picture->AddComponent<Mask>();
  GameObject* frame = Place(ui::CreateUIObject("Frame", picture->transform()), frameAt - pictureAt, {0, 0});
  frame->transform()->SetLocalScale(Vector3(kFrameScale, kFrameScale, 1));
  // Child 0 lies behind the character (it becomes child 1), the border in front of it.
  Image* backdrop = AddImage(frame, "Backdrop", "UI/Photo/backdrop");
  Place(backdrop->gameObject(), kPictureCenter, kPictureSize - Vector2(60, 60));
  Image* border = AddImage(frame, "Border", "UI/Photo/frame");
  border->type = Image::Type::Sliced;
  Place(border->gameObject(), kPictureCenter, kPictureSize);
  return frame;
}

// A button in its own group, which starts shrunk to nothing and is scaled in by the controller.
Button* AddGroupButton(GameObject* content, const std::string& group, const std::string& name,
                       const std::string& sprite, Vector2 center, Vector2 size, const std::string& captionKey = "") {
  GameObject* holder = Place(ui::CreateUIObject(group, content->transform()), center, size);
  holder->transform()->SetLocalScale(Vector3(0, 0, 1));
  return ScreenParts::AddButton(holder, name, sprite, {0, 0}, size, captionKey);
}

GameObject* AddRatePanel(SnapshotManager& m, GameObject* content) {
  GameObject* panel = ScreenParts::AddCardPanel(content, "PanelRate", {0, 0}, {840, 640});
  GameObject* card = panel->transform()->GetChild(0)->gameObject();
  ScreenParts::AddLocalizedLabel(card, "Title", "rate_title", {0, 190}, {760, 140}, 64);
  ScreenParts::AddLocalizedLabel(card, "Hint", "rate_hint", {0, 80}, {760, 90}, 48);
  for (int star = 1; star <= 5; ++star) {
    Button* button = ScreenParts::AddButton(card, "Star" + std::to_string(star), "UI/Stars/full",
                                            {static_cast<float>(star - 3) * 140, -110}, {130, 130});
    button->onClick.AddPersistentCall(&m, "RateStar", Value(star));
  }
  panel->SetActive(false);
  return panel;
}

// The mark after a photo: a card with a tick and "Photo saved!" where the buttons stood, copied
// under the screen for 3 s.
GameObject* AddMarkTemplate(GameObject* holder) {
  GameObject* mark = Place(ui::CreateUIObject("VIcon", holder->transform()), {0, 0}, {640, 190});
  Anchor(mark, {0.5f, 0}, {0, 250});
  auto* card = mark->AddComponent<Image>();
  card->sprite = Resources::Load<Sprite>("UI/Windows/panel");
  card->type = Image::Type::Sliced;
  card->raycastTarget = false;
  Image* tick = AddImage(mark, "Tick", "UI/Icons/check");
  Place(tick->gameObject(), {-215, 0}, {128, 128});
  ScreenParts::AddLocalizedLabel(mark, "Label", "photo_saved", {60, 0}, {430, 120}, 64);
  return mark;
}
}  // namespace

void BuildPhoto() {
  GameObject* content = ScreenParts::CreateScreenRoot();
  ScreenParts::AddBackground(content, "UI/Backgrounds/Photo");
  Anchor(ScreenParts::AddLocalizedLabel(content, "Title", "take_photo", {0, 0}, {620, 120}, 72), {0.5f, 1}, {0, -410});

  GameObject* controller = ui::CreateUIObject("SnapshotManager", content->transform());
  controller->SetActive(false);
  auto* m = controller->AddComponent<SnapshotManager>();
  m->mainCanvas = content->transform()->parent()->gameObject()->GetComponent<Canvas>();
  m->screen = content->transform();
  m->vSoundName = "Camera Shutter";
  m->snapshotStartEvent = "Snapshot Start";
  m->frame = AddFrame(content);

  m->snapshotButton =
      AddGroupButton(content, "SnapshotGroup", "SnapshotButton", "UI/Buttons/camera", {0, 0}, {220, 220});
  // The two side by side in one row, above where a banner stands at the bottom of the screen.
  Anchor(m->snapshotButton->transform()->parent()->gameObject(), {0.5f, 0}, {-200, 290});
  m->snapshotButton->onClick.AddPersistentCall(m, "PressSnapshotButton");
  m->playAginButton =
      AddGroupButton(content, "PlayAgainGroup", "PlayAgainButton", "UI/Buttons/pill", {0, 0}, {380, 140}, "play_again");
  Anchor(m->playAginButton->transform()->parent()->gameObject(), {0.5f, 0}, {120, 290});
  m->playAginButton->onClick.AddPersistentCall(m, "PressPlayAginButton");
  // Home stays after the photo, when both buttons above are gone for the visit.
  Button* home = ScreenParts::AddButton(content, "HomeButton", "UI/Buttons/home", {0, 0}, {170, 170});
  Anchor(home->gameObject(), {0, 1}, {115, -115});
  home->onClick.AddPersistentCall(m, "PressPlayAginButton");

  m->panelRate = AddRatePanel(*m, content);
  GameObject* white = ui::CreateUIObject("WhiteScreen", content->transform());
  ScreenParts::Stretch(white);
  m->whiteScreen = white->AddComponent<Image>();
  white->SetActive(false);
  GameObject* holder = ui::CreateUIObject("Templates", content->transform());
  holder->SetActive(false);
  m->vIcon = AddMarkTemplate(holder);

  controller->SetActive(true);
  NetworkPopupTemplate::Place();
}

void AddAlbum(GamePlayManager& salon, GameObject* content) {
  GameObject* panel = ScreenParts::AddCardPanel(content, "PanelAlbum", {0, 40}, {820, 1320});
  GameObject* card = panel->transform()->GetChild(0)->gameObject();
  ScreenParts::AddLocalizedLabel(card, "Title", "album_title", {0, 540}, {740, 130}, 72);
  auto* album = panel->AddComponent<PanelGalary>();

  // Pages the size of a phone screen's photo, 9 by 16, with their dots below.
  GameObject* photos = Place(ui::CreateUIObject("Photos", card->transform()), {0, 20}, {540, 900});
  album->_slider = platform::PagedSlider::Create("Slider", photos->transform());
  GameObject* page = ui::CreateUIObject("Page", panel->transform());
  page->SetActive(false);
  auto* picture = page->AddComponent<Image>();
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  album->pageTemplate = page;

  GameObject* empty = ScreenParts::AddLocalizedLabel(card, "PanelEmpty", "album_empty", {0, 40}, {700, 200}, 60);
  empty->SetActive(false);
  album->panelEmpty = empty;
  ScreenParts::AddButton(card, "CloseButton", "UI/Buttons/pill", {0, -540}, {420, 140}, "close")
      ->onClick.AddPersistentCall(&salon, "HideAlbum");
  panel->SetActive(false);
  salon.panelAbum = album;
}

}  // namespace PhotoParts
