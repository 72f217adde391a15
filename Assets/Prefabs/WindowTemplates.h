#pragma once
// Templates of the pop-up layer: the window manager (a canvas over the screens holding the
// toast, the parental gate, the exit dialog and a stand-in banner) and the windows its table
// opens by name.
#include <string>

namespace WindowTemplates {

// The sorting order of the manager's canvas: above every screen, also during a slide.
inline constexpr int kSortingOrder = 100;
// The clips the manager and the windows play.
inline constexpr const char* kPopUpSound = "Window Open";
inline constexpr const char* kHideSound = "Wrong Answer";
inline constexpr const char* kWindowCloseEvent = "Window Close";

// "Prefabs/WindowManager" and "Prefabs/Windows/<name>" for every window of the table.
void Register();

}  // namespace WindowTemplates
