#pragma once
// Places the native-ad facade, the break panel and the full-screen native panel in the loading
// scene being built. Each keeps itself across scene loads when it wakes, so every later screen
// finds their Instance.
void PlaceAdSceneObjects();
