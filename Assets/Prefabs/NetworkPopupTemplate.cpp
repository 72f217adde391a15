/*
 * Builds the connection popup as a template and hands out named copies of it. Register ties the
 * builder to Path, and Place loads that path and instantiates it, so Register has to run first.
 * The builder puts the canvas and the manager on the root, hangs all visible parts under one
 * panel, and gives the manager the panel, picture and button it works with. The root stays active
 * while the panel starts hidden.
 */
#include "Prefabs/NetworkPopupTemplate.h"

#include "DromelSDK/NetworkPopupManager.h"
#include "Prefabs/WindowParts.h"
#include "Scenes/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

using namespace engine;
using ScreenParts::Stretch;

namespace NetworkPopupTemplate {
namespace {
using WindowParts::kFrameSize;
using WindowParts::kInk;
using WindowParts::kRibbonY;
using WindowParts::kShade;

// The image takes no touches, so it never stands between a finger and the button or shade.
Image* AddImage(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 center, Vector2 size) {
  GameObject* go = ScreenParts::Place(ui::CreateUIObject(name, parent->transform()), center, size);
  auto* image = go->AddComponent<Image>();
  image->sprite = Resources::Load<Sprite>(sprite);
  image->raycastTarget = false;
  return image;
}

Text* AddLabel(GameObject* parent, const std::string& name, const std::string& key, Vector2 center, Vector2 size,
               int fontSize, Color color) {
  GameObject* label = ScreenParts::AddLocalizedLabel(parent, name, key, center, size, fontSize);
  auto* text = label->GetComponent<Text>();
  text->fontStyle = FontStyle::Bold;
  text->color = color;
  return text;
}

GameObject* Build() {
  GameObject* root = GameObject::CreateTemplate("NetworkPopup");
  // The popup has its own canvas, so its order against other canvases comes from this number and
  // not from its place in the scene.
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  auto* manager = root->AddComponent<NetworkPopupManager>();

  // The shade keeps touches off the screen while the popup is up; it grows with the panel.
  GameObject* panel = ui::CreateUIObject("PopupPanel", root->transform());
  Stretch(panel);
  panel->AddComponent<Image>()->color = kShade;

  Image* frame = AddImage(panel, "Frame", "UI/Windows/frame", {0, 0}, kFrameSize);
  // Sliced, so the border keeps its thickness when the sprite is drawn at 900 by 1100.
  frame->type = Image::Type::Sliced;
  GameObject* content = frame->gameObject();
  // The panel grows in from nothing; the frame inside it fits the phone's shape.
  WindowParts::FitToTallScreens(content);
  // The frame reaches 550 above its centre, so a title at 475 sits 75 below the top edge.
  AddLabel(content, "Title", "no_internet_title", {0, kRibbonY}, {540, 100}, 56, Color::White());
  Image* picture = AddImage(content, "WifiIcon", "UI/Network/no_signal", {-16, 160}, {672, 552});
  picture->preserveAspect = true;
  AddLabel(content, "Message", "no_internet_message", {0, -205}, {760, 180}, 54, kInk);
  Button* ok =
      ScreenParts::AddButton(content, "OkButton", "UI/Buttons/pill_green", {0, -370}, {540, 160}, "open_settings");
  auto* okImage = ok->GetComponent<Image>();
  // Sliced with a free aspect lets the pill fill the whole 540 by 160 instead of shrinking to the
  // sprite's own proportions.
  okImage->type = Image::Type::Sliced;
  okImage->preserveAspect = false;
  ok->GetComponentInChildren<Text>(true)->fontStyle = FontStyle::Bold;

  // The manager gets direct references here, so renaming the child objects doesn't break it.
  manager->popupPanel = panel;
  manager->wifiIcon = picture;
  manager->okButton = ok;
  // Zero scale is the starting point of the grow-in. Only the panel is switched off, which leaves
  // the manager on the root active.
  panel->transform()->SetLocalScale(Vector3(0, 0, 0));
  panel->SetActive(false);
  return root;
}
}  // namespace

void Register() {
  Templates::Register(Path, [] { return Build(); });
}

GameObject* Place() {
  GameObject* popup = Resources::Load<GameObject>(Path);  // warns when missing
  if (!popup) return nullptr;
  GameObject* copy = Instantiate(popup);
  // Sets the plain name again, whatever name Instantiate gave the copy.
  copy->name = "NetworkPopup";
  return copy;
}

}  // namespace NetworkPopupTemplate
