#pragma once
// A value passed by name: message arguments, tween arguments, animation event arguments.
#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// An enumeration value carried by name and number (a tween's ease type, a loop type).
struct EnumValue {
  std::string type;
  int value = 0;
  std::string name;
  bool operator==(const EnumValue& o) const { return type == o.type && value == o.value; }
};

// Colour and rectangle as plain numbers, so that core code needs no drawing types.
struct ValueColor {
  float r = 0, g = 0, b = 0, a = 1;
  bool operator==(const ValueColor&) const = default;
};
struct ValueRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ValueRect&) const = default;
};

class Value {
 public:
  using Storage = std::variant<std::monostate, bool, int, int64_t, float, double, std::string, Vector2, Vector3,
                               ValueColor, ValueRect, Ref<Object>, EnumValue>;

  Value() = default;
  Value(bool v) : data(v) {}
  Value(int v) : data(v) {}
  Value(int64_t v) : data(v) {}
  Value(float v) : data(v) {}
  Value(double v) : data(v) {}
  Value(const char* v) : data(std::string(v)) {}
  Value(std::string v) : data(std::move(v)) {}
  Value(std::string_view v) : data(std::string(v)) {}
  Value(Vector2 v) : data(v) {}
  Value(Vector3 v) : data(v) {}
  Value(ValueColor v) : data(v) {}
  Value(ValueRect v) : data(v) {}
  Value(EnumValue v) : data(std::move(v)) {}
  Value(Object* o) : data(Ref<Object>(o)) {}
  template <class T>
  Value(const Ref<T>& r) : data(Ref<Object>(r.AsObject())) {}

  bool IsNone() const { return std::holds_alternative<std::monostate>(data); }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(data);
  }
  template <class T>
  const T& Get() const {
    return std::get<T>(data);
  }
  bool IsNumber() const;

  // Conversions with a fallback when the value has another kind.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  float AsFloat(float fallback = 0.f) const;
  double AsDouble(double fallback = 0.0) const;
  std::string AsString() const;  // text as is; numbers and others formatted
  Vector2 AsVector2(Vector2 fallback = {}) const;
  Vector3 AsVector3(Vector3 fallback = {}) const;
  Object* AsObject() const;
  template <class T>
  T* AsObjectOf() const {
    return dynamic_cast<T*>(AsObject());
  }

  const Storage& Raw() const { return data; }
  bool operator==(const Value& o) const { return data == o.data; }

 private:
  Storage data;
};

}  // namespace engine
