/*
 * Runs a screen change from request to clean-up. MoveToScene keeps the old canvas alive, starts
 * the load and hands over to one of two routines, which wait for it and find the new canvas. Both
 * end in DidEndLoadingScreen, at once for a plain swap or after the slide's duration, where the
 * old canvas is destroyed, the new one becomes current and listeners are told. The isLoadingScreen
 * flag is up from the load's start until that end, so moves cannot overlap.
 */
#include "Scripts/Shell/Screens/ScreenLoader.h"

#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

Ref<ScreenLoader> ScreenLoader::instance;
ScreenLoader::OnEndLoadingScreen ScreenLoader::OnEndLoadingScreenCallback;

namespace {
// The event is static and does not belong to any one loader object, so its handlers are cleared by
// this reset.
StaticReset resetLoader{[] { ScreenLoader::OnEndLoadingScreenCallback.Clear(); }};

// The screen's content: the first child of its root.
GameObject* ContentOf(Canvas* root) {
  if (!root || root->transform()->childCount() == 0) return nullptr;
  return root->transform()->GetChild(0)->gameObject();
}
}  // namespace

void ScreenLoader::Awake() { SceneSingleton::Claim(instance, this, SceneSingleton::LaterCopy::MoveThenDestroy); }

// Searches only the roots of the active scene, so a canvas kept across scenes is not meant to be
// found here once the next scene is active. Null when no root has that name.
Canvas* ScreenLoader::getCurrentCanvas() {
  for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (root->name == "Canvas") return root->GetComponent<Canvas>();
  }
  return nullptr;
}

void ScreenLoader::MoveToScene(int sceneNumber, float duration, ScreenTransition screenTransition,
                               GameObject* carried) {
  // A second tap during a move is dropped here, before the counters below, so it does not count
  // twice.
  if (isLoadingScreen) return;
  // Counts departures, not arrivals: leaving scene 1 raises "app launch", and leaving the last
  // scene raises "finish game". With five scenes in the build the last index is 4, as 4 + 1 equals
  // 5.
  int active = SceneManager::GetActiveScene().buildIndex();
  if (active == 1) {
    Preferences::SetInt("app launch", Preferences::GetInt("app launch") + 1);
  } else if (active + 1 == SceneManager::sceneCountInBuildSettings()) {
    Preferences::SetInt("finish game", Preferences::GetInt("finish game") + 1);
  }
  // The first move has no canvas remembered from an earlier one, so it is looked up; later moves
  // reuse what DidEndLoadingScreen stored.
  if (!currentCanvas) currentCanvas = getCurrentCanvas();
  if (!currentCanvas) {
    Log::Info("MoveToScene.............");
    return;
  }
  // The old screen stays on show while the next one loads.
  KeepAcrossScenes(currentCanvas->gameObject());
  if (!ContentOf(currentCanvas.get())) return;
  isLoadingScreen = true;
  AsyncOperationPtr load = SceneManager::LoadSceneAsync(sceneNumber, LoadSceneMode::Single);
  Log::Info("MoveToScene");
  if (screenTransition == ScreenTransition::Slide) {
    StartRoutine(StartSlideAnimation(duration, sceneNumber, load));
  } else {
    // Only the plain swap takes the carried object; a slide ignores it.
    objectToMove = carried;
    StartRoutine(StartNoneAnimation(load));
  }
  Log::Info("MoveToScene.............");
}

Routine ScreenLoader::StartNoneAnimation(AsyncOperationPtr load) {
  while (load && !load->isDone()) co_await NextFrame();
  nextCanvas = getCurrentCanvas();
  DidEndLoadingScreen();
}

Routine ScreenLoader::StartSlideAnimation(float duration, int sceneNumber, AsyncOperationPtr load) {
  Ref<GameObject> oldContent(ContentOf(currentCanvas.get()));
  // Direction is read before the wait, because once the load is done the active scene is the new
  // one and the comparison would always give false.
  bool forward = SceneManager::GetActiveScene().buildIndex() < sceneNumber;
  float entryOffset = 0;
  if (oldContent) {
    if (auto* rt = dynamic_cast<RectTransform*>(oldContent->transform())) entryOffset = rt->rect().width;
  }
  if (!forward) entryOffset = -entryOffset;
  // Both contents travel the same way by one screen width. Going forward on a screen 1080 wide,
  // the new content starts to the right and both move by -1080; going back, the signs are
  // reversed.
  float moveAmount = static_cast<float>(Screen::width());
  if (forward) moveAmount = -moveAmount;

  while (load && !load->isDone()) co_await NextFrame();

  nextCanvas = getCurrentCanvas();
  if (nextCanvas) {
    // One above the old canvas, so the new screen draws on top while both are present.
    // DidEndLoadingScreen takes the one off again: 0 becomes 1 during the slide and 0 after it.
    nextCanvas->sortingOrder = (currentCanvas ? currentCanvas->sortingOrder : 0) + 1;
    if (GameObject* newContent = ContentOf(nextCanvas.get())) {
      newContent->transform()->SetLocalPosition(Vector3(entryOffset, 0, 0));
      Lerpix::MoveBy(newContent, Lerpix::Hash("x", moveAmount, "time", duration));
    }
  }
  if (oldContent) Lerpix::MoveBy(oldContent.get(), Lerpix::Hash("x", moveAmount, "time", duration));
  // Called by name, so the entry in DeclareMessages must keep this spelling; without it the move
  // would never be closed.
  Invoke("DidEndLoadingScreen", duration);
}

void ScreenLoader::DidEndLoadingScreen() {
  if (currentCanvas) {
    Destroy(currentCanvas->gameObject());
    // The old screen's pictures go with it (they load again when it is visited again).
    Resources::ReleaseUnusedAtEndOfFrame();
  }
  if (objectToMove) {
    // World position and local scale are read before the new parent is set and put back after, so
    // the object does not jump or change its scale values when it changes canvas.
    Vector3 worldPosition = objectToMove->transform()->position();
    Vector3 scale = objectToMove->transform()->localScale();
    if (GameObject* content = ContentOf(nextCanvas.get())) objectToMove->transform()->SetParent(content->transform());
    objectToMove->transform()->SetPosition(worldPosition);
    objectToMove->transform()->SetLocalScale(scale);
  }
  // If the new scene had no canvas this leaves null, and the next move looks one up again.
  currentCanvas = nextCanvas;
  if (currentCanvas) currentCanvas->sortingOrder -= 1;
  // Lowered before the event is raised, so handlers find the loader free and the current canvas
  // already updated.
  isLoadingScreen = false;
  if (OnEndLoadingScreenCallback.HasHandlers()) {
    OnEndLoadingScreenCallback.Raise(objectToMove.get());
    objectToMove = nullptr;
  }
}
