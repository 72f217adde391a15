/*
 * Wires up a new engine: the app's facts and resource roots go in first, then the hooks that
 * release resources, then the modules in a fixed order, and last the callback that lets a
 * screenshot ask the UI for its pixels.
 */
#include "engine/EngineSetup.h"

#include "engine/core/Application.h"
#include "engine/core/EngineCore.h"
#include "engine/device/PreferencesSaver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ImageFrameApplier.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UI.h"
#include "engine/FrameSource.h"

namespace engine {

void InstallEngineModules(EngineCore& core, EngineMode mode, const AppInfo& app) {
  Application::SetAppInfo(app);
  Resources::SetRoots(app.resourceRoots);
  core.Loading().AddAfterSingleUnloadHook(&Resources::ReleaseUnused);
  core.AddPhaseHook(FramePhase::Destroyed, &Resources::RunRequestedRelease);
  PreferencesSaver::Install(core);
  Animator::Install(core);  // before audio: a sound an animation event starts advances this frame
  ImageFrameApplier::Install();
  ParticleSystem::Install(core);
  // Modes other than Window get no output device, yet the audio system is still installed.
  AudioSystem::Install(core, mode == EngineMode::Window ? AudioOutput::Device : AudioOutput::None);
  Physics2D::Install(core);
  ui::InstallUi(core, mode, app.windowTitle);
  LastFrameSource() = [] { return ui::LastFramePixels(); };
}

}  // namespace engine
