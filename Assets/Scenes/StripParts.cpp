/*
 * Builds the item strip piece by piece. AddStrip lays out the panel, the masked viewport, the
 * content and the dots' row, and returns the handles that AddPage needs. AddPage makes the pages,
 * and the toggle and thumbnail builders place their items on a page by slot. Toggles belong on a
 * page made with `tools` set, because they look up its ToggleGroup. AddLock comes after the item
 * is built, since it reads the item's size and adds its component to the same object.
 */
#include "Scenes/StripParts.h"

#include "Scenes/ScreenParts.h"
#include "Scripts/Gameplay/ContentTouchManager.h"
#include "Scripts/Gameplay/HairSpray.h"
#include "Scripts/Gameplay/PremiumItem.h"
#include "Scripts/Gameplay/SnapScrollRect.h"
#include "Scripts/Gameplay/ThumbnailItem.h"
#include "Scripts/Gameplay/ToggleItem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UI.h"

using namespace engine;
using ScreenParts::Place;

namespace StripParts {
namespace {
constexpr const char* kDotTemplate = "Prefabs/Strip/PageDot";
const Vector2 kDotSize{48, 48};
const Vector2 kTileSize{150, 150};
const Vector2 kPictureSize{112, 112};
const Vector2 kToggleSize{190, 190};
const Vector2 kIconSize{130, 130};
const Vector2 kSwatchSize{64, 64};
const Vector2 kLockSize{76, 76};
constexpr float kDotsY = 44;       // the dots' row, above the panel's bottom
constexpr float kSideMargin = 40;  // the panel's rim and a little air inside it
constexpr float kToggleY = -30;    // from the page's centre: room above for the bob
constexpr float kTileY = 10;

// Images take no touches unless the caller turns raycastTarget back on, as AddToggle and
// AddThumbnail do for the part that is to be pressed or pulled.
Image* AddImage(GameObject* parent, const std::string& name, const std::string& spritePath, Vector2 center,
                Vector2 size) {
  GameObject* go = Place(ui::CreateUIObject(name, parent->transform()), center, size);
  auto* image = go->AddComponent<Image>();
  image->sprite = Resources::Load<Sprite>(spritePath);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// The "Full" picture lies over the plain dot and starts inactive, so a new dot looks empty until
// that child is switched on.
GameObject* BuildDot() {
  GameObject* dot = GameObject::CreateTemplate("Dot");
  dot->AddComponent<Image>()->sprite = Resources::Load<Sprite>("Gameplay/Strip/dot");
  dot->GetComponent<Image>()->raycastTarget = false;
  ScreenParts::Rect(dot)->SetSizeDelta(kDotSize);
  AddImage(dot, "Full", "Gameplay/Strip/dotFull", {0, 0}, kDotSize)->gameObject()->SetActive(false);
  return dot;
}

// The slots share the page inside its rim.
float SlotX(int slot, int slots) {
  // The inner width is 1080 - 2 * 40 = 1000. With 4 slots the centres fall at -375, -125, 125 and
  // 375 from the page's centre; a single slot falls at 0. A slot count of zero or less is treated
  // as 1, which avoids dividing by zero.
  const float inner = kPageWidth - 2 * kSideMargin;
  return inner * ((static_cast<float>(slot) + 0.5f) / static_cast<float>(slots > 0 ? slots : 1) - 0.5f);
}

// A component whose Awake reads fields set right after it is added waits, inactive, for them.
template <class T, class Setup>
T* AddSetUp(GameObject* go, Setup setup) {
  // The state found here is put back at the end, so an object that was already inactive stays
  // inactive.
  const bool wasActive = go->activeSelf();
  go->SetActive(false);
  T* component = go->AddComponent<T>();
  setup(*component);
  go->SetActive(wasActive);
  return component;
}

// T is the item component to add: it needs a toggleItemKind field and a method that answers to
// "OnValueChanged", which is bound by name.
template <class T>
T* AddToggle(GameObject* page, const std::string& name, ToggleItemKind kind, const std::string& iconPath, int slot,
             int slots) {
  Image* background = AddImage(page, name, "Gameplay/Strip/toggleOff", {SlotX(slot, slots), kToggleY}, kToggleSize);
  background->raycastTarget = true;
  GameObject* go = background->gameObject();
  auto* toggle = go->AddComponent<Toggle>();
  toggle->targetGraphic = background;
  // The group comes from the page, so the page must exist with its ToggleGroup before its toggles
  // are added.
  toggle->group = page->GetComponent<ToggleGroup>();
  go->AddComponent<Animator>()->SetController(AnimatorController::Load("Animators/ToolToggle"));
  auto* item = go->AddComponent<T>();
  item->toggleItemKind = kind;
  toggle->onValueChanged.AddPersistentCall(item, "OnValueChanged");
  AddImage(go, "item", iconPath, {0, 0}, kIconSize);
  return item;
}
}  // namespace

Strip AddStrip(GameObject* screen, int pages, int startIndex) {
  // The dot template is registered once under its key, and later strips reuse it.
  if (!Templates::Has(kDotTemplate)) Templates::Register(kDotTemplate, BuildDot);
  Strip strip;
  GameObject* root = ui::CreateUIObject("ItemsStrip", screen->transform());
  RectTransform* rt = ScreenParts::Rect(root);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 0});
  rt->SetPivot({0.5f, 0});
  rt->SetSizeDelta({0, kHeight});
  rt->SetAnchoredPosition({0, 0});

  // The panel takes the touches between the items, so every drag on the strip reaches it.
  GameObject* panel = ui::CreateUIObject("Panel", root->transform());
  // Made before the viewport, so the panel draws behind the pages and gets the touches that no
  // item takes.
  ScreenParts::Stretch(panel);
  auto* shelf = panel->AddComponent<Image>();
  shelf->sprite = Resources::Load<Sprite>("Gameplay/Strip/shelf");
  shelf->type = Image::Type::Sliced;

  GameObject* viewport = ui::CreateUIObject("Viewport", root->transform());
  ScreenParts::Stretch(viewport);
  // With the pivot at the bottom, the extra 180 units all go upward: the viewport covers the 400
  // of the panel plus 180 of headroom. A centred pivot would push 90 of them below the strip.
  ScreenParts::Rect(viewport)->SetPivot({0.5f, 0});
  ScreenParts::Rect(viewport)->SetSizeDelta({0, kHeadroom});
  viewport->AddComponent<Mask>()->showMaskGraphic = false;

  GameObject* content = ui::CreateUIObject("Content", viewport->transform());
  RectTransform* crt = ScreenParts::Rect(content);
  // Anchored to the viewport's left edge and stretched to its height, so page 0 shows at x = 0 and
  // scrolling moves the content to the left. Three pages make it 3240 wide.
  crt->SetAnchorMin({0, 0});
  crt->SetAnchorMax({0, 1});
  crt->SetPivot({0, 0});
  crt->SetSizeDelta({kPageWidth * static_cast<float>(pages), 0});
  crt->SetAnchoredPosition({0, 0});

  // The dots' row spans the strip inside its rim.
  GameObject* dots = ui::CreateUIObject("Dots", root->transform());
  ScreenParts::Rect(dots)->SetAnchorMin({0, 0});
  ScreenParts::Rect(dots)->SetAnchorMax({1, 0});
  // The anchors span the whole strip, so the negative width is an inset: 40 units off each side,
  // or 1000 left of 1080.
  Place(dots, {0, kDotsY}, {-2 * kSideMargin, kDotSize.y});

  auto* scroll = root->AddComponent<ScrollRect>();
  scroll->content = crt;
  scroll->viewport = ScreenParts::Rect(viewport);
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->inertia = false;  // the snap carries the strip on after a release
  auto* snap = root->AddComponent<SnapScrollRect>();
  snap->itemCount = pages;
  snap->startIndex = startIndex;
  snap->scrollBarPoint = Templates::Get(kDotTemplate);
  snap->scrollBarPointsGrid = dots->transform();
  snap->leftSoundEvent = kPageLeftSound;
  snap->rightSoundEvent = kPageRightSound;
  // Added last, because its Awake looks for the ScrollRect and the SnapScrollRect on this same
  // object.
  root->AddComponent<ContentTouchManager>();

  strip.root = root;
  strip.content = content;
  strip.snap = snap;
  return strip;
}

GameObject* AddPage(const Strip& strip, int index, bool tools) {
  GameObject* page =
      ui::CreateUIObject((tools ? "ToolPage" : "ItemPage") + std::to_string(index), strip.content->transform());
  RectTransform* rt = ScreenParts::Rect(page);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0.5f, 0});
  rt->SetSizeDelta({kPageWidth, kHeight});
  // The pivot is at the page's bottom centre, hence the half: page 0 is centred at 540 and page 1
  // at 1620. The index must be below the page count given to AddStrip, or the page lies outside
  // the content's width.
  rt->SetAnchoredPosition({kPageWidth * (static_cast<float>(index) + 0.5f), 0});
  if (tools) page->AddComponent<ToggleGroup>();
  return page;
}

ToggleItem* AddToolToggle(GameObject* page, const std::string& name, ToggleItemKind kind, const std::string& iconPath,
                          int slot, int slots) {
  return AddToggle<ToggleItem>(page, name, kind, iconPath, slot, slots);
}

HairSpray* AddSprayToggle(GameObject* page, const std::string& name, const std::string& iconPath,
                          const std::string& swatchPath, int slot, int slots) {
  auto* spray = AddToggle<HairSpray>(page, name, ToggleItemKind::HairSpray, iconPath, slot, slots);
  // Added after the icon that AddToggle makes, which is what makes the swatch the second child.
  // Keep this order.
  AddImage(spray->gameObject(), "Swatch", swatchPath, {0, -62}, kSwatchSize);
  return spray;
}

ThumbnailItem* AddThumbnail(GameObject* page, const std::string& name, const std::string& picturePath,
                            GameObject* itemTemplate, int slot, int slots) {
  GameObject* tile =
      AddImage(page, name + "Tile", "Gameplay/Strip/thumbFrame", {SlotX(slot, slots), kTileY}, kTileSize)->gameObject();
  Image* picture = AddImage(tile, name, picturePath, {0, 0}, kPictureSize);
  // The picture, not the tile around it, takes the touch and carries the ThumbnailItem, so the
  // frame's margin does not start a pull.
  picture->raycastTarget = true;
  GameObject* go = picture->gameObject();
  go->AddComponent<Animator>()->SetController(AnimatorController::Load("Animators/Thumbnail"));
  auto* thumbnail = go->AddComponent<ThumbnailItem>();
  thumbnail->ItemUserTemplate = itemTemplate;
  thumbnail->appearSoundEvent = kItemAppearSound;
  return thumbnail;
}

PremiumItem* AddLock(Behaviour* item, int itemID, IndicatorKind kind, const std::string& itemKey) {
  GameObject* go = item->gameObject();
  // The mark's centre sits 0.3 of its size (22.8) in from the corner. On a 190 toggle that is 95 -
  // 22.8 = 72.2 both ways, so the 76 wide mark reaches 15.2 past the edge. This relies on
  // sizeDelta being the item's full size, which holds for items with a fixed size but not for
  // stretched ones.
  const Vector2 corner = ScreenParts::Rect(go)->sizeDelta() * 0.5f - kLockSize * 0.3f;
  Image* mark = AddImage(go, "Lock", "Gameplay/Strip/lockMark", corner, kLockSize);
  mark->gameObject()->SetActive(kind != IndicatorKind::None);  // an item of no lock kind shows none
  // The fields are filled in while the object is inactive, so the lock wakes with its indicator,
  // key, ID and kind already set.
  return AddSetUp<PremiumItem>(go, [&](PremiumItem& lock) {
    lock.indicator = mark->gameObject();
    lock.itemKey = itemKey;
    lock.itemID = itemID;
    lock.defaultIndicatorKind = kind;
  });
}

}  // namespace StripParts
