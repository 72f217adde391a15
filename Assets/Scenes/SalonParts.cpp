#include "Scenes/SalonParts.h"

#include <string>
#include <vector>

#include "Prefabs/HairTemplates.h"
#include "Prefabs/NetworkPopupTemplate.h"
#include "NativeAd/Script/PanelPermission.h"
#include "Scenes/ItemParts.h"
#include "Scenes/PhotoParts.h"
#include "Scenes/ScreenParts.h"
#include "Scenes/StripParts.h"
#include "Scripts/Gameplay/Face.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Gameplay/HairSpray.h"
#include "Scripts/Gameplay/Pupils.h"
#include "Scripts/Gameplay/SnapScrollRect.h"
#include "Scripts/Gameplay/ToggleItem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace SalonParts {
namespace {

GameObject* AddPart(GameObject* character, const std::string& name) {
  return ui::CreateUIObject(name, character->transform());
}

Image* AddImage(GameObject* character, const std::string& name) {
  auto* image = AddPart(character, name)->AddComponent<Image>();
  image->raycastTarget = false;
  return image;
}

// A zone of the character (around the eyes): a trigger collider with its tag. Painted zones
// start with an empty, clear image that a brush fades in; dressed zones with a hidden one.
enum class ZoneImage { None, Clear, Hidden };
GameObject* AddZone(GameObject* character, const std::string& name, const char* tag, Vector2 center, Vector2 size,
                    ZoneImage kind) {
  GameObject* zone = ScreenParts::Place(AddPart(character, name), center, size);
  zone->tag = tag;
  auto* collider = zone->AddComponent<BoxCollider2D>();
  collider->SetSize(size);
  collider->SetIsTrigger(true);
  if (kind != ZoneImage::None) {
    auto* image = zone->AddComponent<Image>();
    image->raycastTarget = false;
    image->preserveAspect = true;
    if (kind == ZoneImage::Clear) image->color = Color(1, 1, 1, 0);
    if (kind == ZoneImage::Hidden) image->SetEnabled(false);
  }
  return zone;
}

// A pair of zones placed mirrored about the face's middle. The eye's pictures are drawn for the
// left one; with `mirrorPicture` the right one shows them turned over.
void AddZonePair(GameObject* character, const std::string& name, const char* tag, Vector2 center, Vector2 size,
                 bool mirrorPicture = false) {
  AddZone(character, name + "_L", tag, {-center.x, center.y}, size, ZoneImage::Clear);
  GameObject* right = AddZone(character, name + "_R", tag, center, size, ZoneImage::Clear);
  if (mirrorPicture) right->transform()->SetLocalScale({-1, 1, 1});
}
}  // namespace

GamePlayManager* AddCharacter(GameObject* content, Vector2 eyes, const std::function<void(GamePlayManager&)>& wire) {
  // Both wait, inactive, until their references are set. The controller wakes first: it comes
  // first in the hierarchy (a scene build wakes objects in that order) and is activated first.
  GameObject* controller = ui::CreateUIObject("GamePlayManager", content->transform());
  controller->SetActive(false);
  GameObject* character = ui::CreateUIObject("Character", content->transform());
  character->SetActive(false);
  dynamic_cast<RectTransform*>(character->transform())->SetAnchoredPosition(eyes);

  auto* manager = controller->AddComponent<GamePlayManager>();
  manager->screen = dynamic_cast<RectTransform*>(content->transform());
  manager->character = character;
  manager->hairsBack = AddPart(character, "HairsBack")->transform();
  GameObject* wings = AddZone(character, "Wings", "Wings", {0, -380}, {800, 360}, ZoneImage::Hidden);
  manager->bodyImage = AddImage(character, "Body");
  manager->body = manager->bodyImage->gameObject();
  AddZone(character, "DressBottom", "DressBottom", {0, -640}, {540, 260}, ZoneImage::Hidden);
  GameObject* dressTop = AddZone(character, "DressTop", "DressTop", {0, -420}, {520, 300}, ZoneImage::Hidden);
  AddZone(character, "Waist", "Waist", {0, -560}, {480, 70}, ZoneImage::Hidden);
  GameObject* neckless = AddZone(character, "Neckless", "Neckless", {0, -260}, {220, 100}, ZoneImage::Hidden);
  manager->headImage = AddImage(character, "Head");
  GameObject* earings = AddZone(character, "Earings", "Earings", {0, -40}, {600, 90}, ZoneImage::Hidden);
  manager->headBackSkinImage = AddImage(character, "HeadBack_skin");
  manager->headBackWhiteImage = AddImage(character, "HeadBack_white");
  AddZone(character, "Eyes", "Eyes", {0, 0}, {340, 100}, ZoneImage::Hidden);
  manager->pupilsImage = AddImage(character, "Pupils");
  manager->pupilsImage->gameObject()->AddComponent<Pupils>();
  manager->faceImage = AddImage(character, "Face");
  AddZonePair(character, "EyeShadow", "EyeShadow", {105, 40}, {110, 50}, true);
  AddZonePair(character, "Eyelashes", "Eyelashes", {105, 20}, {140, 80}, true);
  AddZonePair(character, "Cheek", "Cheek", {158, -85}, {100, 64});
  AddZone(character, "Lips", "Lips", {0, -102}, {110, 56}, ZoneImage::Clear);
  Image* eyebrows = AddImage(character, "Eyebrows");
  manager->hairsFront = AddPart(character, "HairsFront")->transform();
  // The hair style's picture over the strands, drawn in the head space around the eyes' point and
  // hidden until a style is put on, by dropping it on the crown.
  GameObject* hairZone = AddZone(character, "HairZone", "Hair", {0, 0}, {640, 740}, ZoneImage::Hidden);
  hairZone->GetComponent<BoxCollider2D>()->SetSize({560, 260});
  hairZone->GetComponent<BoxCollider2D>()->SetOffset({0, 240});
  // Worn things over the hair, dragged about or off again: character 3 comes in its hat.
  GameObject* hat = ItemParts::AddWornChild(character, "hat");
  ScreenParts::Place(hat, {0, 300}, {420, 260});
  manager->hat = hat->GetComponent<Image>();
  ItemParts::AddWornChild(character, "sunglasses");
  AddZone(character, "DropArea", "DropArea", {0, -120}, {640, 1000}, ZoneImage::None);
  AddZone(character, "HeadCollider", "Head", {0, 215}, {500, 230}, ZoneImage::None);
  // The snap zones spring to where their garment's picture sits on the character.
  ItemParts::AddSnapControl(wings, ItemParts::WingsOffsets());
  ItemParts::AddSnapControl(dressTop, ItemParts::DressTopOffsets());
  ItemParts::AddSnapControl(neckless, ItemParts::NecklessOffsets());
  ItemParts::AddSnapControl(earings, ItemParts::EaringsOffsets());

  GameObject* faceObject = manager->faceImage->gameObject();
  faceObject->AddComponent<Animator>()->SetController(AnimatorController::Load("Animators/Face"));
  auto* face = faceObject->AddComponent<Face>();
  face->faceAtlas = Resources::Load<SpriteAtlas>("Gameplay/Characters/FaceAtlas");
  face->animationsJson = Resources::Load<TextAsset>("Gameplay/FaceAnimations");
  face->face = manager->faceImage;
  face->eyebrows = eyebrows;
  face->pupils = manager->pupilsImage;
  face->headBack_white = manager->headBackWhiteImage;
  manager->face = face;
  if (wire) wire(*manager);

  controller->SetActive(true);
  character->SetActive(true);
  return manager;
}

namespace {
constexpr int kSprays = 4;
constexpr float kBannerRoom = 150;  // the native banner's height at the screen's foot, and a little air

// The page templates wait here, inactive, until the controller copies them into the strip.
GameObject* PageTemplate(const StripParts::Strip& strip, GameObject* holder, int index, bool tools) {
  GameObject* page = StripParts::AddPage(strip, index, tools);
  page->transform()->SetParent(holder->transform(), false);
  return page;
}

void AddTools(GameObject* page, const std::vector<std::pair<ToggleItemKind, const char*>>& tools) {
  const int slots = static_cast<int>(tools.size());
  for (int slot = 0; slot < slots; ++slot) {
    const std::string icon = tools[slot].second;
    StripParts::AddToolToggle(page, "Tool_" + icon, tools[slot].first, "Gameplay/Strip/Tools/" + icon, slot, slots);
  }
}

void AddSprays(GameObject* page, int index, bool locked) {
  for (int slot = 0; slot < kSprays; ++slot) {
    const std::string swatch = "spray_" + std::to_string(index) + "_" + std::to_string(slot + 1);
    HairSpray* spray =
        StripParts::AddSprayToggle(page, "Spray_" + swatch, "Gameplay/Strip/Tools/spray_" + std::to_string(index),
                                   "Gameplay/Strip/Spray/" + swatch, slot, kSprays);
    if (locked) StripParts::AddLock(spray, slot);
  }
}

// A particle effect's template: `sprite` particles drawn in the screen's canvas.
GameObject* AddParticles(GameObject* holder, const std::string& name, const char* sprite,
                         const std::function<void(ParticleSystem&)>& settings) {
  GameObject* go = ui::CreateUIObject(name, holder->transform());
  auto* particles = go->AddComponent<ParticleSystem>();
  particles->duration = 1.0f;
  particles->loop = true;
  settings(*particles);
  if (auto* renderer = go->GetComponent<ParticleSystemRenderer>())
    renderer->sprite = Resources::Load<Sprite>(std::string("Gameplay/Particles/") + sprite);
  return go;
}

void AddParticleTemplates(GamePlayManager& m, GameObject* holder) {
  m.sprayParticles = AddParticles(holder, "SprayParticles", "puff", [](ParticleSystem& p) {
    p.rateOverTime = 70;
    p.startLifetime = 0.45f;
    p.startSpeed = 260;
    p.startSize = 34;
    p.shape = {.angle = 40, .radius = 8, .rotation = {0, 0, 0}};
  });
  m.showerParticles = AddParticles(holder, "ShowerParticles", "drop", [](ParticleSystem& p) {
    p.rateOverTime = 45;
    p.startLifetime = 0.7f;
    p.startSpeed = 520;
    p.startSize = 28;
    p.gravityModifier = 40;
    p.shape = {.angle = 14, .radius = 40, .rotation = {0, 0, 180}};  // the water falls
  });
  m.scisorsParticles = AddParticles(holder, "ScisorsParticles", "snip", [](ParticleSystem& p) {
    p.rateOverTime = 14;
    p.startLifetime = 0.5f;
    p.startSpeed = 160;
    p.startSize = 30;
    p.gravityModifier = 60;
    p.shape = {.angle = 180, .radius = 10, .rotation = {0, 0, 0}};
  });
  m.hairDrayerParticles = AddParticles(holder, "HairDrayerParticles", "puff", [](ParticleSystem& p) {
    p.rateOverTime = 40;
    p.startLifetime = 0.5f;
    p.startSpeed = 420;
    p.startSize = 40;
    p.startColor = Gradient({{0.0f, Color(1, 1, 1, 0.8f)}, {1.0f, Color(0.8f, 0.92f, 1, 0.8f)}});
    p.shape = {.angle = 20, .radius = 20, .rotation = {0, 0, 0}};
  });
  m.changeHairShapeParticles = AddParticles(holder, "ChangeHairShapeParticles", "sparkle", [](ParticleSystem& p) {
    p.rateOverTime = 30;
    p.startLifetime = 0.6f;
    p.startSpeed = 150;
    p.startSize = 30;
    p.startColor = Gradient({{0.0f, Color(1, 0.85f, 0.3f)}, {1.0f, Color(1, 0.55f, 0.8f)}});
    p.shape = {.angle = 180, .radius = 20, .rotation = {0, 0, 0}};
  });
}

// A button held at a corner of the screen (anchor (0,1) top left, (1,1) top right), `offset` from it.
Button* AddCornerButton(GameObject* content, const std::string& name, const std::string& sprite, Vector2 corner,
                        Vector2 offset, Vector2 size) {
  Button* button = ScreenParts::AddButton(content, name, sprite, offset, size);
  RectTransform* rt = ScreenParts::Rect(button->gameObject());
  rt->SetAnchorMin(corner);
  rt->SetAnchorMax(corner);
  rt->SetAnchoredPosition(offset);
  return button;
}

// A part of the chair, drawn in the background's space: both parts centre 445 below the screen's.
Transform* AddChairPart(GameObject* content, const std::string& name, const char* sprite, Vector2 size) {
  GameObject* part = ScreenParts::Place(ui::CreateUIObject(name, content->transform()), {0, -445}, size);
  auto* image = part->AddComponent<Image>();
  image->sprite = Resources::Load<Sprite>(sprite);
  image->raycastTarget = false;
  return part->transform();
}

// The gallery-permission popup: a dimmed screen with a card.
GameObject* AddPanel(GameObject* content, const std::string& name, const char* title, const char* message,
                     Vector2 cardCenter = {0, 60}) {
  GameObject* panel = ScreenParts::AddCardPanel(content, name, cardCenter, {880, 820});
  GameObject* card = panel->transform()->GetChild(0)->gameObject();
  ScreenParts::AddLocalizedLabel(card, "Title", title, {0, 280}, {800, 140}, 72);
  ScreenParts::AddLocalizedLabel(card, "Message", message, {0, 60}, {760, 260}, 52);
  return panel;
}

void AddPanels(GamePlayManager& m, GameObject* content) {
  PhotoParts::AddAlbum(m, content);

  // The popup shows the native medium rectangle below its card while it is open.
  GameObject* permission = AddPanel(content, "PanelPermission", "permission_title", "permission_message", {0, 330});
  permission->AddComponent<PanelPermission>();
  GameObject* card = permission->transform()->GetChild(0)->gameObject();
  ScreenParts::AddButton(card, "AllowButton", "UI/Buttons/pill_green", {0, -180}, {420, 140}, "allow")
      ->onClick.AddPersistentCall(&m, "RequestPermission");
  ScreenParts::AddButton(card, "NotNowButton", "UI/Buttons/pill", {0, -320}, {420, 120}, "not_now")
      ->onClick.AddPersistentCall(&m, "HidePanelPermission");
  permission->SetActive(false);
  m.panelPermission = permission;
}
}  // namespace

void BuildSalon() {
  GameObject* content = ScreenParts::CreateScreenRoot();
  ScreenParts::AddBackground(content, "UI/Backgrounds/Salon");
  GamePlayManager* manager = AddCharacter(content, {0, 290}, [content](GamePlayManager& m) {
    GameObject* holder = ui::CreateUIObject("Templates", content->transform());
    holder->SetActive(false);
    m.hairTemplate = Templates::Get(HairTemplates::kStrandPath);
    AddParticleTemplates(m, holder);

    const StripParts::Strip strip = StripParts::AddStrip(content, kPages);
    // The banner's room under the strip: the native banner stands at the screen's foot.
    ScreenParts::Rect(strip.root)->SetAnchoredPosition({0, kBannerRoom});
    m.scrollRectSnap = strip.snap;
    m.scrollPanel = ScreenParts::Rect(strip.root);
    m.itemsContent = ScreenParts::Rect(strip.content);
    std::vector<GameObject*> pages(kPages);
    pages[kWashPage] = PageTemplate(strip, holder, kWashPage, true);
    AddTools(pages[kWashPage], {{ToggleItemKind::Soap, "soap"},
                                {ToggleItemKind::ShowerFaucet, "shower"},
                                {ToggleItemKind::Towel, "towel"},
                                {ToggleItemKind::HairDrayer, "dryer"}});
    pages[kStylePage] = PageTemplate(strip, holder, kStylePage, true);
    AddTools(pages[kStylePage], {{ToggleItemKind::Comb, "comb"},
                                 {ToggleItemKind::Scisors, "scissors"},
                                 {ToggleItemKind::HairGrow, "grow"},
                                 {ToggleItemKind::Razor, "razor"},
                                 {ToggleItemKind::Shaver, "shaver"}});
    pages[kCurlPage] = PageTemplate(strip, holder, kCurlPage, true);
    AddTools(pages[kCurlPage], {{ToggleItemKind::CurlerSmall, "curler_big_curls"},
                                {ToggleItemKind::CurlerBig, "curler_small_curls"},
                                {ToggleItemKind::Straitener, "straightener"}});
    for (int index : {kSprayPage1, kSprayPage2, kSprayPage3}) {
      pages[index] = PageTemplate(strip, holder, index, true);
      AddSprays(pages[index], index, index == kSprayPage3);  // "model/GameData" lists the last as locked
    }
    // The makeup and dress-up items, a page of thumbnails each: lipstick, blush, eye shadow,
    // mascara and hair styles; tops, hats and sunglasses, jewels, wings and skirts, belts and
    // stickers, eye colours and clips.
    const auto makeup = ItemParts::MakeupPages(), dressUp = ItemParts::DressUpPages();
    for (int i = 0; i < kMakeupPages; ++i) {
      pages[kMakeupPage + i] = PageTemplate(strip, holder, kMakeupPage + i, false);
      ItemParts::AddThumbnails(pages[kMakeupPage + i], makeup.at(static_cast<size_t>(i)));
    }
    for (int i = 0; i < kDressUpPages; ++i) {
      pages[kDressUpPage + i] = PageTemplate(strip, holder, kDressUpPage + i, false);
      ItemParts::AddThumbnails(pages[kDressUpPage + i], dressUp.at(static_cast<size_t>(i)));
    }
    for (GameObject* page : pages) m.panels.emplace_back(page);

    // A row along the top, clear of the hair at the sides: home at the top left, the others from
    // the top right. Held to the screen's corners, so they stay whole on narrower screens.
    const Vector2 round{180, 180};
    AddCornerButton(content, "HomeButton", "UI/Buttons/home", {0, 1}, {115, -115}, round)
        ->onClick.AddPersistentCall(&m, "HomeScreen");
    AddCornerButton(content, "CategoriesButton", "UI/Buttons/categories", {1, 1}, {-115, -115}, round)
        ->onClick.AddPersistentCall(&m, "OpenCategoryWindow");
    AddCornerButton(content, "SnapshotButton", "UI/Buttons/camera", {1, 1}, {-315, -115}, round)
        ->onClick.AddPersistentCall(&m, "Snapshot");
    AddCornerButton(content, "AlbumButton", "UI/Buttons/album", {1, 1}, {-515, -115}, round)
        ->onClick.AddPersistentCall(&m, "ShowAlbum");
    AddPanels(m, content);
  });
  // The chair stands where the character settles: its back behind it, its seat and arms over the
  // body's straight lower edge.
  Transform* character = manager->character->transform();
  AddChairPart(content, "ChairBack", "Gameplay/Salon/chair_back", {500, 710})
      ->SetSiblingIndex(character->GetSiblingIndex());
  AddChairPart(content, "ChairFront", "Gameplay/Salon/chair_front", {600, 230})
      ->SetSiblingIndex(character->GetSiblingIndex() + 1);
  NetworkPopupTemplate::Place();
}

}  // namespace SalonParts
