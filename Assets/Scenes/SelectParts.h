#pragma once
// The select screen's character cards: each character from its own atlas, smiling, on a card of
// its own colour, a button that chooses it; a premium one opens through its lock.
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class SelectManager;

namespace SelectParts {

inline constexpr int kCharacters = 6;
inline constexpr const char* kCharacterKey = "character";
inline const engine::Vector2 kCardSize{380, 400};

// The card "Character<index>" (1 to 6) at a point of the content (reference units from its
// centre). A plain card chooses its character through the select screen; a premium one only
// opens its lock, whose opening chooses the character.
engine::Button* AddCharacterCard(engine::GameObject* content, SelectManager* select, int index, engine::Vector2 center,
                                 bool premium);

}  // namespace SelectParts
