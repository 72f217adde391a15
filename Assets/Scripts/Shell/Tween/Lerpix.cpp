/*
 * Runs tweens on game objects as components fed by tables of arguments. A launch call normalises
 * the table, tags it with a type and a method, queues it in the shared pending list and adds a
 * Lerpix component, which copies the newest table for its object when attached. Begin drops
 * duplicates and Generate fixes the start and end values; after that Update moves percentage along
 * and ApplyCurrent writes the result, until Complete ends or loops the tween. The table must be
 * queued before the component is added, and it stays queued until the tween is disposed of or
 * destroyed.
 */
#include "Scripts/Shell/Tween/Lerpix.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::GameObject;
using engine::Table;
using engine::Value;
using engine::ValueColor;
using engine::Vector3;

Lerpix::DefaultValues Lerpix::Defaults;
LerpixPending Lerpix::tweens;

namespace {

size_t prunedSize = 0;  // pending-list length after the last sweep

// The list and prunedSize are reset together, because Launch compares one with the other to decide
// when to sweep.
engine::StaticReset resetStatics{[] {
  Lerpix::tweens.clear();
  prunedSize = 0;
  Lerpix::Defaults = Lerpix::DefaultValues{};
}};

constexpr const char* kUnsupportedLoop = "Lerpix: Unsupported loopType supplied! Default will be used.";
constexpr const char* kUnsupportedEase = "Lerpix: Unsupported easeType supplied! Default will be used.";
constexpr const char* kCallbackNotText = "Lerpix Error: Callback method references must be passed as a String!";
constexpr const char* kValueToMissing =
    "Lerpix Error: ValueTo() requires an 'onupdate' callback function and a 'from' and 'to' property.  The supplied "
    "'onupdate' callback must accept a single argument that is the same type as the supplied 'from' and 'to' "
    "properties!";
constexpr const char* kValueToKind =
    "Lerpix Error: ValueTo() only works with interpolating Vector3s, Vector2s, floats, ints, Rects and Colors!";
constexpr const char* kHashOdd = "Tween Error: Hash requires an even number of arguments!";

// Written out by hand: fmt's formatting cost more than the rest of a launch.
std::string NewGuid() {
  static std::mt19937_64 rng{std::random_device{}()};
  // Each draw gives 64 random bits; the two masks below overwrite six of the 128 with the fixed
  // version and variant bits.
  uint64_t a = rng();
  uint64_t b = rng();
  a = (a & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
  b = (b & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // RFC 4122 variant
  // xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx: a's 64 bits, then b's.
  static constexpr char kHex[] = "0123456789abcdef";
  // Prefilled with dashes, so the writer only has to step over them: 8 + 4 + 4 + 4 + 12 digits and
  // four dashes make 36.
  std::string out(36, '-');
  size_t at = 0;
  const auto put = [&](uint64_t v, int digits) {
    // Takes the highest digit first: with digits = 4, the value 0x4A0F is shifted by 12, 8, 4 and
    // 0 bits and written as "4a0f".
    for (int i = digits - 1; i >= 0; --i) out[at++] = kHex[(v >> (4 * i)) & 0xF];
  };
  put(a >> 32, 8);
  ++at;
  put((a >> 16) & 0xFFFF, 4);
  ++at;
  put(a & 0xFFFF, 4);
  ++at;
  put(b >> 48, 4);
  ++at;
  put(b & 0xFFFFFFFFFFFFull, 12);
  return out;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The cast to unsigned char matters, since std::tolower is undefined for the negative values a
  // plain char may hold.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

GameObject* ObjectOf(const Value& v) { return LerpixPending::ObjectOf(v); }

// A table's value under a key, or an empty value, read in place (Table::Get copies it).
const Value& At(const Table& t, std::string_view key) {
  // One empty value serves every miss, so that reference stays valid. A hit refers into the table
  // itself and must not be held across a change to it.
  static const Value none;
  const Value* v = t.Find(key);
  return v ? *v : none;
}

// The key a callback's target or parameters are under ("oncomplete" + "target"), built without
// an allocation for the callback names the engine knows.
std::string_view Suffixed(char (&buffer)[32], std::string_view name, std::string_view suffix) {
  // A name too long for the buffer gives an empty view instead of a write past its end.
  // "oncomplete" with "target" needs 16 of the 32 bytes.
  if (name.size() + suffix.size() > sizeof buffer) return {};
  std::copy(name.begin(), name.end(), buffer);
  std::copy(suffix.begin(), suffix.end(), buffer + name.size());
  // The view points into the caller's buffer, so the next call with the same buffer overwrites the
  // key.
  return {buffer, name.size() + suffix.size()};
}

// Two object references are equal when they name the same instance, and a null one matches only
// another null. Other kinds use the value's own comparison.
bool SameValue(const Value& a, const Value& b) {
  if (a.Is<engine::Ref<engine::Object>>() && b.Is<engine::Ref<engine::Object>>()) {
    const engine::Object* x = a.AsObject();
    const engine::Object* y = b.AsObject();
    if (!x || !y) return x == y;
    return x->GetInstanceID() == y->GetInstanceID();
  }
  return a == b;
}

// Leaves `out` untouched when the key is absent or not a number. The colour code relies on this to
// keep the present channel where none was given.
bool ReadFloat(const Table& t, const char* key, float& out) {
  const Value* v = t.Find(key);
  if (!v || !v->IsNumber()) return false;
  out = v->AsFloat();
  return true;
}

// Axes given one by one replace (or, for relative kinds, offset) the base.
Vector3 WithAxes(const Table& t, Vector3 base, bool offset, float unit = 1.f) {
  const char* keys[3] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    float v;
    // The unit counts only for offsets: a base of 30 with a value of 0.25 and a unit of 360
    // becomes 120, while without offset the axis is simply 0.25.
    if (ReadFloat(t, keys[i], v)) base[i] = offset ? base[i] + v * unit : v;
  }
  return base;
}

// Accepts an enum value tagged "EaseType" or the name as text. The punch curve is refused in both
// forms, and `out` is written only on success.
bool ParseEase(const Value& v, Lerpix::EaseType& out) {
  if (v.Is<engine::EnumValue>()) {
    const auto& e = v.Get<engine::EnumValue>();
    if (e.type != "EaseType" || e.value < 0 || e.value >= static_cast<int>(Lerpix::EaseType::punch)) return false;
    out = static_cast<Lerpix::EaseType>(e.value);
    return true;
  }
  if (v.Is<std::string>()) {
    Lerpix::EaseType parsed;
    if (!LerpixEasing::Parse(v.Get<std::string>(), parsed) || parsed == Lerpix::EaseType::punch) return false;
    out = parsed;
    return true;
  }
  return false;
}

// Takes the enum value or its name in any letter case, and leaves `out` alone on failure so that
// the caller picks the fallback.
bool ParseLoop(const Value& v, Lerpix::LoopType& out) {
  if (v.Is<engine::EnumValue>()) {
    const auto& e = v.Get<engine::EnumValue>();
    if (e.type != "LoopType" || e.value < 0 || e.value > 2) return false;
    out = static_cast<Lerpix::LoopType>(e.value);
    return true;
  }
  if (v.Is<std::string>()) {
    for (int i = 0; i <= 2; ++i) {
      auto type = static_cast<Lerpix::LoopType>(i);
      if (SameIgnoringCase(v.Get<std::string>(), Lerpix::LoopTypeName(type))) {
        out = type;
        return true;
      }
    }
  }
  return false;
}

// The enum must run from 0 to count - 1 without gaps, because each number in that range is cast to
// E and its name compared. A new enumerator therefore needs a larger count at the call as well as
// a name.
template <class E>
bool ParseNamed(const Value& v, const char* typeName, int count, const char* (*name)(E), E& out) {
  if (v.Is<engine::EnumValue>()) {
    const auto& e = v.Get<engine::EnumValue>();
    if (e.type != typeName || e.value < 0 || e.value >= count) return false;
    out = static_cast<E>(e.value);
    return true;
  }
  if (v.Is<std::string>()) {
    for (int i = 0; i < count; ++i) {
      if (SameIgnoringCase(v.Get<std::string>(), name(static_cast<E>(i)))) {
        out = static_cast<E>(i);
        return true;
      }
    }
  }
  return false;
}

const char* SpaceName(engine::Space s) { return s == engine::Space::World ? "World" : "Self"; }

Value EaseValue(Lerpix::EaseType e) { return Lerpix::ToValue(e); }

// Components of the kinds a value tween can carry.
std::vector<float> Components(const Value& v) {
  // The order of the components here is the order in which ApplyCurrent puts them together again,
  // so both must change together. A kind not listed gives an empty list.
  if (v.Is<float>()) return {v.Get<float>()};
  if (v.Is<engine::Vector2>()) return {v.Get<engine::Vector2>().x, v.Get<engine::Vector2>().y};
  if (v.Is<Vector3>()) return {v.Get<Vector3>().x, v.Get<Vector3>().y, v.Get<Vector3>().z};
  if (v.Is<engine::ValueRect>()) {
    auto r = v.Get<engine::ValueRect>();
    return {r.x, r.y, r.width, r.height};
  }
  if (v.Is<ValueColor>()) {
    auto c = v.Get<ValueColor>();
    return {c.r, c.g, c.b, c.a};
  }
  return {};
}

float Distance(const std::vector<float>& a, const std::vector<float>& b) {
  float sum = 0.f;
  // Only the components both lists have are compared, so lists of different length are not read
  // past their end.
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(sum);
}

}  // namespace

// ---------------------------------------------------------------- tables

Lerpix::Args Lerpix::HashOf(const std::vector<Value>& items) {
  // An odd count means some key has lost its value, so the whole table is refused; a key that is
  // not text costs only its own pair. The launch calls that take Args do nothing when given an
  // empty one.
  if (items.size() % 2 != 0) {
    engine::Log::Error(kHashOdd);
    return std::nullopt;
  }
  Table t;
  for (size_t i = 0; i < items.size(); i += 2) {
    if (!items[i].Is<std::string>()) {
      engine::Log::Errorf("Tween Error: Hash key '{}' is not a string; the pair is left out!", items[i].AsString());
      continue;
    }
    t.Set(items[i].Get<std::string>(), items[i + 1]);
  }
  return t;
}

// These names are also what ParseLoop matches text against, so changing one changes which tables
// are understood.
const char* Lerpix::LoopTypeName(LoopType type) {
  switch (type) {
    case LoopType::none: return "none";
    case LoopType::loop: return "loop";
    case LoopType::pingPong: return "pingPong";
  }
  return "";
}

// ParseNamed reads colour property names through this function, so the spelling here is what a
// table has to use, apart from letter case.
const char* Lerpix::NamedColorName(NamedValueColor value) {
  switch (value) {
    case NamedValueColor::_Color: return "_Color";
    case NamedValueColor::_SpecColor: return "_SpecColor";
    case NamedValueColor::_Emission: return "_Emission";
    case NamedValueColor::_ReflectColor: return "_ReflectColor";
  }
  return "";
}

// Turns int, int64 and double values into float and copies the rest. Later checks ask for float
// alone: a ValueTo from the int 0 is accepted because it arrives there as 0.0f.
Table Lerpix::Clean(const Table& args) {
  Table out;
  for (const auto& [key, v] : args) {
    if (v.Is<int>() || v.Is<int64_t>() || v.Is<double>())
      out.Set(key, v.AsFloat());  // the keys are stored lowered already
    else
      out.Set(key, v);
  }
  return out;
}

// The length is noted after the sweep, since it sets how far the list may grow before Launch
// sweeps again.
void Lerpix::PrunePending() {
  tweens.RemoveGone();
  prunedSize = tweens.size();
}

void Lerpix::RemovePending(const std::string& tweenId, const GameObject* target) { tweens.Remove(tweenId, target); }

std::string Lerpix::Launch(GameObject* target, Table args) {
  // Entries of objects that are gone can never match again; sweeping them out whenever the list has
  // doubled keeps launches cheap.
  if (tweens.size() >= 2 * prunedSize + 16) PrunePending();
  // An id given by the caller is kept. It is the handle by which the tween later removes its own
  // table and no other.
  if (!args.Has("id")) args.Set("id", NewGuid());
  if (!args.Has("target")) args.Set("target", Value(static_cast<engine::Object*>(target)));
  std::string tweenId = At(args, "id").AsString();
  // Queued ahead of AddComponent, because the new component looks up the newest table for its
  // object as soon as it is attached.
  tweens.PushFront(std::move(args));
  target->AddComponent<Lerpix>();
  return tweenId;
}

// ---------------------------------------------------------------- launching

void Lerpix::LaunchAs(GameObject* target, const Args& args, const char* type, const char* method) {
  if (!target || !args) return;
  // Works on a copy, so the caller's table is unchanged. The type and method are set last and
  // replace any entries of the same name; together they choose the branch in Generate.
  Table t = Clean(*args);
  t.Set("type", type);
  t.Set("method", method);
  Launch(target, std::move(t));
}

void Lerpix::MoveTo(GameObject* target, const Args& args) { LaunchAs(target, args, "move", "to"); }

void Lerpix::MoveTo(GameObject* target, const Vector3& position, float seconds) {
  MoveTo(target, Hash("position", position, "time", seconds));
}

void Lerpix::MoveBy(GameObject* target, const Args& args) { LaunchAs(target, args, "move", "by"); }

// Generate treats "add" like "by". The separate name still counts in ConflictCheck, where tweens
// of different methods do not replace each other.
void Lerpix::MoveAdd(GameObject* target, const Vector3& amount, float seconds) {
  if (!target) return;
  Table t = Clean(*Hash("amount", amount, "time", seconds));
  t.Set("type", "move");
  t.Set("method", "add");
  Launch(target, std::move(t));
}

void Lerpix::ScaleTo(GameObject* target, const Args& args) { LaunchAs(target, args, "scale", "to"); }

void Lerpix::ScaleFrom(GameObject* target, const Args& args) {
  if (!target || !args) return;
  Table t = Clean(*args);
  engine::Transform* tr = target->transform();
  // The present scale has to be read before the object jumps, as it becomes the end of the tween.
  // With a scale of (1, 1, 1) and only x = 0 given, the object is set to (0, 1, 1) at once, even
  // if a delay follows, and then grows back.
  Vector3 back = tr->localScale();
  Vector3 from = t.Has("scale") ? t.Get("scale").AsVector3(back) : WithAxes(t, back, false);
  tr->SetLocalScale(from);
  t.Set("scale", back);
  t.Set("type", "scale");
  t.Set("method", "to");
  Launch(target, std::move(t));
}

void Lerpix::ScaleFrom(GameObject* target, const Vector3& scale, float seconds) {
  ScaleFrom(target, Hash("scale", scale, "time", seconds));
}

void Lerpix::RotateTo(GameObject* target, const Args& args) { LaunchAs(target, args, "rotate", "to"); }

void Lerpix::RotateTo(GameObject* target, const Vector3& rotation, float seconds) {
  RotateTo(target, Hash("rotation", rotation, "time", seconds));
}

void Lerpix::RotateBy(GameObject* target, const Args& args) { LaunchAs(target, args, "rotate", "by"); }

std::optional<std::string> Lerpix::ValueTo(GameObject* target, const Args& args) {
  if (!target || !args) return std::nullopt;
  Table t = Clean(*args);
  // All three keys are needed: a value tween changes nothing on the object itself, so without an
  // update callback its numbers would go nowhere.
  if (!t.Has("onupdate") || !t.Has("from") || !t.Has("to")) {
    engine::Log::Error(kValueToMissing);
    return std::nullopt;
  }
  t.Set("type", "value");
  // The kind of "from" alone decides the method; Generate later fits the components of "to" to it.
  const Value from = t.Get("from");
  if (from.Is<engine::Vector2>())
    t.Set("method", "vector2");
  else if (from.Is<Vector3>())
    t.Set("method", "vector3");
  else if (from.Is<engine::ValueRect>())
    t.Set("method", "rect");
  else if (from.Is<float>())
    t.Set("method", "float");
  else if (from.Is<ValueColor>())
    t.Set("method", "color");
  else {
    engine::Log::Error(kValueToKind);
    return std::nullopt;
  }
  if (!t.Has("easetype")) t.Set("easetype", EaseValue(EaseType::linear));
  return Launch(target, std::move(t));
}

void Lerpix::ColorTo(GameObject* target, const Args& args) {
  if (!target || !args) return;
  Table t = Clean(*args);
  if (!t.Has("easetype")) t.Set("easetype", EaseValue(EaseType::linear));
  if (!target->transform()->Children().empty() && At(t, "includechildren").AsBool(true)) {
    // References to the children are collected first, so launching does not walk the live child
    // list, and one that has gone by its turn is skipped.
    std::vector<engine::Ref<GameObject>> children;
    for (engine::Transform* child : target->transform()->Children()) children.emplace_back(child->gameObject());
    for (auto& child : children) {
      if (!child) continue;
      Table copy = t;
      // Marks the copy so that Callback stays silent for it. One ColorTo over a whole tree then
      // reports once, from the object it was called on.
      copy.Set("ischild", true);
      ColorTo(child.get(), copy);
    }
  }
  t.Set("type", "color");
  t.Set("method", "to");
  Launch(target, std::move(t));
}

void Lerpix::ColorTo(GameObject* target, const engine::Color& color, float seconds) {
  ColorTo(target, Hash("color", color, "time", seconds));
}

void Lerpix::ColorFrom(GameObject* target, const Args& args) {
  if (!target || !args) return;
  Table t = Clean(*args);
  if (!t.Has("easetype")) t.Set("easetype", EaseValue(EaseType::linear));
  if (!target->transform()->Children().empty() && At(t, "includechildren").AsBool(true)) {
    std::vector<engine::Ref<GameObject>> children;
    for (engine::Transform* child : target->transform()->Children()) children.emplace_back(child->gameObject());
    for (auto& child : children) {
      if (!child) continue;
      Table copy = t;
      copy.Set("ischild", true);
      ColorFrom(child.get(), copy);
    }
  }
  // The colour is read before the write below, for it is the one the tween returns to. An object
  // without any colour falls back on the default.
  LerpixColorAccess::Found found = LerpixColorAccess::Read(target);
  ValueColor back = found.colors.empty() ? Defaults.color : found.colors.front();
  ValueColor from = back;
  if (const Value* c = t.Find("color"); c && c->Is<ValueColor>()) {
    from = c->Get<ValueColor>();
  } else {
    ReadFloat(t, "r", from.r);
    ReadFloat(t, "g", from.g);
    ReadFloat(t, "b", from.b);
    ReadFloat(t, "a", from.a);
    // Three keys can set alpha, and the last one present wins: "a" of 0.2 together with "alpha" of
    // 0.5 gives 0.5.
    ReadFloat(t, "amount", from.a);
    ReadFloat(t, "alpha", from.a);
  }
  // Every colour slot found gets the same starting colour; with no slots the list is empty.
  LerpixColorAccess::Write(target, found, std::vector<ValueColor>(found.colors.size(), from));
  t.Set("color", back);
  t.Set("type", "color");
  t.Set("method", "to");
  Launch(target, std::move(t));
}

void Lerpix::ColorFrom(GameObject* target, const engine::Color& color, float seconds) {
  ColorFrom(target, Hash("color", color, "time", seconds));
}

void Lerpix::Stop(GameObject* target) {
  if (!target) return;
  // Ends the tweens on this object only, not on its children. They stop where they are, without a
  // jump to the end value and without "oncomplete".
  for (Lerpix* tween : target->GetComponents<Lerpix>()) tween->Dispose();
}

// Counts a tween from its launch, so one still waiting out its delay is reported too. One already
// marked for destruction is not, even while it is still among the components.
bool Lerpix::HasTween(const GameObject* target) {
  if (!target) return false;
  // Asked every frame for every touched strand: no list is built.
  for (const auto& c : target->Components())
    if (auto* tween = dynamic_cast<const Lerpix*>(c.get()); tween && !tween->IsDestroying()) return true;
  return false;
}

// ---------------------------------------------------------------- the component

void Lerpix::OnAttached() { TakeArguments(); }

// Copies the newest pending table and settles each option once, from the table or else from
// Defaults, so the steps that follow need not parse it again.
void Lerpix::TakeArguments() {
  const Table* mine = tweens.NewestFor(gameObject());
  if (!mine) {
    // Tables of objects that never woke up (so were never disposed) go with this miss.
    tweens.RemoveGone();
    // Without a table there is nothing to run, so the tweens on this object are disposed of.
    Stop(gameObject());
    return;
  }
  // A copy, because the list entry can be removed by a later sweep or disposal while this tween
  // still reads its arguments.
  tweenArguments = *mine;
  const Table& a = tweenArguments;
  id = At(a, "id").AsString();
  type = At(a, "type").AsString();
  method = At(a, "method").AsString();
  time = At(a, "time").AsFloat(Defaults.time);
  delay = At(a, "delay").AsFloat(Defaults.delay);

  namedcolorvalue = Defaults.namedColorValue;
  if (const Value* v = a.Find("namedcolorvalue"))
    ParseNamed(*v, "NamedValueColor", 4, &Lerpix::NamedColorName, namedcolorvalue);

  loopType = Defaults.loopType;
  if (const Value* v = a.Find("looptype"); v && !ParseLoop(*v, loopType)) {
    engine::Log::Warning(kUnsupportedLoop);
    // An unreadable loop type means no loop at all, whatever Defaults.loopType holds.
    loopType = LoopType::none;
  }

  easeType = Defaults.easeType;
  if (const Value* v = a.Find("easetype"); v && !ParseEase(*v, easeType)) {
    engine::Log::Warning(kUnsupportedEase);
    easeType = EaseType::easeOutExpo;
  }

  // ParseNamed leaves the default in place when the name is unknown, so only the warning is needed
  // here.
  space = Defaults.space;
  if (const Value* v = a.Find("space")) {
    if (!ParseNamed(*v, "Space", 2, &SpaceName, space))
      engine::Log::Warningf("Lerpix: Unsupported space '{}' supplied! Default will be used.", v->AsString());
  }
  isLocal = At(a, "islocal").AsBool(Defaults.isLocal);
  useRealTime = At(a, "ignoretimescale").AsBool(Defaults.useRealTime);
  // The table's keys stay as launched (only an update's parameters are rewritten), so whether there
  // is an update callback to look for is known now and not searched for on every step.
  callsOnUpdate = a.Has("onupdate");
  ease = LerpixEasing::Get(easeType);
  lastRealTime = engine::Time::realtimeSinceStartup();
}

void Lerpix::Start() {
  if (delay > 0.f)
    StartRoutine(DelayedBegin());
  else
    Begin();
}

engine::Routine Lerpix::DelayedBegin() {
  double wait = delay;
  co_await engine::WaitForSeconds(wait);
  Begin();
}

// Entered once at the start and again for each turn of a loop. "onstart" is sent every time, and
// before the conflict check, so a duplicate about to be dropped sends it as well.
void Lerpix::Begin() {
  Callback("onstart");
  // A later turn keeps the values Generate fixed on the first one. Reading them again would take
  // the object's present state as the new start.
  if (!loop) {
    if (ConflictCheck()) return;
    Generate();
  }
  isRunning = true;
}

// Looks for a running tween of the same type and method on this object. Equal arguments keep the
// old one and return true; different ones dispose of the old and let this one go on. With a MoveTo
// of 2 seconds under way, the same call again is dropped, while one of 3 seconds takes over from
// where the object now stands.
bool Lerpix::ConflictCheck() {
  for (Lerpix* item : gameObject()->GetComponents<Lerpix>()) {
    // Value tweens never get as far as the comparison, so several can run on one object at the
    // same time.
    if (item->type == "value") return false;
    // A tween still in its delay is not running yet and is passed over; the check happens when
    // that one begins.
    if (item == this || item->IsDestroying() || !item->isRunning || item->type != type) continue;
    if (item->method != method) return false;
    if (item->tweenArguments.size() != tweenArguments.size()) {
      item->Dispose();
      return false;
    }
    for (const auto& [key, value] : tweenArguments) {
      const Value* theirs = item->tweenArguments.Find(key);
      // The id is left out of the comparison because each launch normally gets its own, which
      // would make every pair differ.
      if (!theirs || (key != "id" && !SameValue(*theirs, value))) {
        item->Dispose();
        return false;
      }
    }
    // The same tween already runs: it goes on and this one is dropped.
    Dispose();
    return true;
  }
  return false;
}

// Fixes the start and end values from the object's state at this moment, not at launch, so a
// delayed tween starts from wherever the object is after the wait.
void Lerpix::Generate() {
  engine::Transform* tr = transform();
  const Table& a = tweenArguments;
  float speed = 0.f;
  bool hasSpeed = ReadFloat(a, "speed", speed);
  // Slot 0 is the start, slot 1 the end, and slot 2 the value last applied, used by the relative
  // kinds.
  vector3s.assign(3, Vector3(0.f));
  auto timeFromSpeed = [&](float distance) {
    // A given speed replaces the time: a distance of 10 at a speed of 5 takes 2 seconds.
    if (hasSpeed) time = distance / speed;
  };

  if (type == "move" && method == "to") {
    apply = Apply::MoveTo;
    vector3s[0] = isLocal ? tr->localPosition() : tr->position();
    vector3s[1] = a.Has("position") ? a.Get("position").AsVector3(vector3s[0]) : WithAxes(a, vector3s[0], false);
    timeFromSpeed(glm::distance(vector3s[0], vector3s[1]));
  } else if (type == "move" && (method == "by" || method == "add")) {
    apply = Apply::MoveBy;
    vector3s[0] = tr->position();
    vector3s[1] = a.Has("amount") ? vector3s[0] + a.Get("amount").AsVector3() : WithAxes(a, vector3s[0], true);
    // Starts equal to slot 0, so the first relative step is measured from the start and not from
    // zero.
    vector3s[2] = vector3s[0];
    timeFromSpeed(glm::distance(vector3s[0], vector3s[1]));
  } else if (type == "scale" && method == "to") {
    apply = Apply::ScaleTo;
    vector3s[0] = tr->localScale();
    vector3s[1] = a.Has("scale") ? a.Get("scale").AsVector3(vector3s[0]) : WithAxes(a, vector3s[0], false);
    timeFromSpeed(glm::distance(vector3s[0], vector3s[1]));
  } else if (type == "rotate" && method == "to") {
    apply = Apply::RotateTo;
    vector3s[0] = isLocal ? tr->localEulerAngles() : tr->eulerAngles();
    vector3s[1] = a.Has("rotation") ? a.Get("rotation").AsVector3(vector3s[0]) : WithAxes(a, vector3s[0], false);
    // Each axis turns the shorter way round.
    for (int i = 0; i < 3; ++i) {
      // From 350 to 10 degrees the difference is -340, so the end becomes 370 and the object turns
      // 20 degrees forward. A difference of exactly 180 is left as it is.
      float d = vector3s[1][i] - vector3s[0][i];
      if (d < -180.f)
        vector3s[1][i] += 360.f;
      else if (d > 180.f)
        vector3s[1][i] -= 360.f;
    }
    timeFromSpeed(glm::distance(vector3s[0], vector3s[1]));
  } else if (type == "rotate" && method == "by") {
    apply = Apply::RotateBy;
    vector3s[0] = tr->eulerAngles();
    // Amounts are whole turns, and the end is not brought to the shorter way round, so an amount
    // of 2 really turns the object twice.
    vector3s[1] =
        a.Has("amount") ? vector3s[0] + a.Get("amount").AsVector3() * 360.f : WithAxes(a, vector3s[0], true, 360.f);
    vector3s[2] = vector3s[0];
  } else if (type == "value") {
    std::vector<float> from = Components(a.Get("from"));
    std::vector<float> to = Components(a.Get("to"));
    // Padding or cutting "to" to the length of "from" keeps the two halves of `floats` equal,
    // which the indexing in ApplyCurrent needs.
    to.resize(from.size(), 0.f);
    if (method == "float")
      apply = Apply::Float;
    else if (method == "vector2")
      apply = Apply::Vector2;
    else if (method == "vector3")
      apply = Apply::Vector3;
    else if (method == "rect")
      apply = Apply::Rect;
    else if (method == "color")
      apply = Apply::Color;
    // Starts first, then ends: (1, 2) to (3, 4) is stored as 1, 2, 3, 4, and component i ends at
    // index n + i.
    floats = from;
    floats.insert(floats.end(), to.begin(), to.end());
    timeFromSpeed(Distance(from, to));
  } else if (type == "color" && method == "to") {
    apply = Apply::ColorTo;
    colorTarget = LerpixColorAccess::Read(gameObject());
    // An object with no colour keeps one slot that is never written.
    std::vector<ValueColor> starts = colorTarget.colors;
    if (starts.empty()) starts.push_back(Defaults.color);
    colors.clear();
    for (const ValueColor& s : starts) {
      // The end begins as a copy of the start, so channels not named stay still. With only "alpha"
      // = 0, the colour (1, 0.5, 0, 1) ends at (1, 0.5, 0, 0).
      ValueColor e = s;
      if (const Value* c = a.Find("color"); c && c->Is<ValueColor>()) {
        e = c->Get<ValueColor>();
      } else {
        ReadFloat(a, "r", e.r);
        ReadFloat(a, "g", e.g);
        ReadFloat(a, "b", e.b);
        ReadFloat(a, "a", e.a);
        ReadFloat(a, "amount", e.a);
        ReadFloat(a, "alpha", e.a);
      }
      colors.push_back(ColorSlot{s, e, s});
    }
  } else {
    // Such a tween still runs for its time and sends its callbacks, but ApplyCurrent changes
    // nothing.
    apply = Apply::None;
  }
}

// Without a curve the start value is held until the end value is written directly.
float Lerpix::Ease(float s, float e) const { return ease ? ease(s, e, percentage) : s; }

// The curve's presence asked once for the three axes.
Vector3 Lerpix::Ease(const Vector3& s, const Vector3& e) const {
  if (!ease) return s;
  return Vector3(ease(s.x, e.x, percentage), ease(s.y, e.y, percentage), ease(s.z, e.z, percentage));
}

void Lerpix::ApplyCurrent() {
  engine::Transform* tr = transform();
  // The exact comparison works because Complete sets percentage to 1 itself. The end value is then
  // written as given, free of any rounding in the curve.
  const bool atEnd = percentage == 1.f;
  switch (apply) {
    case Apply::None: break;
    case Apply::MoveTo: {
      Vector3 v = atEnd ? vector3s[1] : Ease(vector3s[0], vector3s[1]);
      if (isLocal)
        tr->SetLocalPosition(v);
      else
        tr->SetPosition(v);
      break;
    }
    case Apply::MoveBy: {
      Vector3 v = Ease(vector3s[0], vector3s[1]);
      // Moves by the difference since the last step instead of setting a position, so movement
      // from elsewhere is kept. With the last value at 3.5 and the new one at 4, the object moves
      // by 0.5.
      tr->Translate(v - vector3s[2], space);
      vector3s[2] = v;
      break;
    }
    case Apply::ScaleTo: tr->SetLocalScale(atEnd ? vector3s[1] : Ease(vector3s[0], vector3s[1])); break;
    case Apply::RotateTo: {
      Vector3 v = atEnd ? vector3s[1] : Ease(vector3s[0], vector3s[1]);
      if (isLocal)
        tr->SetLocalEulerAngles(v);
      else
        tr->SetEulerAngles(v);
      break;
    }
    case Apply::RotateBy: {
      Vector3 v = Ease(vector3s[0], vector3s[1]);
      // Applies only the turn since the last step, for the same reason as MoveBy; slot 2 must be
      // updated afterwards or that turn would be added again.
      tr->Rotate(v - vector3s[2], space);
      vector3s[2] = v;
      break;
    }
    case Apply::Float:
    case Apply::Vector2:
    case Apply::Vector3:
    case Apply::Rect:
    case Apply::Color: {
      size_t n = floats.size() / 2;
      std::vector<float> cur(n);
      for (size_t i = 0; i < n; ++i) cur[i] = atEnd ? floats[n + i] : Ease(floats[i], floats[n + i]);
      Value v;
      if (apply == Apply::Float)
        v = cur[0];
      else if (apply == Apply::Vector2)
        v = engine::Vector2(cur[0], cur[1]);
      else if (apply == Apply::Vector3)
        v = Vector3(cur[0], cur[1], cur[2]);
      else if (apply == Apply::Rect)
        v = engine::ValueRect{cur[0], cur[1], cur[2], cur[3]};
      else
        v = ValueColor{cur[0], cur[1], cur[2], cur[3]};
      // The value travels as the parameter of "onupdate" and replaces any the caller supplied. It
      // has to be stored before the callback is sent.
      tweenArguments.Set("onupdateparams", v);
      break;
    }
    case Apply::ColorTo: {
      std::vector<ValueColor> out;
      for (ColorSlot& slot : colors) {
        if (atEnd) {
          slot.current = slot.end;
        } else {
          slot.current = ValueColor{Ease(slot.start.r, slot.end.r), Ease(slot.start.g, slot.end.g),
                                    Ease(slot.start.b, slot.end.b), Ease(slot.start.a, slot.end.a)};
        }
        out.push_back(slot.current);
      }
      if (!colorTarget.colors.empty()) LerpixColorAccess::Write(gameObject(), colorTarget, out);
      break;
    }
  }
}

// The limit is tested before the step. With a time of 1 and frames of 0.4, three updates apply 0,
// 0.4 and 0.8, and the fourth finds 1.2 and completes. A reversed turn runs down to 0 in the same
// way.
void Lerpix::Update() {
  if (!isRunning) return;
  if (!reverse) {
    if (percentage < 1.f)
      Progress();
    else
      Complete();
  } else {
    if (percentage > 0.f)
      Progress();
    else
      Complete();
  }
}

// Applies first and advances afterwards, so the first frame shows the start value and the callback
// sees the value just applied.
void Lerpix::Progress() {
  ApplyCurrent();
  if (callsOnUpdate) Callback("onupdate");
  if (useRealTime) {
    const double now = engine::Time::realtimeSinceStartup();
    runningTime += static_cast<float>(now - lastRealTime);
    lastRealTime = now;
  } else {
    runningTime += engine::Time::deltaTime();
  }
  // runningTime counts up in both directions: after 0.5 of 2 seconds, percentage is 0.25 going
  // forward and 0.75 coming back.
  percentage = reverse ? 1.f - runningTime / time : runningTime / time;
}

void Lerpix::Complete() {
  isRunning = false;
  // Pulls an overshoot back to the nearer end: 1.2 becomes 1, and -0.2 on the way back becomes 0.
  percentage = percentage > 0.5f ? 1.f : 0.f;
  ApplyCurrent();
  // Progress does not run on this frame, so without this call the receiver would never be given
  // the final value.
  if (type == "value") Callback("onupdate");
  if (loopType == LoopType::none)
    Dispose();
  else
    Loop();
  // Sent last, and once per turn for a loop. After Dispose the pending table is already gone, so a
  // receiver can launch the next tween on the same object. The callback still reads this
  // component's table, so it depends on Destroy leaving the component usable until this returns.
  Callback("oncomplete");
}

void Lerpix::Loop() {
  if (loopType == LoopType::loop) {
    runningTime = 0.f;
    percentage = 0.f;
    // Puts the object back at the start straight away, so any delay before the next turn is spent
    // there and not at the end.
    ApplyCurrent();
    Restart();
  } else if (loopType == LoopType::pingPong) {
    // percentage is left at the end just reached, and the next turn runs from there in the other
    // direction.
    reverse = !reverse;
    runningTime = 0.f;
    Restart();
  }
}

// The delay applies before every turn, not just the first. isRunning stays false meanwhile, so
// Update does nothing.
void Lerpix::Restart() {
  if (delay > 0.f) {
    StartRoutine(DelayedRestart());
    return;
  }
  // Tells Begin to skip the conflict check and Generate.
  loop = true;
  Begin();
}

engine::Routine Lerpix::DelayedRestart() {
  double wait = delay;
  co_await engine::WaitForSeconds(wait);
  loop = true;
  Begin();
}

void Lerpix::Callback(std::string_view name) {
  const Value* entry = tweenArguments.Find(name);
  // An absent callback is normal and passes quietly; tweens started for children send none.
  if (!entry || tweenArguments.Has("ischild")) return;
  GameObject* receiver = gameObject();
  char key[32];
  if (const Value* t = tweenArguments.Find(Suffixed(key, name, "target"))) {
    receiver = ObjectOf(*t);
    // A target that was named but no longer exists means no message at all; it does not fall back
    // on the tween's own object.
    if (!receiver) return;
  }
  if (!entry->Is<std::string>()) {
    engine::Log::Error(kCallbackNotText);
    // A callback that is not text ends the tween, and OnDestroy then removes its pending table.
    engine::Destroy(this);
    return;
  }
  // Copies: a receiver may launch or stop tweens, which rewrites this table.
  const std::string methodName = entry->Get<std::string>();
  // The buffer is used again here, which is fine since the target has already been looked up.
  // Without a parameters entry the message carries an empty value.
  const Value params = At(tweenArguments, Suffixed(key, name, "params"));
  receiver->SendMessage(methodName, params);
}

// Takes the table out at once instead of waiting for destruction, so a component attached in
// between cannot pick up the table of a finished tween.
void Lerpix::Dispose() {
  RemovePending(id, gameObject());
  engine::Destroy(this);
}

// Covers tweens that go without Dispose, such as those destroyed along with their object; after
// Dispose the table has already been removed.
void Lerpix::OnDestroy() { RemovePending(id, gameObject()); }
