#pragma once
// The salon as the scene holds it: the controller, then the character in parts stacked at one
// point (the point between the eyes), with its face, pupils, hair layers and the zones the items
// are dropped on; and the whole salon screen: the character in the chair, the item strip with its
// pages, the buttons, the particle templates and the album and permission panels.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class GamePlayManager;

namespace SalonParts {

// The strip's pages, in order; the spray pages are the ones "model/GameData" names (3, 4, 5).
enum Page {
  kWashPage,
  kStylePage,
  kCurlPage,
  kSprayPage1,
  kSprayPage2,
  kSprayPage3,
  kMakeupPage,                                // the first of the makeup pages: lipstick, blush, eye shadow,
  kMakeupPages = 5,                           // mascara, hair styles
  kDressUpPage = kMakeupPage + kMakeupPages,  // the first of the dress-up pages
  kDressUpPages = 6,
  kPages = kDressUpPage + kDressUpPages
};

// Under the screen's content: the controller "GamePlayManager" and the character "Character",
// whose parts stack at `eyes` (reference units from the content's centre), back to front: back
// hair, body, head, the skin and whites behind the eyes, pupils, face, eyebrows, front hair; the
// item zones among them, each a trigger collider with its tag (and an empty image where an item
// paints or dresses it), the "Head" trigger over the skull, the hidden "hat" and "sunglasses".
// `wire` sets the controller's other references before it wakes. The controller wakes before the
// face, so the face finds the character's smile on its image.
GamePlayManager* AddCharacter(engine::GameObject* content, engine::Vector2 eyes,
                              const std::function<void(GamePlayManager&)>& wire = {});

// The salon screen.
void BuildSalon();

}  // namespace SalonParts
