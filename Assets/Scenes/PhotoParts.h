#pragma once
// The photo screen as the scene holds it: the title, the picture frame that receives the carried
// character, the snapshot and play-again buttons in their groups (scaled in at the end of the
// move), the home button (it stays after the photo), the star-rating panel, the mark shown after
// a photo and the camera flash; and the salon's album panel.
#include "engine/core/GameObject.h"

class GamePlayManager;
class SnapshotManager;

namespace PhotoParts {

// The photo screen.
void BuildPhoto();

// The album "PanelAlbum" under the salon's content, hidden: a card with the paged slider of the
// photos, the empty message and the close button.
void AddAlbum(GamePlayManager& salon, engine::GameObject* content);

}  // namespace PhotoParts
