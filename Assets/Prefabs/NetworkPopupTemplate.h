#pragma once
// The "no internet" popup that every screen after the loading screen holds: a canvas over the
// screen and its windows with the connection manager, and a panel (shade, window frame, the
// sleeping-cloud picture, a line for a grown-up and the Wi-Fi button) hidden until it is needed.
namespace engine {
class GameObject;
}

namespace NetworkPopupTemplate {

inline constexpr const char* Path = "Prefabs/NetworkPopup";
// Above the screens and the pop-up layer's windows, below the phone's own faces.
inline constexpr int kSortingOrder = 200;

void Register();
// A copy of the popup in the scene being built (none, with a warning, before Register).
engine::GameObject* Place();

}  // namespace NetworkPopupTemplate
