/*
 * Starts a single-mode load in the background, so the target scene replaces this one.
 */
#include "Scripts/Shell/Screens/SceneAutoAdvance.h"

#include "engine/core/SceneManager.h"

void SceneAutoAdvance::Start() { engine::SceneManager::LoadSceneAsync(target, engine::LoadSceneMode::Single); }
