#pragma once
// Templates of the items pulled out of the makeup and dress-up pages of the strip, one per kind,
// under "Prefabs/Items/<kind>" (kind: Lipstick, Mascara, BlushBrush, EyeShadeBrush,
// LipstickSponge, MascaraSponge, BlushSponge, EyeShadeSponge, HairColor, Accessory, Sikot, Hat,
// Sunglasses, DressTop, Earings, Neckless, Wings, DressBottom, Waist, EyeColor).
#include <string>

namespace ItemTemplates {

inline std::string PathOf(const std::string& kind) { return "Prefabs/Items/" + kind; }
// The sounds of the items: picked up, and in use (a brush rubbing, a garment put on).
inline constexpr const char* kPickUpSound = "Pick Up";

void Register();

}  // namespace ItemTemplates
