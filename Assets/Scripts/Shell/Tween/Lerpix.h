#pragma once
// The game's tween engine. A caller hands over a table of named arguments; one Lerpix component per
// animation is attached to the target object, eases one property (position, scale, rotation, colour
// or a free value reported by name) from the frame loop, calls back by name when it starts, updates
// and completes, and removes itself when done.
//
//   Lerpix::MoveTo(go, Lerpix::Hash("position", p, "time", 0.5f, "easetype", Lerpix::EaseType::easeOutBack,
//                                   "oncomplete", "OnShown"));
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Scripts/Shell/Tween/LerpixColorAccess.h"
#include "Scripts/Shell/Tween/LerpixEasing.h"
#include "Scripts/Shell/Tween/LerpixPending.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Table.h"
#include "engine/core/Value.h"
#include "engine/render/Color.h"

class Lerpix : public engine::Behaviour {
  ENGINE_COMPONENT(Lerpix, engine::Behaviour)

 public:
  using EaseType = LerpixEasing::EaseType;
  enum class LoopType { none = 0, loop = 1, pingPong = 2 };
  // Material colour properties (kept for tables that name one; this engine's colours have no names).
  enum class NamedValueColor { _Color = 0, _SpecColor = 1, _Emission = 2, _ReflectColor = 3 };
  // A table of arguments, or none when it could not be built (Hash with an odd count).
  using Args = std::optional<engine::Table>;

  struct DefaultValues {
    float time = 1.f;
    float delay = 0.f;
    NamedValueColor namedColorValue = NamedValueColor::_Color;
    LoopType loopType = LoopType::none;
    EaseType easeType = EaseType::easeOutExpo;
    float lookSpeed = 3.f;
    bool isLocal = false;
    engine::Space space = engine::Space::Self;
    bool orientToPath = false;
    engine::ValueColor color{1.f, 1.f, 1.f, 1.f};
    float updateTimePercentage = 0.05f;
    float updateTime = 0.05f;
    float lookAhead = 0.05f;
    bool useRealTime = false;
    engine::Vector3 up{0.f, 1.f, 0.f};
  };
  static DefaultValues Defaults;

  // Argument tables of launched tweens, newest first, found by object; an entry leaves when its
  // tween is disposed or its object is gone.
  static LerpixPending tweens;

  Lerpix() = default;
  // A copied object carries no tween: the copy finds no table of its own and stops.
  Lerpix(const Lerpix& other) : Behaviour(other) {}

  // --- building argument tables ---
  template <class... A>
  static Args Hash(const A&... args) {
    return HashOf(std::vector<engine::Value>{ToValue(args)...});
  }
  static Args HashOf(const std::vector<engine::Value>& items);

  template <class T>
  static engine::Value ToValue(const T& v) {
    if constexpr (std::is_same_v<T, EaseType>) {
      return engine::EnumValue{"EaseType", static_cast<int>(v), LerpixEasing::Name(v)};
    } else if constexpr (std::is_same_v<T, LoopType>) {
      return engine::EnumValue{"LoopType", static_cast<int>(v), LoopTypeName(v)};
    } else if constexpr (std::is_same_v<T, NamedValueColor>) {
      return engine::EnumValue{"NamedValueColor", static_cast<int>(v), NamedColorName(v)};
    } else if constexpr (std::is_same_v<T, engine::Space>) {
      return engine::EnumValue{"Space", static_cast<int>(v), v == engine::Space::World ? "World" : "Self"};
    } else if constexpr (std::is_same_v<T, engine::Color>) {
      return engine::ValueColor{v.r, v.g, v.b, v.a};
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<engine::Component, std::remove_cv_t<std::remove_pointer_t<T>>>) {
      // Callback receivers are objects; a component stands for its object.
      return engine::Value(static_cast<engine::Object*>(v ? v->gameObject() : nullptr));
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
      return engine::Value(const_cast<engine::Object*>(static_cast<const engine::Object*>(v)));
    } else {
      return engine::Value(v);
    }
  }

  // --- launching (each returns at once; the tween begins on the frames that follow) ---
  static void MoveTo(engine::GameObject* target, const Args& args);
  static void MoveTo(engine::GameObject* target, const engine::Vector3& position, float time);
  static void MoveBy(engine::GameObject* target, const Args& args);
  static void MoveAdd(engine::GameObject* target, const engine::Vector3& amount, float time);
  static void ScaleTo(engine::GameObject* target, const Args& args);
  static void ScaleFrom(engine::GameObject* target, const Args& args);
  static void ScaleFrom(engine::GameObject* target, const engine::Vector3& scale, float time);
  static void RotateTo(engine::GameObject* target, const Args& args);
  static void RotateTo(engine::GameObject* target, const engine::Vector3& rotation, float time);
  static void RotateBy(engine::GameObject* target, const Args& args);
  // The new tween's id, or none when refused.
  static std::optional<std::string> ValueTo(engine::GameObject* target, const Args& args);
  static void ColorTo(engine::GameObject* target, const Args& args);
  static void ColorTo(engine::GameObject* target, const engine::Color& color, float time);
  static void ColorFrom(engine::GameObject* target, const Args& args);
  static void ColorFrom(engine::GameObject* target, const engine::Color& color, float time);

  // Disposes every tween on the object at once.
  static void Stop(engine::GameObject* target);
  // Whether the object carries a tween that has not been disposed.
  static bool HasTween(const engine::GameObject* target);

  static const char* LoopTypeName(LoopType type);
  static const char* NamedColorName(NamedValueColor value);

  // --- a running tween; callers read and write these three ---
  std::string id;
  // Read afresh on every progress step.
  float time = 1.f;
  // Waited before the start and before every loop restart (the value at that moment).
  float delay = 0.f;

  const std::string& Type() const { return type; }
  const std::string& Method() const { return method; }
  bool IsRunning() const { return isRunning; }
  float Percentage() const { return percentage; }
  const engine::Table& Arguments() const { return tweenArguments; }

 protected:
  void OnAttached() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Apply { None, MoveTo, MoveBy, ScaleTo, RotateTo, RotateBy, Float, Vector2, Vector3, Rect, Color, ColorTo };
  struct ColorSlot {
    engine::ValueColor start, end, current;
  };

  static engine::Table Clean(const engine::Table& args);
  static void LaunchAs(engine::GameObject* target, const Args& args, const char* type, const char* method);
  static std::string Launch(engine::GameObject* target, engine::Table args);
  static void PrunePending();
  static void RemovePending(const std::string& id, const engine::GameObject* target);

  void TakeArguments();
  void Begin();
  engine::Routine DelayedBegin();
  engine::Routine DelayedRestart();
  bool ConflictCheck();
  void Generate();
  void ApplyCurrent();
  void Progress();
  void Complete();
  void Loop();
  void Restart();
  void Callback(std::string_view name);
  void Dispose();
  float Ease(float s, float e) const;
  engine::Vector3 Ease(const engine::Vector3& s, const engine::Vector3& e) const;

  std::string type;
  std::string method;
  EaseType easeType = EaseType::easeOutExpo;
  LoopType loopType = LoopType::none;
  bool isRunning = false;
  float runningTime = 0.f;
  float percentage = 0.f;
  bool isLocal = false;
  bool loop = false;     // restarted at least once
  bool reverse = false;  // ping-pong on its way back
  engine::Table tweenArguments;
  engine::Space space = engine::Space::Self;
  LerpixEasing::Function ease = nullptr;
  Apply apply = Apply::None;
  std::vector<engine::Vector3> vector3s;  // start, end, previous (relative kinds)
  std::vector<float> floats;              // value tweens: start, end per component
  std::vector<ColorSlot> colors;
  LerpixColorAccess::Found colorTarget;
  NamedValueColor namedcolorvalue = NamedValueColor::_Color;
  double lastRealTime = 0.0;
  bool useRealTime = false;
  bool callsOnUpdate = false;  // the table names an update callback
};
