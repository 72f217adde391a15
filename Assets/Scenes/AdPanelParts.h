#pragma once
// The ad panels' scene objects: the loading screen's progress bar, the break panel and the
// full-screen native panel of the loading scene (both keep themselves across scene loads), and
// the app-open popup that stands in every screen after loading.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace AdPanelParts {

// Sorting orders above the windows (100) and the "no internet" popup (200), under the stand-ins'
// faces.
inline constexpr int kAppOpenSortingOrder = 240;
inline constexpr int kBreakSortingOrder = 250;
inline constexpr int kFullScreenSortingOrder = 260;

// A bar that shows a value and takes no input, with its percentage text beside it when asked for.
engine::Slider* AddProgressBar(engine::GameObject* parent, const std::string& name, engine::Vector2 center,
                               engine::Vector2 size, engine::Text** percentText = nullptr);
// The break panel (PanelLoadAds) and the full-screen native panel (FullScreenNativeAd), each a
// root object of the scene being built.
engine::GameObject* PlaceBreakPanel();
engine::GameObject* PlaceFullScreenNativePanel();
// The app-open popup (PanelOpenAds) of the screen being built.
engine::GameObject* PlaceAppOpenPopup();

}  // namespace AdPanelParts
