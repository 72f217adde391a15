/*
 * Turns whatever a Value holds into the type a caller asks for. AsDouble is the common route for
 * numbers: it knows the four number kinds, bool and EnumValue, and the other numeric conversions
 * use it for what they do not return directly. A held type with no conversion gives the caller's
 * fallback; text is not parsed, so "5" read with AsInt gives the fallback. AsString has no
 * fallback, because it has a form for each alternative.
 */
#include "engine/core/Value.h"

#include <fmt/format.h>

namespace engine {

bool Value::IsNumber() const { return Is<int>() || Is<int64_t>() || Is<float>() || Is<double>(); }

// An EnumValue does not count as a number here, so it gives the fallback even though AsDouble
// would convert it.
bool Value::AsBool(bool fallback) const {
  if (Is<bool>()) return Get<bool>();
  if (IsNumber()) return AsDouble() != 0.0;
  return fallback;
}

double Value::AsDouble(double fallback) const {
  if (Is<int>()) return Get<int>();
  if (Is<int64_t>()) return static_cast<double>(Get<int64_t>());
  if (Is<float>()) return Get<float>();
  if (Is<double>()) return Get<double>();
  if (Is<bool>()) return Get<bool>() ? 1.0 : 0.0;
  if (Is<EnumValue>()) return Get<EnumValue>().value;
  return fallback;
}

int Value::AsInt(int fallback) const {
  if (Is<int>()) return Get<int>();
  // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
  if (Is<float>() || Is<double>()) return static_cast<int>(AsDouble());
  if (Is<int64_t>()) return static_cast<int>(Get<int64_t>());
  if (Is<bool>() || Is<EnumValue>()) return static_cast<int>(AsDouble());
  return fallback;
}

int64_t Value::AsInt64(int64_t fallback) const {
  // Returned without passing through double, which holds whole numbers exactly only up to 2^53:
  // 9007199254740993 would come back as 9007199254740992.
  if (Is<int64_t>()) return Get<int64_t>();
  if (IsNumber() || Is<bool>() || Is<EnumValue>()) return static_cast<int64_t>(AsDouble());
  return fallback;
}

float Value::AsFloat(float fallback) const {
  if (Is<float>()) return Get<float>();
  if (IsNumber() || Is<bool>() || Is<EnumValue>()) return static_cast<float>(AsDouble());
  return fallback;
}

std::string Value::AsString() const {
  // One overload per alternative of Storage. A new alternative needs its own here, or the visit
  // fails to compile or picks another overload through an implicit conversion.
  struct V {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    // fmt writes the shortest text that reads back as the same number, so 0.1f gives "0.1" where
    // std::to_string would give "0.100000".
    std::string operator()(float f) const { return fmt::format("{}", f); }
    std::string operator()(double d) const { return fmt::format("{}", d); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const Vector2& v) const { return fmt::format("({}, {})", v.x, v.y); }
    std::string operator()(const Vector3& v) const { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
    std::string operator()(const ValueColor& c) const {
      return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a);
    }
    std::string operator()(const ValueRect& r) const {
      return fmt::format("(x:{}, y:{}, width:{}, height:{})", r.x, r.y, r.width, r.height);
    }
    std::string operator()(const Ref<Object>& r) const { return r ? "object" : "null"; }
    std::string operator()(const EnumValue& e) const { return e.name; }
  };
  return std::visit(V{}, data);
}

Vector2 Value::AsVector2(Vector2 fallback) const {
  if (Is<Vector2>()) return Get<Vector2>();
  if (Is<Vector3>()) return Vector2(Get<Vector3>());
  return fallback;
}

Vector3 Value::AsVector3(Vector3 fallback) const {
  if (Is<Vector3>()) return Get<Vector3>();
  if (Is<Vector2>()) return Vector3(Get<Vector2>(), 0.f);
  return fallback;
}

// Null for a Value of another kind, which AsObjectOf passes through dynamic_cast and so returns as
// null too.
Object* Value::AsObject() const { return Is<Ref<Object>>() ? Get<Ref<Object>>().get() : nullptr; }

}  // namespace engine
