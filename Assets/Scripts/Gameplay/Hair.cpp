/*
 * Lays out a strand of hair and lets the tools cut, colour, soap and turn it. Its length is the
 * height of its rectangle, and 0 means shaved; growRotation carries the angle from a shave to the
 * regrowth. The sprite lists are shared by the strands and filled by the first one to start;
 * curlState picks a list and currentSpriteNumber an entry in it. Wiggles and cuts run as tweens on
 * the strand's own object, which call DetermineNextTweenRound and UpdateHairLength by name. The
 * last three methods prepare and fade a falling cut-off piece.
 */
#include "Scripts/Gameplay/Hair.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Gameplay/HairCharacter.h"
#include "Scripts/Gameplay/StringCompare.h"
#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/device/Random.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

using engine::Vector2;
using engine::Vector3;

std::shared_ptr<engine::Sprite> Hair::hairSpriteBigCurlHighlights;
std::shared_ptr<engine::Sprite> Hair::hairSpriteSmallCurlHighlights;
std::shared_ptr<engine::Sprite> Hair::hairSpriteStraightHighlights;
std::vector<std::shared_ptr<engine::Sprite>> Hair::hairSpriteBigCurls;
std::vector<std::shared_ptr<engine::Sprite>> Hair::hairSpriteSmallCurls;
std::vector<std::shared_ptr<engine::Sprite>> Hair::hairSpriteStraights;
engine::GameObject* Hair::bubble = nullptr;
bool Hair::isInit = false;
bool Hair::isLoadedHairResources = false;
Hair::LoadHairResourcesEvent Hair::OnLoadHairResources;

// The shared sprites and the load's flags go back to a fresh process for each test.
struct HairStatics {
  static void Reset() {
    Hair::hairSpriteBigCurlHighlights = nullptr;
    Hair::hairSpriteSmallCurlHighlights = nullptr;
    Hair::hairSpriteStraightHighlights = nullptr;
    Hair::hairSpriteBigCurls.clear();
    Hair::hairSpriteSmallCurls.clear();
    Hair::hairSpriteStraights.clear();
    Hair::bubble = nullptr;
    Hair::isInit = false;
    Hair::isLoadedHairResources = false;
    Hair::OnLoadHairResources.Clear();
  }
};

namespace {
engine::StaticReset resetHair{HairStatics::Reset};

constexpr const char* kSpritesFolder = "HairSprites";
constexpr const char* kBubblePath = "bubble";
constexpr int kMaxBubbles = 12;
constexpr float kWiggleAngle = 2.5f;

// Compares the squared length, so a drag shorter than about 0.00001 units counts as none and gives
// no direction.
bool IsZero(Vector2 v) { return v.x * v.x + v.y * v.y < 1e-10f; }

bool SameColor(const engine::Color& a, const engine::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

float Degrees(float radians) { return radians * 180.f / static_cast<float>(M_PI); }

// The numbered sprite, or none when the set is short (a broken build, logged at the load).
const std::shared_ptr<engine::Sprite>* SpriteAt(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int n) {
  return n >= 0 && n < static_cast<int>(sprites.size()) ? &sprites[n] : nullptr;
}

// The tweens on an object, walked without building a list: the tools ask every frame.
template <class F>
void ForEachTween(const engine::GameObject* go, F&& f) {
  // The callback returns false to end the walk. A tween already being destroyed is passed over, so
  // it no longer counts as running.
  for (const auto& c : go->Components())
    if (auto* tween = dynamic_cast<Lerpix*>(c.get()); tween && !tween->IsDestroying())
      if (!f(*tween)) return;
}
}  // namespace

engine::RectTransform* Hair::rectTransform() const { return static_cast<engine::RectTransform*>(transform()); }

float Hair::Height() const { return rectTransform()->rect().height; }

void Hair::SetHeight(float height) {
  rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

// ---------------------------------------------------------------- the shared sprites

void Hair::Start() {
  if (isInit) return;
  // Set first, so that every other strand skips the load, even one made while it runs.
  isInit = true;
  LoadHairResources();
}

void Hair::LoadHairResources() {
  const StringCompare order;
  const std::pair<std::string_view, std::vector<std::shared_ptr<engine::Sprite>>*> states[] = {
      {"hairSpriteBigCurl", &hairSpriteBigCurls},
      {"hairSpriteSmallCurl", &hairSpriteSmallCurls},
      {"hairSpriteStraight", &hairSpriteStraights}};
  for (auto& [prefix, sprites] : states) sprites->clear();
  for (auto& sprite : engine::Resources::LoadAll<engine::Sprite>(kSpritesFolder)) {
    const std::string& name = sprite->name;
    if (name == "hairSpriteBigCurlHighlights") hairSpriteBigCurlHighlights = sprite;
    if (name == "hairSpriteSmallCurlHighlights") hairSpriteSmallCurlHighlights = sprite;
    if (name == "hairSpriteStraightHighlights") hairSpriteStraightHighlights = sprite;
    // The prefix also takes in the state's highlights, whose longer name sorts last.
    for (auto& [prefix, sprites] : states)
      if (std::string_view(name).starts_with(prefix)) sprites->push_back(sprite);
  }
  for (auto& [prefix, sprites] : states) {
    // After this sort an entry's index is its sprite number, so the order of the names decides
    // which art SetHairSprite and SetCurl show for a number.
    std::stable_sort(sprites->begin(), sprites->end(),
                     [&](const auto& a, const auto& b) { return order(a->name, b->name); });
    // One entry more than kSpriteCount is expected because the highlights share the prefix. A
    // short list is only logged: SpriteAt gives null past its end, and the strand keeps the sprite
    // it had.
    if (sprites->size() < kSpriteCount + 1)
      engine::Log::Errorf("[Hair] {} has {} {} sprites, fewer than {} and the highlights", kSpritesFolder,
                          sprites->size(), prefix, kSpriteCount);
  }
  if (!hairSpriteBigCurlHighlights || !hairSpriteSmallCurlHighlights || !hairSpriteStraightHighlights)
    engine::Log::Errorf("[Hair] A highlight sprite is missing from {}", kSpritesFolder);
  bubble = engine::Resources::Load<engine::GameObject>(kBubblePath);

  // Handlers run with the sprites and the bubble in place, but isLoadedHairResources is still
  // false while they do.
  if (OnLoadHairResources.HasHandlers()) OnLoadHairResources.Raise();
  isLoadedHairResources = true;
}

// ---------------------------------------------------------------- layout, colour, sprites

void Hair::LayOut(const HairCharacter& record) {
  engine::RectTransform* rt = rectTransform();
  const Vector2 position = record.Position();
  rt->SetLocalPosition({position.x, position.y, 0});
  rt->SetRotation(record.Rotation());
  // Needed by a strand that starts at zero height: GrowHair turns it to this angle on its first
  // growth.
  growRotation = transform()->rotation();
  // The record's length is a percentage of the height the strand has now, so it expects a strand
  // still at its template height: 50 on a strand 400 high gives 200.
  SetHeight(record.state >= 1 ? 0.f : record.length / 100.f * Height());
  // The pivot is worked out from the height, so this must follow SetHeight. The colour then goes
  // before the style, since SetCurl picks its sprite by currentSpriteNumber.
  SetPivot();
  if (record.colorIndex != 0)
    SetHairSprite(record.colorIndex);
  else
    SetHairColor(record.Color());
  // Besides choosing the art, these calls start the wiggle if no tween is running, even when the
  // strand already has that style.
  switch (record.Style()) {
    case static_cast<int>(CurlState::BigCurl): SetBiglCurl(); break;
    case static_cast<int>(CurlState::SmallCurl): SetSmallCurl(); break;
    case static_cast<int>(CurlState::Straight): SetStraight(); break;
    default: break;
  }
  RandomFlip();
}

void Hair::SetPivot() {
  // A straight line from height to pivot: MIN_HAIR_HEIGHT gives MAX_Y_PIVOT, MAX_HAIR_HEIGHT gives
  // MIN_Y_PIVOT, and a height halfway between gives the pivot halfway between. Nothing is clamped,
  // so a height of 0 simply extends the line.
  const float y =
      MAX_Y_PIVOT - (Height() - MIN_HAIR_HEIGHT) * (MAX_Y_PIVOT - MIN_Y_PIVOT) / (MAX_HAIR_HEIGHT - MIN_HAIR_HEIGHT);
  rectTransform()->SetPivot({rectTransform()->pivot().x, y});
}

const std::vector<std::shared_ptr<engine::Sprite>>& Hair::SpritesOf(CurlState state) const {
  switch (state) {
    case CurlState::SmallCurl: return hairSpriteSmallCurls;
    case CurlState::BigCurl: return hairSpriteBigCurls;
    case CurlState::Straight: break;
  }
  return hairSpriteStraights;
}

void Hair::SetHairColor(engine::Color color) {
  if (!hairImage || SameColor(color, hairImage->color)) return;
  // A free colour tints sprite 0 of the current shape. Going back to number 0 also lets the
  // numbered sprite worn before be chosen again, which SetHairSprite would otherwise refuse as a
  // repeat.
  currentSpriteNumber = 0;
  if (auto* sprite = SpriteAt(SpritesOf(curlState), 0)) hairImage->sprite = *sprite;
  hairImage->color = color;
  if (bristleImage) bristleImage->color = color;
}

void Hair::SetHairSprite(int spriteNumber) {
  // Compared before clamping, so asking for 25 twice sets sprite 20 twice.
  if (spriteNumber == currentSpriteNumber || !hairImage) return;
  currentSpriteNumber = std::clamp(spriteNumber, 0, kSpriteCount - 1);
  const auto* sprite = SpriteAt(SpritesOf(curlState), currentSpriteNumber);
  if (!sprite) return;
  // White leaves the numbered sprite's own colours untinted.
  hairImage->color = engine::Color::White();
  hairImage->sprite = *sprite;
  // The stubble takes the hair's colour near the root.
  if (const auto& texture = (*sprite)->texture(); texture && bristleImage)
    bristleImage->color = texture->GetPixel(texture->width() / 2, texture->height() - 230);
}

// ---------------------------------------------------------------- curls and the wiggle

bool Hair::SetStraight() {
  return SetCurl(CurlState::Straight, hairSpriteStraights, hairSpriteStraightHighlights, true);
}

// The curl states show the other curl's highlights; the art is named for what shows.
bool Hair::SetSmallCurl() {
  return SetCurl(CurlState::SmallCurl, hairSpriteSmallCurls, hairSpriteBigCurlHighlights, false);
}

bool Hair::SetBiglCurl() {
  return SetCurl(CurlState::BigCurl, hairSpriteBigCurls, hairSpriteSmallCurlHighlights, false);
}

bool Hair::SetCurl(CurlState state, const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                   const std::shared_ptr<engine::Sprite>& highlights, bool widthFromTexture) {
  // A wiggle starts only when the strand has no tween, because the rest angle is read from the
  // present one and would be wrong in mid-swing. From a rest of 30 degrees the strand jumps to
  // 27.5 and swings to 32.5 and back.
  if (!Lerpix::HasTween(gameObject())) {
    originalAngle = transform()->localEulerAngles().z;
    const Vector3 e = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles({e.x, e.y, originalAngle - kWiggleAngle});
    Lerpix::RotateTo(gameObject(), Lerpix::Hash("z", originalAngle + kWiggleAngle, "time", 0.05f, "easetype",
                                                Lerpix::EaseType::linear, "loopType", Lerpix::LoopType::pingPong,
                                                "oncomplete", "DetermineNextTweenRound"));
  }
  // Comes after the wiggle has begun, so a tool held on a strand that already has this shape still
  // moves it, while false reports that the shape did not change.
  if (curlState == state) return false;
  if (highlightsImage) highlightsImage->sprite = highlights;
  // The number carries over: a strand showing sprite 7 gets entry 7 of the new shape's list.
  const auto* sprite = SpriteAt(sprites, currentSpriteNumber);
  if (sprite && hairImage) {
    hairImage->sprite = *sprite;
    const auto& texture = (*sprite)->texture();
    // Straight art takes the width of the whole texture, the curls that of the sprite's own
    // rectangle, which also serves when there is no texture.
    const float width = widthFromTexture && texture ? static_cast<float>(texture->width()) : (*sprite)->rect().width;
    rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  }
  curlState = state;
  return true;
}

void Hair::DetermineNextTweenRound() {
  // The wiggle goes on only while the pointer is over the strand and the button is down. A strand
  // swayed by LayOut with no finger on it therefore stops at its first callback.
  if (IsTouchingHair(PointerInLocalSpace()) && engine::Input::GetMouseButton(0)) {
    SetNewTweenTime();
    return;
  }
  // The finger has left or lifted: every tween stops, a running cut too.
  Lerpix::Stop(gameObject());
  // The stop can leave the strand tilted, so the rest angle saved by SetCurl is put back;
  // otherwise the next wiggle would take the tilt as its rest.
  const Vector3 e = transform()->localEulerAngles();
  transform()->SetLocalEulerAngles({e.x, e.y, originalAngle});
}

void Hair::SetNewTweenTime() {
  const float swing = engine::Random::Range(0, 2) == 0 ? 0.02f : 0.05f;
  // Only the first rotation found is retimed; a cut's tween on the same object keeps its 0.1
  // seconds.
  ForEachTween(gameObject(), [&](Lerpix& tween) {
    if (tween.Type() != "rotate") return true;
    tween.time = swing;
    return false;
  });
}

// Left and lower edges count as inside, right and upper ones do not, so a rectangle of zero height
// holds no point. A shaved strand is thus reached only through its stubble's rectangle, which is
// tested whether or not the stubble is shown.
bool Hair::IsTouchingHair(Vector2 p) const {
  const auto inside = [&](const engine::Rect& r) {
    return r.xMin() <= p.x && p.x < r.xMin() + r.width && r.yMin() <= p.y && p.y < r.yMin() + r.height;
  };
  if (inside(rectTransform()->rect())) return true;
  const auto* stubble = bristleImage ? bristleImage->rectTransform() : nullptr;
  return stubble && inside(stubble->rect());
}

Vector3 Hair::PointerInLocalSpace() const { return transform()->InverseTransformPoint(engine::Input::mousePosition()); }

// Without a salon the answer is false: a shave then shows no stubble, and the back strands take
// bubbles wherever the pointer is.
bool Hair::OverHead(Vector3 point) {
  const GamePlayManager* salon = GamePlayManager::instance.get();
  return salon && salon->IsTouchingHead(point);
}

// ---------------------------------------------------------------- length

bool Hair::HasTweenWithId(const std::string& id) const {
  bool found = false;
  ForEachTween(gameObject(), [&](Lerpix& tween) {
    found = tween.id == id;
    return !found;
  });
  return found;
}

bool Hair::CutHair() {
  // The refusals that need no finger come first: the tools ask every strand every frame.
  const float h = Height();
  if (!cutHairTweenId.empty() && HasTweenWithId(cutHairTweenId)) return false;
  if (h == 0.f || h == MIN_HAIR_HEIGHT) return false;
  // With a height of 300 and a shortest length below 180, a pointer at 180 cuts to 180 and one at
  // 290 still cuts, but one at 295 is refused.
  float target = PointerInLocalSpace().y;
  if (target < MIN_HAIR_HEIGHT)
    target = MIN_HAIR_HEIGHT;
  else if (target > h)
    target = h;
  // A cut takes at least 10 units, unless it leaves the shortest length.
  if (target != MIN_HAIR_HEIGHT && target > h - 10.f) return false;
  // The width is the same at both ends of the tween; it is carried along because UpdateHairLength
  // sets both sizes.
  const float width = rectTransform()->rect().width;
  cutHairTweenId =
      Lerpix::ValueTo(gameObject(), Lerpix::Hash("from", Vector2(width, h), "to", Vector2(width, target), "time", 0.1f,
                                                 "onupdate", "UpdateHairLength", "easetype", Lerpix::EaseType::linear))
          .value_or("");
  SetPivot();
  return true;
}

void Hair::UpdateHairLength(Vector2 size) {
  rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
  SetHeight(size.y);
}

bool Hair::GrowHair() {
  const float h = Height();
  if (h == 0.f) {
    transform()->SetRotation(growRotation);
    // Behind the strands that still have length: just after the last shaved one, itself included.
    if (engine::Transform* layer = transform()->parent()) {
      // Runs before the new height is set, while this strand still has none, so the search can
      // stop at the strand itself.
      for (int i = layer->childCount() - 1; i >= 0; --i) {
        auto* child = dynamic_cast<engine::RectTransform*>(layer->GetChild(i));
        if (child && child->rect().height == 0.f) {
          transform()->SetSiblingIndex(i + 1);
          break;
        }
      }
    }
  }
  // A step is 5 units, but the first one from 0 reaches at least MIN_HAIR_HEIGHT. At
  // MAX_HAIR_HEIGHT the clamp returns the same height and the method reports false.
  const float grown = std::clamp(h + 5.f, MIN_HAIR_HEIGHT, MAX_HAIR_HEIGHT);
  if (grown == h) return false;
  SetHeight(grown);
  SetPivot();
  if (bristleImage) bristleImage->SetEnabled(false);
  return true;
}

bool Hair::ShaveHair() {
  if (Height() == 0.f) return false;
  SetHeight(0);
  RemoveBubbles();
  if (bristleImage && OverHead(transform()->position())) bristleImage->SetEnabled(true);
  // Saved before the reset on the next line, or the strand would grow back at angle zero instead
  // of its own.
  growRotation = transform()->rotation();
  transform()->SetRotation(engine::math::Identity());
  transform()->SetAsFirstSibling();
  return true;
}

// Takes one stage per call. Visible stubble is removed first and ends the call; with none showing,
// any length goes to 0 at once and no stubble is left.
bool Hair::RazorShaveHair() {
  if (bristleImage && bristleImage->enabled()) {
    bristleImage->SetEnabled(false);
    growRotation = transform()->rotation();
    return true;
  }
  if (Height() == 0.f) return false;
  // The rotation is neither saved nor reset here: the strand grows back as it was last saved.
  SetHeight(0);
  RemoveBubbles();
  transform()->SetAsFirstSibling();
  return true;
}

// ---------------------------------------------------------------- comb, dryer, soap, shower

void Hair::DragHair(Vector2 delta) {
  if (IsZero(delta) || Height() == 0.f) return;
  // An unturned strand points up, hence the 90 degrees: an upward drag gives 0 and a drag to the
  // right gives -90.
  const float target = Degrees(std::atan2(delta.y, delta.x)) - 90.f;
  const Vector3 e = transform()->eulerAngles();
  // The share of the turn made in this call grows with the drag's length and the frame time; the
  // cap at 1 keeps it from overshooting.
  const float t =
      std::clamp(std::sqrt(delta.x * delta.x + delta.y * delta.y) * DRAG_SPEED * engine::Time::deltaTime(), 0.f, 1.f);
  // Brings the difference into -180 to 180 so the strand turns the short way: from 350 towards 0
  // the remainder is -350, which becomes 10.
  float d = std::fmod(target - e.z, 360.f);
  if (d < 0.f) d += 360.f;
  if (d > 180.f) d -= 360.f;
  transform()->SetEulerAngles({e.x, e.y, e.z + d * t});
  RandomFlip();
  static const std::string removal = "RemoveBubblesAnim";
  Invoke(removal, 0.5f);
}

void Hair::SetHairDrayer() {
  if (Height() == 0.f) return;
  const Vector3 pointer = engine::Input::mousePosition();
  const Vector3 at = transform()->position();
  // The angle from the strand to the pointer; adding 90 makes the strand point away from it. A
  // pointer straight to the right gives 0, so the strand turns to 90 and points left.
  const float a = Degrees(std::atan2(pointer.y - at.y, pointer.x - at.x));
  // About z alone: the same as the Euler angles (0, 0, 90 + a), with one sine and cosine.
  transform()->SetRotation(glm::angleAxis(glm::radians(90.f + a), Vector3(0, 0, 1)));
  RandomFlip();
  if (!bubbleClones.empty()) RemoveBubblesAnim();
}

void Hair::Soap() {
  if (Height() == 0.f || !bubble) return;
  const Vector3 pointer = engine::Input::mousePosition();
  // Over the head, the back strands are hidden behind it: no bubbles there.
  if (!isFront && OverHead(pointer)) return;
  const Vector3 at{pointer.x + engine::Random::Range(-100.f, 100.f), pointer.y + engine::Random::Range(-100.f, 100.f),
                   pointer.z};
  engine::GameObject* clone = engine::Instantiate(bubble, at, engine::math::Identity(), transform());
  // The same arguments every time: built once.
  static const Lerpix::Args fadeIn = Lerpix::Hash("color", engine::Color(1, 1, 1, 0), "time", 0.2f);
  Lerpix::ColorFrom(clone, fadeIn);
  // Anchored at its height along the strand, so it keeps its place there when the strand is resized.
  if (auto* rt = dynamic_cast<engine::RectTransform*>(clone->transform())) {
    // Read before the anchors and size change and written back after them, so the bubble stays
    // where it was created.
    const Vector3 p = rt->localPosition();
    const float h = Height();
    // A bubble at local height 90 on a strand 300 long is anchored at 0.3.
    const Vector2 anchor{0.5f, h != 0.f ? p.y / h : 0.f};
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(bubbleSizes[engine::Random::Range(0, 3)]);
    rt->SetLocalPosition(p);
  }
  bubbleClones.emplace_back(clone);
  // The twelfth bubble pushes out the oldest, so at most eleven stay queued between calls. The one
  // pushed out lives another second, out of reach of RemoveBubbles and RemoveBubblesAnim.
  if (static_cast<int>(bubbleClones.size()) == kMaxBubbles) {
    engine::Destroy(bubbleClones.front(), 1.f);
    bubbleClones.pop_front();
  }
}

void Hair::Shower() {
  // Half a turn makes the strand hang down. While this tween runs, SetCurl finds a tween on the
  // strand and starts no wiggle.
  Lerpix::RotateTo(gameObject(), Lerpix::Hash("rotation", Vector3(0, 0, 180), "time", 0.3f));
  RemoveBubblesAnim();
}

void Hair::RemoveBubbles() {
  while (!bubbleClones.empty()) {
    engine::Destroy(bubbleClones.front());
    bubbleClones.pop_front();
  }
}

void Hair::RemoveBubblesAnim() {
  while (!bubbleClones.empty()) {
    engine::Ref<engine::GameObject> b = bubbleClones.front();
    // Leaves the queue before it shrinks, so a second call within the 0.2 seconds does not animate
    // it again.
    bubbleClones.pop_front();
    if (!b) continue;
    static const Lerpix::Args shrink =
        Lerpix::Hash("scale", Vector3(0), "easetype", Lerpix::EaseType::easeInOutSine, "time", 0.2f);
    Lerpix::ScaleTo(b.get(), shrink);
    // The delay equals the shrink time above; change both together, or the bubble vanishes early
    // or lingers at zero size.
    engine::Destroy(b, 0.2f);
  }
}

void Hair::RandomFlip() {
  const Vector3 scale = engine::Random::Range(0, 100) < 50 ? Vector3(-1, 1, 1) : Vector3(1, 1, 1);
  if (transform()->localScale() != scale) transform()->SetLocalScale(scale);
}

// ---------------------------------------------------------------- the falling piece

void Hair::SetFillAmount(float previousHeight, float newHeight) {
  // The share that was cut off: from 300 down to 180 gives 0.4. The previous height must not be 0.
  const float fill = 1.f - newHeight / previousHeight;
  if (hairImage) hairImage->fillAmount = fill;
  if (highlightsImage) highlightsImage->fillAmount = fill;
}

void Hair::SetPivotInFillCenter() {
  if (!hairImage) return;
  // The middle of the filled upper part: a fill of 0.4 spans 0.6 to 1, so the pivot goes to 0.8.
  // SetFillAmount has to run first.
  const float y = ((1.f - hairImage->fillAmount) + 1.f) * 0.5f;
  rectTransform()->SetPivot({rectTransform()->pivot().x, y});
}

void Hair::FadeOut(float time, float delay) {
  if (hairImage) {
    // Only the alpha goes to 0, so the piece keeps its hue while it fades.
    engine::Color c = hairImage->color;
    c.a = 0;
    Lerpix::ColorTo(hairImage->gameObject(),
                    Lerpix::Hash("color", c, "easetype", Lerpix::EaseType::linear, "delay", delay, "time", time));
  }
  if (highlightsImage)
    Lerpix::ColorTo(highlightsImage->gameObject(),
                    Lerpix::Hash("color", engine::Color(1, 1, 1, 0), "easetype", Lerpix::EaseType::linear, "delay",
                                 delay, "time", time));
}
