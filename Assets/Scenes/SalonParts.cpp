#include "Scenes/SalonParts.h"

#include <string>

#include "Scripts/Gameplay/Face.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Gameplay/Pupils.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/resources/Resources.h"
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
}  // namespace

GamePlayManager* AddCharacter(GameObject* content, Vector2 eyes) {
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
  AddPart(character, "HairsBack");
  manager->bodyImage = AddImage(character, "Body");
  manager->headImage = AddImage(character, "Head");
  manager->headBackSkinImage = AddImage(character, "HeadBack_skin");
  manager->headBackWhiteImage = AddImage(character, "HeadBack_white");
  manager->pupilsImage = AddImage(character, "Pupils");
  manager->pupilsImage->gameObject()->AddComponent<Pupils>();
  manager->faceImage = AddImage(character, "Face");
  Image* eyebrows = AddImage(character, "Eyebrows");
  AddPart(character, "HairsFront");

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

  controller->SetActive(true);
  character->SetActive(true);
  return manager;
}

}  // namespace SalonParts
