#pragma once
// Moves between screens by build index: a slide of both screens' contents, or a plain swap that
// can carry one object into the next screen. One per process; it survives scene loads.
#include <string>

#include "Scripts/Shell/Screens/ScreenTransition.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"

class ScreenLoader : public engine::Behaviour {
  ENGINE_COMPONENT(ScreenLoader, engine::Behaviour)

 public:
  using ScreenTransition = ::ScreenTransition;
  // Raised at the end of a move with the carried object (null when nothing was carried).
  using OnEndLoadingScreen = engine::Event<engine::GameObject*>;

  static engine::Ref<ScreenLoader> instance;
  static OnEndLoadingScreen OnEndLoadingScreenCallback;

  bool isLoadingScreen = false;
  engine::Ref<engine::Canvas> currentCanvas;
  engine::Ref<engine::Canvas> nextCanvas;
  engine::Ref<engine::GameObject> objectToMove;

  void Awake() override;

  void MoveToScene(int sceneNumber, float duration, ScreenTransition screenTransition,
                   engine::GameObject* objectToMove = nullptr);
  void DidEndLoadingScreen();

  // The canvas of the active scene's first root named exactly "Canvas".
  static engine::Canvas* getCurrentCanvas();

  static void DeclareMessages(engine::MessageMap<ScreenLoader>& m) {
    m.Add("DidEndLoadingScreen", &ScreenLoader::DidEndLoadingScreen);
  }

 private:
  engine::Routine StartNoneAnimation(engine::AsyncOperationPtr load);
  engine::Routine StartSlideAnimation(float duration, int sceneNumber, engine::AsyncOperationPtr load);
};
