#pragma once
// The character's face in the salon. Expression requests ("Relaxing", "Surprised", "HairDry",
// "Happy", "Idol") become triggers of the face's animator: at once, with the expression's sound,
// while the face is idle; one second later and silently while another expression shows. The
// animator's clips pick the frames through animation events (Surprised, HairDry, Relaxing, Happy,
// Blink with a frame index, and Idol at the end of each expression); the frames come by name
// from the face atlas, as the frame lists write them for character 01, rewritten for the chosen
// character.
#include <memory>
#include <optional>
#include <string>

#include "Scripts/Gameplay/AnimationData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TextAsset.h"
#include "engine/ui/Image.h"

class Face : public engine::Behaviour {
  ENGINE_COMPONENT(Face, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageMap<Face>& m) {
    m.Add("Surprised", &Face::Surprised);
    m.Add("HairDry", &Face::HairDry);
    m.Add("Relaxing", &Face::Relaxing);
    m.Add("Happy", &Face::Happy);
    m.Add("Blink", &Face::Blink);
    m.Add("Idol", &Face::Idol);
  }

  // The open-eyed neutral frame, and the neutral eyebrows, as the frame lists write them.
  static constexpr const char* kNeutralFace = "character01_blink_00.png";
  static constexpr const char* kNeutralEyebrows = "character01_eyebrows_00.png";

  std::shared_ptr<engine::SpriteAtlas> faceAtlas;
  engine::Ref<engine::Image> face;
  engine::Ref<engine::Image> eyebrows;
  engine::Ref<engine::Image> pupils;
  engine::Ref<engine::Image> headBack_white;
  std::shared_ptr<engine::Sprite> happyFace;
  std::string characterName;
  std::shared_ptr<engine::TextAsset> animationsJson;
  AnimationData animationData;
  engine::Ref<engine::Animator> animator;
  std::string currentTrigger = "Idol";
  bool LockIdol = false;

  void Awake() override;

  void SetTrigger(const std::string& trigger);
  engine::Routine SetTriggerDelay(std::string trigger);

  // Animation events.
  void Surprised(int frame);
  void HairDry(int frame);
  void Relaxing(int frame);
  void Happy(int frame);
  void Blink(int frame);
  void Idol();

  void SetFaceSprite(const std::string& spriteName);
  void SetEyebrowsSprite(const std::string& spriteName);
  void BackToNormal();
  void FreezeAndSmile();

 private:
  // Frame 2 of these lists has the eyes shut: the whites and pupils are hidden there.
  void ShowEyesFrame(const AnimationObject& list, const char* listName, int frame);
  void ShowEyes(bool shown);
  std::optional<std::string> FrameOf(const AnimationObject& list, const char* listName, int frame) const;
};
