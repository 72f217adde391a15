#pragma once
// The salon's item strip as scenes hold it: a strip of full-width pages along the bottom of the
// screen that scrolls sideways and snaps by page, with page dots; tool pages of toggles, item
// pages of thumbnails in their tiles, and the locks on either.
#include <string>

#include "Scripts/Gameplay/IndicatorKind.h"
#include "Scripts/Gameplay/ToggleItemKind.h"
#include "engine/core/GameObject.h"

class HairSpray;
class PremiumItem;
class SnapScrollRect;
class ThumbnailItem;
class ToggleItem;

namespace engine {
class Behaviour;
}

namespace StripParts {

// Reference units: a page is the screen's width; the panel's height; the room above the panel
// where a switched-on tool's icon bobs, inside the strip's clipping.
inline constexpr float kPageWidth = 1080;
inline constexpr float kHeight = 400;
inline constexpr float kHeadroom = 180;
// The sound events of the page changes and of an item pulled out.
inline constexpr const char* kPageLeftSound = "Page Left";
inline constexpr const char* kPageRightSound = "Page Right";
inline constexpr const char* kItemAppearSound = "Item Appear";

struct Strip {
  engine::GameObject* root = nullptr;     // the scroll view, its paging and its drag arbiter
  engine::GameObject* content = nullptr;  // the pages, side by side
  SnapScrollRect* snap = nullptr;
};

// The strip along the bottom of `screen`, `pages` pages wide, showing `startIndex` first. Its pages
// are added with AddPage; it takes its first frame once the scene runs (or at once in a running one).
Strip AddStrip(engine::GameObject* screen, int pages, int startIndex = 0);
// Page `index`: an empty page of the content; a tool page carries the toggle group of its toggles.
engine::GameObject* AddPage(const Strip& strip, int index, bool tools);

// A tool toggle in slot `slot` of `slots` across the page, its icon the child "item".
ToggleItem* AddToolToggle(engine::GameObject* page, const std::string& name, ToggleItemKind kind,
                          const std::string& iconPath, int slot, int slots);
// A spray toggle: its second child shows the spray's swatch, whose sprite names the spray.
HairSpray* AddSprayToggle(engine::GameObject* page, const std::string& name, const std::string& iconPath,
                          const std::string& swatchPath, int slot, int slots);
// A thumbnail in its tile, in slot `slot` of `slots`; pulled, it makes a copy of `itemTemplate`.
ThumbnailItem* AddThumbnail(engine::GameObject* page, const std::string& name, const std::string& picturePath,
                            engine::GameObject* itemTemplate, int slot, int slots);
// The key of every lock on the strip: the salon opens the page it is on only for this key, so an
// item locked under any other would stay locked there for good.
inline constexpr const char* kLockKey = "category";
// The lock of a toggle, a thumbnail or another item: a PremiumItem with the key (kLockKey unless
// given) beside it, and its lock mark in the top right corner (none for an item of no lock kind).
PremiumItem* AddLock(engine::Behaviour* item, int itemID, IndicatorKind kind = IndicatorKind::Video,
                     const std::string& itemKey = kLockKey);

}  // namespace StripParts
