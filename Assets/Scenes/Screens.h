#pragma once
// The builders of the screens' scenes.
namespace Screens {

void BuildLoading();
void BuildHome();
void BuildSelect();
void BuildSalon();
void BuildPhoto();

// The studio splash, and the screen its own build list hands over to (the home screen's art
// without its buttons).
void BuildSplash();
void BuildAfterSplash();

// The entry object, which makes the persistent managers that do not exist yet.
void AddLoader();

}  // namespace Screens
