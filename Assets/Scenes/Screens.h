#pragma once
// The builders of the screens' scenes.
namespace Screens {

void BuildLoading();
void BuildHome();
void BuildSelect();
void BuildSalon();
void BuildPhoto();

}  // namespace Screens
