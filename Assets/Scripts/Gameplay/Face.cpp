/*
 * Turns expression requests into animator triggers, and the animator's frame events into sprites
 * from the atlas. Awake must run first, since it sets the character's name and reads the frame
 * lists that the events look in. currentTrigger and LockIdol are the shared state: SetTrigger
 * tests both, the delayed routine tests the first again after its wait, and Idol sets the lock
 * while the finger is down.
 */
#include "Scripts/Gameplay/Face.h"

#include <fmt/format.h>

#include "Scripts/Gameplay/NativeSprite.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/device/Json.h"
#include "engine/device/Preferences.h"

namespace {
constexpr const char* kFirstCharacter = "character01";

// Every "from" in text replaced by "to".
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a "to" that contains "from" is not replaced
  // again. "from" must not be empty.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
}  // namespace

void Face::Awake() {
  // Whatever the face image shows at this moment is the smile that FreezeAndSmile puts up later.
  happyFace = face ? face->sprite : nullptr;
  animator = GetComponent<engine::Animator>();
  // Padded to two digits, as in the frame lists: index 5 gives "character05".
  characterName = fmt::format("character{:02d}", engine::Preferences::GetInt("character index", 1));
  if (!animationsJson) {
    engine::Log::Error("[Face] No frame list: the face keeps the frame it shows");
    return;
  }
  auto data = engine::Json::FromJson<AnimationData>(animationsJson->text);
  if (!data) {
    engine::Log::Error(fmt::format("[Face] Frame list {} unreadable: {}", animationsJson->name, data.error));
    return;
  }
  animationData = std::move(data.value);
}

void Face::SetTrigger(const std::string& trigger) {
  // Tools ask again on every frame of a hold; a request for the expression already current ends
  // here and does not restart it.
  if (LockIdol || currentTrigger == trigger) return;
  if (currentTrigger != "Idol") {
    StartRoutine(SetTriggerDelay(trigger));
    return;
  }
  currentTrigger = trigger;
  if (animator) animator->SetTrigger(trigger);
  if (OneShotSound::instance) OneShotSound::instance->PlayEvent(trigger);
}

engine::Routine Face::SetTriggerDelay(std::string trigger) {
  // The lock is not tested after the wait. Idol sets LockIdol right after its own request, and
  // that delayed trigger has to get through.
  co_await engine::WaitForSeconds(1.0);
  // A held tool can start many waits for one trigger; the first to finish sets it and the rest
  // leave here.
  if (currentTrigger == trigger) co_return;
  currentTrigger = trigger;
  if (animator) animator->SetTrigger(trigger);
}

std::optional<std::string> Face::FrameOf(const AnimationObject& list, const char* listName, int frame) const {
  // With three names in the list, frames 0 to 2 are valid; 3 gives no name and the callers leave
  // the sprite as it is.
  if (frame < 0 || static_cast<size_t>(frame) >= list.frames.size()) {
    engine::Log::Warning(fmt::format("[Face] No frame {} in the {} list", frame, listName));
    return std::nullopt;
  }
  return list.frames[static_cast<size_t>(frame)];
}

void Face::Surprised(int frame) {
  const AnimationCollection& a = animationData.animations;
  if (auto name = FrameOf(a.surprised, "surprised", frame)) SetFaceSprite(*name);
  if (auto name = FrameOf(a.eyebrows, "eyebrows", frame)) SetEyebrowsSprite(*name);
}

void Face::HairDry(int frame) { ShowEyesFrame(animationData.animations.hairDry, "hairDry", frame); }
void Face::Relaxing(int frame) { ShowEyesFrame(animationData.animations.relaxing, "relaxing", frame); }
void Face::Happy(int frame) { ShowEyesFrame(animationData.animations.happy, "happy", frame); }

void Face::Blink(int frame) {
  if (auto name = FrameOf(animationData.animations.blink, "blink", frame)) SetFaceSprite(*name);
}

void Face::ShowEyesFrame(const AnimationObject& list, const char* listName, int frame) {
  // Set before the sprite, because SetFaceSprite turns the eyes on again if the frame is the
  // neutral one.
  ShowEyes(frame != 2);
  if (auto name = FrameOf(list, listName, frame)) SetFaceSprite(*name);
}

void Face::ShowEyes(bool shown) {
  if (headBack_white) headBack_white->SetEnabled(shown);
  if (pupils) pupils->SetEnabled(shown);
}

void Face::Idol() {
  SetTrigger("Idol");
  // Held by the finger: no expression until the salon lets go of the lock on release.
  if (engine::Input::GetMouseButton(0)) LockIdol = true;
}

void Face::SetFaceSprite(const std::string& spriteName) {
  // Compared before the name is rewritten, since the constant is written for character 01.
  if (spriteName == kNeutralFace) ShowEyes(true);
  if (!face) return;
  // For character 4, "character01_blink_00.png" becomes "character04_blink_00.png".
  const std::string name = Replace(spriteName, kFirstCharacter, characterName);
  auto sprite = faceAtlas ? faceAtlas->GetSprite(name) : nullptr;
  if (!sprite) {
    // A face without its frame would show a blank box: keep the frame it has.
    engine::Log::Warning(fmt::format("[Face] Face frame {} not found", name));
    return;
  }
  NativeSprite::Show(*face, std::move(sprite));
}

void Face::SetEyebrowsSprite(const std::string& spriteName) {
  if (!eyebrows) return;
  const std::string name = Replace(spriteName, kFirstCharacter, characterName);
  // Character 5 wears character 3's eyebrows.
  eyebrows->sprite = faceAtlas ? faceAtlas->GetSprite(Replace(name, "character05", "character03")) : nullptr;
  if (!eyebrows->sprite) {
    engine::Log::Warning(name);
    // An image without a sprite draws a plain box; none is drawn until a frame is found.
    eyebrows->SetEnabled(false);
    return;
  }
  eyebrows->SetEnabled(true);
  NativeSprite::Show(*eyebrows, eyebrows->sprite);
}

void Face::BackToNormal() {
  SetEyebrowsSprite(kNeutralEyebrows);
  SetFaceSprite(kNeutralFace);
}

void Face::FreezeAndSmile() {
  // Stopped first, or a frame event from a running clip could replace the smile.
  if (animator) animator->SetEnabled(false);
  ShowEyes(true);
  if (!face) return;
  if (!happyFace) {
    engine::Log::Warning("[Face] No smile to freeze: the face keeps the frame it shows");
    return;
  }
  NativeSprite::Show(*face, happyFace);
}
