/*
 * Supplies the character's wearable parts and the contents of the strip's item pages. MakeupPages
 * and DressUpPages only describe thumbnails as names, picture paths and kinds; AddThumbnails later
 * turns one such page into objects, looking up the template for each kind. The offset tables are
 * keyed by the same numbers that end the garments' picture names, so a new garment needs an entry
 * in both places.
 */
#include "Scenes/ItemParts.h"

#include <fmt/format.h>

#include "Prefabs/ItemTemplates.h"
#include "Scenes/StripParts.h"
#include "Scripts/Gameplay/DragDropItem.h"
#include "Scripts/Gameplay/DragSnapItem.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace ItemParts {

GameObject* AddWornChild(GameObject* character, const std::string& name) {
  GameObject* go = ui::CreateUIObject(name, character->transform());
  go->AddComponent<Image>();  // raycast target: it is dragged by its picture
  auto* box = go->AddComponent<BoxCollider2D>();
  // The trigger has its own fixed size: the salon later places the hat at 420 by 260 without
  // changing this box.
  box->SetSize({60, 60});
  box->SetIsTrigger(true);
  go->AddComponent<DragDropItem>();
  // Hidden last, once the parts are on; the object has no picture yet.
  go->SetActive(false);
  return go;
}

DragSnapItem* AddSnapControl(GameObject* zone, Index_Offset offsets) {
  auto* control = zone->AddComponent<DragSnapItem>();
  control->offsetsByIndex = std::move(offsets);
  return control;
}

namespace {
Index_Offset Table(std::initializer_list<std::pair<const int, Vector2>> entries) { return Index_Offset{{entries}}; }
// The pattern is known only at run time, so fmt cannot check it while compiling; one that does not
// fit its argument throws.
std::string Path(const char* pattern, const std::string& name) { return fmt::format(fmt::runtime(pattern), name); }

// The strip shows each dress-up item from a small copy of its picture (Gameplay/Thumbs, by the
// picture's name): the full pictures of a page's items, drawn 112 pixels tall, held 15 MB.
Thumb DressUpThumb(const std::string& name, const std::string& picture, const char* kind) {
  // Keeps what follows the last slash, so "a/b/top_01" gives "Gameplay/Thumbs/top_01"; without a
  // slash, npos + 1 wraps to 0 and the whole name is kept. The thumbs share one folder, so two
  // pictures with the same file name would show the same thumb.
  return Thumb{name, "Gameplay/Thumbs/" + picture.substr(picture.rfind('/') + 1), kind};
}
}  // namespace

// Each picture is centred on its zone's place; the offsets bring it where it sits on the
// character: the tops' frame is the body's, the earrings hang from the lobes, the necklaces from
// the neck. The dress (07) hangs a little lower than the tops.
Index_Offset DressTopOffsets() {
  // There is no entry 6, just as the tops page in DressUpPages skips that number.
  return Table({{1, {0, -60}}, {2, {0, -60}}, {3, {0, -60}}, {4, {0, -60}}, {5, {0, -60}}, {7, {0, -66}}});
}
Index_Offset EaringsOffsets() { return Table({{1, {0, -85}}, {2, {0, -85}}, {3, {0, -85}}}); }
Index_Offset NecklessOffsets() { return Table({{1, {0, -65}}, {2, {0, -65}}, {3, {0, -65}}}); }
// The wings need no shift, yet both numbers are listed so the table covers each pair the strip
// offers.
Index_Offset WingsOffsets() { return Table({{1, {0, 0}}, {2, {0, 0}}}); }

// The salon puts page i at kMakeupPage + i, so the order of the returned list decides where a page
// stands in the strip. Its lookup throws if fewer pages come back than kMakeupPages.
std::vector<std::vector<Thumb>> MakeupPages() {
  std::vector<Thumb> lipstick, blush, shadow, mascara, hair;
  for (int i = 1; i <= 5; ++i) {
    // The bare number is the item's name on four pages at once; the kind is what tells lipstick 2
    // from blush 2.
    const std::string n = std::to_string(i);
    lipstick.push_back({n, "Gameplay/Thumbs/lipstick_" + n, "Lipstick"});
    blush.push_back({n, "Gameplay/Thumbs/blush_" + n, "BlushBrush"});
    shadow.push_back({n, "Gameplay/Thumbs/eyeShadow_" + n, "EyeShadeBrush"});
    mascara.push_back({n, "Gameplay/Thumbs/mascara_" + n, "Mascara"});
  }
  // The sponges come after the five colours, in the sixth slot, and show the tool's own picture
  // instead of a thumb.
  lipstick.push_back({"LipstickSponge", "Gameplay/Tools/lipstickSponge", "LipstickSponge"});
  blush.push_back({"BlushSponge", "Gameplay/Tools/blushSponge", "BlushSponge"});
  shadow.push_back({"EyeShadeSponge", "Gameplay/Tools/eyeShadowSponge", "EyeShadeSponge"});
  mascara.push_back({"MascaraSponge", "Gameplay/Tools/mascaraSponge", "MascaraSponge"});
  for (int s = 1; s <= 3; ++s)
    hair.push_back({std::to_string(s), "Gameplay/Thumbs/hair_" + std::to_string(s), "HairColor"});
  return {lipstick, blush, shadow, mascara, hair};
}

std::vector<std::vector<Thumb>> DressUpPages() {
  // The full picture's path is built just to take its file name; the large picture is not loaded
  // here.
  auto thumb = [](const char* pattern, const std::string& name, const char* kind) {
    return DressUpThumb(name, Path(pattern, name), kind);
  };
  std::vector<Thumb> tops, heads, jewels, lower, waist, eyes;
  // Two digits are padded, so 7 becomes "top_07".
  for (int n : {1, 2, 3, 4, 5, 7})
    tops.push_back(thumb(GamePlayManager::dressesTopItemsPath, fmt::format("top_{:02d}", n), "DressTop"));
  for (int i = 1; i <= 3; ++i) heads.push_back(thumb(GamePlayManager::hatsItemsPath, fmt::format("hat_{}", i), "Hat"));
  for (int i = 1; i <= 3; ++i)
    heads.push_back(thumb(GamePlayManager::sunglassesItemsPath, fmt::format("glasses_{}", i), "Sunglasses"));
  // A pair of earrings is small in its picture: the strip shows one close up.
  for (int i = 1; i <= 3; ++i) {
    const std::string name = fmt::format("earings_{:02d}", i);
    jewels.push_back({name, "Gameplay/Thumbs/" + name, "Earings"});
  }
  for (int i = 1; i <= 3; ++i)
    jewels.push_back(thumb(GamePlayManager::necklessesItemsPath, fmt::format("neckless_{:02d}", i), "Neckless"));
  for (int i = 1; i <= 2; ++i)
    lower.push_back(thumb(GamePlayManager::wingsItemsPath, fmt::format("wings_{:02d}", i), "Wings"));
  // Skirts, belts and eye colours are named by number alone, so their path patterns must make the
  // file names differ.
  for (int i = 1; i <= 4; ++i)
    lower.push_back(thumb(GamePlayManager::dressesBottomItemsPath, std::to_string(i), "DressBottom"));
  for (int i = 1; i <= 3; ++i) waist.push_back(thumb(GamePlayManager::waistItemsPath, std::to_string(i), "Waist"));
  // This pattern takes two values, the shape and "01", so it cannot go through Path; the item's
  // name is the shape alone.
  for (const char* s : {"star", "heart", "flower"})
    waist.push_back(
        DressUpThumb(s, fmt::format(fmt::runtime(GamePlayManager::accessoriesItemsPath), s, "01"), "Accessory"));
  for (int i = 1; i <= 4; ++i) eyes.push_back(thumb(GamePlayManager::eyeColorItemsPath, std::to_string(i), "EyeColor"));
  for (int i = 1; i <= 2; ++i)
    eyes.push_back(thumb(GamePlayManager::sikotItemsPath, fmt::format("clip_{}", i), "Sikot"));
  // As with the makeup pages, position counts: the salon puts page i at kDressUpPage + i.
  return {tops, heads, jewels, lower, waist, eyes};
}

// The result keeps the order of the input, and an empty page gives an empty list. Each thumbnail
// gets its slot and the total, so adding one changes the count passed for the whole page.
std::vector<ThumbnailItem*> AddThumbnails(GameObject* page, const std::vector<Thumb>& thumbs) {
  std::vector<ThumbnailItem*> out;
  const int slots = static_cast<int>(thumbs.size());
  for (int i = 0; i < slots; ++i)
    out.push_back(StripParts::AddThumbnail(page, thumbs[i].name, thumbs[i].picture,
                                           Templates::Get(ItemTemplates::PathOf(thumbs[i].kind)), i, slots));
  return out;
}

}  // namespace ItemParts
