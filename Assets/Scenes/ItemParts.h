#pragma once
// What the character needs for the makeup and dress-up items, as scenes hold it: the children
// "hat" and "sunglasses" that wear a hat and sunglasses, the controls of the snap zones with the
// offsets of the build's pictures, and the item pages of the strip.
#include <string>
#include <vector>

#include "Scripts/Gameplay/Index_Offset.h"
#include "engine/core/GameObject.h"

class DragSnapItem;
class ThumbnailItem;

namespace ItemParts {

// A hidden child of the character, named `name`, with an image, a trigger and a DragDropItem;
// a worn named item shows it.
engine::GameObject* AddWornChild(engine::GameObject* character, const std::string& name);
// The control of a snap zone (an object with its image and box collider), with its offsets.
DragSnapItem* AddSnapControl(engine::GameObject* zone, Index_Offset offsets);

// The offsets of the build's pictures, by the number their names end in.
Index_Offset DressTopOffsets();
Index_Offset EaringsOffsets();
Index_Offset NecklessOffsets();
Index_Offset WingsOffsets();

// One thumbnail of an item page: its name (the colour or garment), its picture and its kind of item.
struct Thumb {
  std::string name;
  std::string picture;
  std::string kind;
};
// The thumbnails of the build's makeup and dress-up pages, a page each.
std::vector<std::vector<Thumb>> MakeupPages();
std::vector<std::vector<Thumb>> DressUpPages();
// The thumbnails across an item page of the strip, each pulling out a copy of its kind's template
// (ItemTemplates, registered by then).
std::vector<ThumbnailItem*> AddThumbnails(engine::GameObject* page, const std::vector<Thumb>& thumbs);

}  // namespace ItemParts
