#pragma once
// The salon's character as the scene holds it: the controller, then the character in parts
// stacked at one point (the point between the eyes), with its face and pupils.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class GamePlayManager;

namespace SalonParts {

// Under the screen's content: the controller "GamePlayManager" and the character "Character",
// whose parts stack at `eyes` (reference units from the content's centre), back to front: back
// hair, body, head, the skin and whites behind the eyes, pupils, face, eyebrows, front hair. The
// controller wakes before the face, so the face finds the character's smile on its image.
GamePlayManager* AddCharacter(engine::GameObject* content, engine::Vector2 eyes);

}  // namespace SalonParts
