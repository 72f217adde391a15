/*
 * Builds the templates of the items the finger carries and registers a builder for each kind under
 * the path PathOf gives it. The small helpers each add one part: the sized rectangle, the picture,
 * the trigger collider or the item script with its sounds. Function templates combine them into
 * families that differ in size, pivot, collider and extras, and take the script class as their
 * type argument. Register is the table that binds each kind to a family, with the hair colour put
 * together in place.
 */
#include "Prefabs/ItemTemplates.h"

#include <functional>
#include <vector>

#include "Scripts/Gameplay/Accessory.h"
#include "Scripts/Gameplay/BlushBrush.h"
#include "Scripts/Gameplay/BlushSponge.h"
#include "Scripts/Gameplay/DressBottom.h"
#include "Scripts/Gameplay/DressTop.h"
#include "Scripts/Gameplay/Earings.h"
#include "Scripts/Gameplay/EyeColor.h"
#include "Scripts/Gameplay/EyeShadeBrush.h"
#include "Scripts/Gameplay/EyeShadeSponge.h"
#include "Scripts/Gameplay/HairColor.h"
#include "Scripts/Gameplay/Hat.h"
#include "Scripts/Gameplay/Lipstick.h"
#include "Scripts/Gameplay/LipstickSponge.h"
#include "Scripts/Gameplay/Mascara.h"
#include "Scripts/Gameplay/MascaraSponge.h"
#include "Scripts/Gameplay/Neckless.h"
#include "Scripts/Gameplay/Sikot.h"
#include "Scripts/Gameplay/Sunglasses.h"
#include "Scripts/Gameplay/Waist.h"
#include "Scripts/Gameplay/Wings.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace ItemTemplates {
namespace {
// The tools stand on the finger with their tip above it, so the child sees what is painted; their
// tip is where they touch.
constexpr Vector2 kToolSize{96, 192};
constexpr Vector2 kToolPivot{0.5f, 0.1f};
// Measured from the pivot, as the trigger's offset is. The pivot lies 19.2 units up the 192-unit
// tool, so the tip is 169.2 units up, about 23 below the top edge. A change of size or pivot moves
// this point against the picture.
constexpr Vector2 kToolTip{0, 150};

// The default pivot is the centre, so an item built without one is placed by its middle. The tall
// tools pass their own.
GameObject* Base(const char* name, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
  GameObject* go = GameObject::CreateTemplate(name);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetPivot(pivot);
  return go;
}

// An empty name leaves the sprite unset, for items that get their picture later. Raycasts are off
// by default so the picture does not catch touches; the image is returned so that a builder can
// change this or keep the aspect.
Image* AddPicture(GameObject* go, const std::string& sprite) {
  auto* image = go->AddComponent<Image>();
  if (!sprite.empty()) image->sprite = Resources::Load<Sprite>(sprite);
  image->raycastTarget = false;
  return image;
}

void AddTrigger(GameObject* go, Vector2 size, Vector2 offset = {0, 0}) {
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetOffset(offset);
  // As a trigger the box reports overlaps without pushing other bodies away.
  box->SetIsTrigger(true);
}

template <typename T>
T* AddItem(GameObject* go, std::vector<std::string> useSounds) {
  // T must have the two sound fields set here. The item comes back as T, so a builder can also set
  // a field that only some classes have, such as glitter.
  auto* item = go->AddComponent<T>();
  item->selectSoundName = kPickUpSound;
  item->useSoundsNames = std::move(useSounds);
  return item;
}

// Sparkles around the tool's tip while it paints.
ParticleSystem* AddGlitter(GameObject* tool) {
  GameObject* go = ui::CreateUIObject("Glitter", tool->transform());
  static_cast<RectTransform*>(go->transform())
      ->SetAnchoredPosition(kToolTip + Vector2(0, -kToolSize.y * (kToolPivot.y - 0.5f)));
  auto* glitter = go->AddComponent<ParticleSystem>();
  // Nothing is emitted until the system is told to play; with looping on, it then goes on until it
  // is stopped.
  glitter->playOnAwake = false;
  glitter->loop = true;
  glitter->duration = 1;
  // At 24 a second and 0.6 s of life, about 14 sparkles are alive at once. At speed 90 each
  // travels some 54 units before it goes.
  glitter->rateOverTime = 24;
  glitter->startLifetime = 0.6f;
  glitter->startSpeed = 90;
  glitter->startSize = 26;
  glitter->gravityModifier = 0;
  glitter->shape.angle = 180;
  glitter->shape.radius = 24;
  glitter->startColor =
      Gradient({{0, Color(1, 0.95f, 0.6f, 1)}, {0.5f, Color(1, 0.75f, 0.9f, 1)}, {1, Color(1, 1, 1, 1)}});
  auto* renderer = go->GetComponent<ParticleSystemRenderer>();
  // A renderer that is already on the object is reused, and one is added only when the lookup
  // finds none.
  if (!renderer) renderer = go->AddComponent<ParticleSystemRenderer>();
  renderer->sprite = Resources::Load<Sprite>("Gameplay/Tools/sparkle");
  return glitter;
}

// The lipstick and the mascara: a child image shows the colour picked (the thumbnail's picture).
template <typename T>
GameObject* PickedColourTool(const char* name, const char* placeholder, std::vector<std::string> sounds) {
  GameObject* go = Base(name, kToolSize, kToolPivot);
  AddTrigger(go, {60, 60}, kToolTip);
  ParticleSystem* glitter = AddGlitter(go);                            // child 0
  // The order of these two creations fixes the child indices noted beside them; swapping the calls
  // would swap the indices.
  GameObject* colour = ui::CreateUIObject("Colour", go->transform());  // child 1
  auto* rt = static_cast<RectTransform*>(colour->transform());
  // Anchors on opposite corners with no size delta stretch the child over the whole tool, 96 by
  // 192. The kept aspect then fits the picture inside that area without distorting it.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  AddPicture(colour, placeholder)->preserveAspect = true;
  AddItem<T>(go, std::move(sounds))->glitter = glitter;
  return go;
}

template <typename T>
GameObject* SoftBrushTool(const char* name, const char* sprite, const char* animator) {
  GameObject* go = Base(name, kToolSize, kToolPivot);
  // Here the picture sits on the root itself, unlike the picked-colour tools, which show theirs on
  // a child.
  AddPicture(go, sprite);
  AddTrigger(go, {64, 64}, kToolTip);
  ParticleSystem* glitter = AddGlitter(go);
  go->AddComponent<Animator>()->SetController(AnimatorController::Load(animator));
  AddItem<T>(go, {"Brush 1", "Brush 2"})->glitter = glitter;
  return go;
}

template <typename T>
GameObject* SpongeTool(const char* name, const char* sprite) {
  GameObject* go = Base(name, {160, 128});
  AddPicture(go, sprite);
  // With no pivot or offset given, the box is centred on the sponge and leaves a margin of 25
  // units at each side and 24 above and below.
  AddTrigger(go, {110, 80});
  AddItem<T>(go, {"Sponge"});
  return go;
}

// A garment: its picture comes at its first frame; a fingertip-sized collider, so where the
// finger lets go is what counts.
template <typename T>
GameObject* Garment(const char* name, bool stuck = false) {
  GameObject* go = Base(name, {160, 160});
  AddPicture(go, "")->raycastTarget = stuck;  // a stuck copy is dragged by its picture
  AddTrigger(go, {60, 60});
  AddItem<T>(go, {"Wear 1", "Wear 2"});
  // The tag follows the flag and not the kind, so a Sikot is tagged "Accessory" too.
  if (stuck) go->tag = "Accessory";
  return go;
}
}  // namespace

void Register() {
  // Each row pairs a kind with a function, and no template is built while the table is filled. The
  // first string only feeds PathOf; the object's name is the one passed inside the function, so a
  // renamed kind needs both changed.
  const std::vector<std::pair<const char*, std::function<GameObject*()>>> kinds = {
      {"Lipstick",
       [] { return PickedColourTool<Lipstick>("Lipstick", "Gameplay/Thumbs/lipstick_1", {"Lipstick Rub"}); }},
      {"Mascara",
       [] {
         return PickedColourTool<Mascara>("Mascara", "Gameplay/Thumbs/mascara_1", {"Brush 1", "Brush 2"});
       }},
      {"BlushBrush",
       [] { return SoftBrushTool<BlushBrush>("BlushBrush", "Gameplay/Tools/blushBrush", "Animators/BlushBrush"); }},
      {"EyeShadeBrush",
       [] {
         return SoftBrushTool<EyeShadeBrush>("EyeShadeBrush", "Gameplay/Tools/eyeShadowBrush",
                                             "Animators/EyeShadeBrush");
       }},
      {"LipstickSponge", [] { return SpongeTool<LipstickSponge>("LipstickSponge", "Gameplay/Tools/lipstickSponge"); }},
      {"MascaraSponge", [] { return SpongeTool<MascaraSponge>("MascaraSponge", "Gameplay/Tools/mascaraSponge"); }},
      {"BlushSponge", [] { return SpongeTool<BlushSponge>("BlushSponge", "Gameplay/Tools/blushSponge"); }},
      {"EyeShadeSponge", [] { return SpongeTool<EyeShadeSponge>("EyeShadeSponge", "Gameplay/Tools/eyeShadowSponge"); }},
      {"HairColor",
       [] {
         GameObject* go = Base("HairColor", {128, 144});
         // The picture is left empty here, and whatever sprite is set later keeps its proportions
         // within 128 by 144.
         AddPicture(go, "")->preserveAspect = true;
         AddTrigger(go, {80, 80});
         AddItem<HairColor>(go, {"Hair Color"});
         return go;
       }},
      {"Accessory", [] { return Garment<Accessory>("Accessory", true); }},
      {"Sikot", [] { return Garment<Sikot>("Sikot", true); }},
      {"Hat", [] { return Garment<Hat>("Hat"); }},
      {"Sunglasses", [] { return Garment<Sunglasses>("Sunglasses"); }},
      {"DressTop", [] { return Garment<DressTop>("DressTop"); }},
      {"Earings", [] { return Garment<Earings>("Earings"); }},
      {"Neckless", [] { return Garment<Neckless>("Neckless"); }},
      {"Wings", [] { return Garment<Wings>("Wings"); }},
      {"DressBottom", [] { return Garment<DressBottom>("DressBottom"); }},
      {"Waist", [] { return Garment<Waist>("Waist"); }},
      {"EyeColor", [] { return Garment<EyeColor>("EyeColor"); }},
  };
  // Kinds must stay distinct, since two rows with the same name would register the same path
  // twice.
  for (const auto& [kind, build] : kinds) Templates::Register(PathOf(kind), build);
}

}  // namespace ItemTemplates
