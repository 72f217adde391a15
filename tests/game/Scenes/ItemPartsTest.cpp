// The build's item pages against its art: every thumbnail shows a picture, pulls out an item of
// a registered kind, and finds under its kind's path every picture its item can put on the
// character; every snap-zone picture has its number in its zone's offset table.
#include "Scenes/ItemParts.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "Prefabs/ItemTemplates.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "engine/core/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestWorld.h"
#include "game/GameWorld.h"

using namespace engine;

namespace {

// The pattern is known only at run time, so fmt::runtime replaces the compile-time check, and a
// malformed pattern throws fmt::format_error. A pattern with one placeholder leaves `b` unused.
std::string Format(const char* pattern, const std::string& a, const std::string& b = "") {
  return fmt::format(fmt::runtime(pattern), a, b);
}

// The pictures an item of the kind can show on the character, by its thumbnail's name.
std::vector<std::string> WornPictures(const ItemParts::Thumb& t) {
  using G = GamePlayManager;
  // Kinds whose item shows a single picture, found by putting the thumbnail's name into the
  // pattern. Lipstick, HairColor and Accessory show several and are handled below.
  const std::map<std::string, const char*> plain = {{"Mascara", G::mascaraItemsPath},
                                                    {"BlushBrush", G::blushItemsPath},
                                                    {"EyeShadeBrush", G::eyeShadowItemsPath},
                                                    {"EyeColor", G::eyeColorItemsPath},
                                                    {"Hat", G::hatsItemsPath},
                                                    {"Sunglasses", G::sunglassesItemsPath},
                                                    {"Sikot", G::sikotItemsPath},
                                                    {"DressTop", G::dressesTopItemsPath},
                                                    {"Earings", G::earingsItemsPath},
                                                    {"Neckless", G::necklessesItemsPath},
                                                    {"Wings", G::wingsItemsPath},
                                                    {"DressBottom", G::dressesBottomItemsPath},
                                                    {"Waist", G::waistItemsPath}};
  // One name fills both patterns, so the small and the big picture must both exist.
  if (t.kind == "Lipstick") return {Format(G::lipstickSmallItemsPath, t.name), Format(G::lipstickBigItemsPath, t.name)};
  if (t.kind == "HairColor") {
    std::vector<std::string> out;
    // Six pictures for one thumbnail, numbered without padding from "1" to "6"; the accessories
    // below use "01" to "03".
    for (int c = 1; c <= 6; ++c) out.push_back(Format(G::hairColorItemsPath, t.name, std::to_string(c)));
    return out;
  }
  if (t.kind == "Accessory") {
    std::vector<std::string> out;
    for (const char* v : {"01", "02", "03"}) out.push_back(Format(G::accessoriesItemsPath, t.name, v));
    return out;
  }
  if (auto it = plain.find(t.kind); it != plain.end()) return {Format(it->second, t.name)};
  // A kind missing from `plain` ends here too: its template and thumbnail are still checked, but
  // no worn picture is. A new kind that is worn needs its entry above.
  return {};  // the sponges put nothing on
}

TEST(ItemPartsTest, EveryThumbnailOfThePagesHasItsTemplateAndItsPictures) {
  TestWorld world{GameWorldOptions()};
  ItemTemplates::Register();
  // Keyed by the same strings as the thumbnails' kinds; for a kind without a table the number
  // check below is skipped.
  const std::map<std::string, Index_Offset> tables = {{"DressTop", ItemParts::DressTopOffsets()},
                                                      {"Earings", ItemParts::EaringsOffsets()},
                                                      {"Neckless", ItemParts::NecklessOffsets()},
                                                      {"Wings", ItemParts::WingsOffsets()}};
  int thumbs = 0;
  for (const auto& pages : {ItemParts::MakeupPages(), ItemParts::DressUpPages()}) {
    for (const auto& page : pages) {
      EXPECT_LE(page.size(), 6u) << "a page holds six";
      for (const ItemParts::Thumb& t : page) {
        SCOPED_TRACE(t.kind + " " + t.name);
        ++thumbs;
        EXPECT_NE(Templates::Get(ItemTemplates::PathOf(t.kind)), nullptr);
        EXPECT_NE(Resources::Load<Sprite>(t.picture), nullptr) << t.picture;
        for (const std::string& path : WornPictures(t)) {
          auto sprite = Resources::Load<Sprite>(path);
          // Ends the test at the first missing picture, because the sprite's name is read next;
          // the checks before it let the walk go on.
          ASSERT_NE(sprite, nullptr) << path;
          if (auto table = tables.find(t.kind); table != tables.end()) {
            const std::string& n = sprite->name;
            // The name's last two characters are the key into the table: a name ending in "07"
            // gives 7. The size is tested first so that n.size() - 2 cannot wrap round, and the
            // cast keeps isdigit defined for negative chars.
            ASSERT_TRUE(n.size() >= 2 && std::isdigit(static_cast<unsigned char>(n[n.size() - 2])) &&
                        std::isdigit(static_cast<unsigned char>(n.back())));
            EXPECT_TRUE(table->second.Find(std::stoi(n.substr(n.size() - 2)))) << n;
          }
        }
      }
    }
  }
  // With empty page lists the loops above would pass without checking anything.
  EXPECT_GT(thumbs, 0);
}

}  // namespace
