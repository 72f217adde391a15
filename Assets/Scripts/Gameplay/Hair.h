#pragma once
// One strand of a character's hair: a small UI rectangle standing on its root, as wide as its
// sprite and as tall as its length, turned into place on the head. The salon's tools change it
// one operation at a time (cut, grow, shave, curl, colour, comb, dry, soap, rinse); it animates
// itself only through tweens. The strand sprites are loaded once, by the first strand's first
// frame, and shared by every strand.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

struct HairCharacter;

class Hair : public engine::Behaviour {
  ENGINE_COMPONENT(Hair, engine::Behaviour)

 public:
  enum class CurlState { Straight = 1, SmallCurl = 2, BigCurl = 3 };
  using LoadHairResourcesEvent = engine::Event<>;

  static void DeclareMessages(engine::MessageMap<Hair>& m) {
    m.Add("DetermineNextTweenRound", &Hair::DetermineNextTweenRound);
    m.Add("SetNewTweenTime", &Hair::SetNewTweenTime);
    m.Add("UpdateHairLength", &Hair::UpdateHairLengthMessage);
    m.Add("RemoveBubblesAnim", &Hair::RemoveBubblesAnim);
  }

  // The strand itself, filled vertically from the tip; the stubble at the root, shown after a
  // shave over the head; the highlights over the strand, filled like it.
  engine::Ref<engine::Image> hairImage;
  engine::Ref<engine::Image> bristleImage;
  engine::Ref<engine::Image> highlightsImage;

  static std::shared_ptr<engine::Sprite> hairSpriteBigCurlHighlights;
  static std::shared_ptr<engine::Sprite> hairSpriteSmallCurlHighlights;
  static std::shared_ptr<engine::Sprite> hairSpriteStraightHighlights;
  static std::vector<std::shared_ptr<engine::Sprite>> hairSpriteBigCurls;
  static std::vector<std::shared_ptr<engine::Sprite>> hairSpriteSmallCurls;
  static std::vector<std::shared_ptr<engine::Sprite>> hairSpriteStraights;
  // The soap bubble's template.
  static engine::GameObject* bubble;
  std::array<engine::Vector2, 3> bubbleSizes{engine::Vector2(38, 38), engine::Vector2(28, 28), engine::Vector2(18, 18)};
  // The one-time sprite load has started.
  static bool isInit;

  CurlState curlState = CurlState::Straight;
  int currentSpriteNumber = 0;
  // The local z angle when the wiggle started.
  float originalAngle = 0;
  // Live bubbles, oldest first.
  std::deque<engine::Ref<engine::GameObject>> bubbleClones;

  static constexpr float MIN_HAIR_HEIGHT = 60;
  static constexpr float MAX_HAIR_HEIGHT = 295;
  static constexpr float MIN_Y_PIVOT = 0.05f;
  static constexpr float MAX_Y_PIVOT = 0.1f;
  static constexpr float DRAG_SPEED = 0.1f;
  static constexpr int kSpriteCount = 21;

  static bool IsLoadedHairResources() { return isLoadedHairResources; }
  // Raised once per process, when the sprites have been loaded.
  static LoadHairResourcesEvent OnLoadHairResources;

  // In the front hair layer (else the back one); set from the layout record.
  bool isFront = false;
  // The length tween of the last cut.
  std::string cutHairTweenId;
  // The rotation a shaved strand grows back with: saved by a shave, and the laid-out rotation
  // before any shave (a strand cut away with the razor alone grows back as it was laid out).
  engine::Quaternion growRotation = engine::math::Identity();

  engine::RectTransform* rectTransform() const;

  // The one-time sprite load.
  void Start() override;

  // Places the strand from its layout record: position, rotation, start length, tint or sprite,
  // curl, and a random mirror. The rotation is also where the strand grows back after a shave.
  void LayOut(const HairCharacter& record);

  void SetPivot();
  void SetHairColor(engine::Color color);
  void SetHairSprite(int spriteNumber);
  // Start the wiggle when no tween runs; true when the curl state changed.
  bool SetStraight();
  bool SetSmallCurl();
  bool SetBiglCurl();
  // A point in the strand's local space, over the strand or its stubble.
  bool IsTouchingHair(engine::Vector2 localPoint) const;
  bool CutHair();
  bool GrowHair();
  bool ShaveHair();
  bool RazorShaveHair();
  void DragHair(engine::Vector2 delta);
  void SetHairDrayer();
  void Soap();
  void Shower();
  void RemoveBubbles();
  void RemoveBubblesAnim();
  void RandomFlip();

  // The falling piece of a cut, on a copy of the strand.
  void SetFillAmount(float previousHeight, float newHeight);
  void SetPivotInFillCenter();
  void FadeOut(float time, float delay);

  // Tween callbacks.
  void UpdateHairLength(engine::Vector2 size);
  void DetermineNextTweenRound();
  void SetNewTweenTime();

  float Height() const;

 private:
  friend struct HairStatics;
  static bool isLoadedHairResources;
  static void LoadHairResources();
  void UpdateHairLengthMessage(const engine::Value& size) { UpdateHairLength(size.AsVector2()); }

  bool SetCurl(CurlState state, const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
               const std::shared_ptr<engine::Sprite>& highlights, bool widthFromTexture);
  const std::vector<std::shared_ptr<engine::Sprite>>& SpritesOf(CurlState state) const;
  void SetHeight(float height);
  bool HasTweenWithId(const std::string& id) const;
  static bool OverHead(engine::Vector3 point);
  engine::Vector3 PointerInLocalSpace() const;
};
