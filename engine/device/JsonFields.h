/*
 * Reads and writes C++ values as JSON through a Codec chosen by type at compile time. The Codec of
 * a record asks the record once for its JsonFields list, and each entry of that list calls the
 * Codec of its member's type, so nested records and vectors recurse. Each level extends the path,
 * and the first value that does not read sets the error with that path and ends the whole read
 * with false. Writing follows the same list and has no failure result.
 */
#pragma once
// The field list of a record that Json reads and writes. A record declares its fields once:
//
//   struct Look {
//     std::string name;
//     int price = 10;
//     std::vector<Colour> colours;
//     static void Fields(engine::JsonFields<Look>& f) {
//       f.Field("name", &Look::name).Field("price", &Look::price).Field("colours", &Look::colours);
//     }
//   };
//
// Member types: bool, int, int64_t, unsigned integers (uint8_t ...), float, double, std::string,
// enumerations (by their number), nested records, and std::vector of any of these.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Declared ahead because JsonRecord and the record Codec name it before its definition.
template <class T>
class JsonFields;

// Holds for a type with a static Fields that accepts its own JsonFields; this is what selects the
// record Codec below.
template <class T>
concept JsonRecord = requires(JsonFields<T>& f) {
  T::Fields(f);
};

namespace jsondetail {

// "a", "a.b", "a[3].b": the place of a value inside the record, for error texts.
inline std::string Join(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// Returns false so that a Read can set the error and leave in one statement. An empty path means
// the outermost value, and the text then starts at "expected".
inline bool Fail(std::string& error, const std::string& path, std::string_view expected, const nlohmann::json& got) {
  error = (path.empty() ? std::string() : path + ": ") + "expected " + std::string(expected) + ", got " +
          (got.is_number_integer() ? "an integer"
           : got.is_number_float() ? "a fractional number"
           : got.is_string()       ? "a string"
           : got.is_boolean()      ? "a boolean"
           : got.is_array()        ? "an array"
           : got.is_object()       ? "an object"
           : got.is_null()         ? "null"
                                   : "something else");
  return false;
}

// Quotes the value itself, as in "price: 3000000000 is out of range for an int".
inline bool OutOfRange(std::string& error, const std::string& path, const nlohmann::json& got, std::string_view type) {
  error = (path.empty() ? std::string() : path + ": ") + got.dump() + " is out of range for " + std::string(type);
  return false;
}

// Declared without a body, so a member of an unsupported type stops the build.
template <class M>
struct Codec;

template <>
struct Codec<bool> {
  static bool Read(const nlohmann::json& j, bool& out, std::string& error, const std::string& path) {
    // Strict: the numbers 0 and 1 are not taken as booleans.
    if (!j.is_boolean()) return Fail(error, path, "a boolean", j);
    out = j.get<bool>();
    return true;
  }
  static nlohmann::json Write(bool v) { return v; }
};

template <class M>
requires(std::is_integral_v<M>&& std::is_signed_v<M>) struct Codec<M> {
  static bool Read(const nlohmann::json& j, M& out, std::string& error, const std::string& path) {
    // The library keeps 3.0 as a floating-point number, so it is refused here even though it is
    // whole.
    if (!j.is_number_integer()) return Fail(error, path, "an integer", j);
    constexpr std::string_view type = sizeof(M) <= 4 ? "an int" : "an int64";
    // Must come before the read as int64_t: 18446744073709551615 would turn into -1 there and pass
    // the range check below.
    if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<M>::max()))
      return OutOfRange(error, path, j, type);
    int64_t v = j.get<int64_t>();
    if (v < int64_t(std::numeric_limits<M>::min()) || v > int64_t(std::numeric_limits<M>::max()))
      return OutOfRange(error, path, j, type);
    out = M(v);
    return true;
  }
  static nlohmann::json Write(M v) { return int64_t(v); }
};

// Unsigned whole numbers, such as the colour channels (0..255) of the game's data.
template <class M>
requires(std::is_integral_v<M>&& std::is_unsigned_v<M> && !std::is_same_v<M, bool>) struct Codec<M> {
  static bool Read(const nlohmann::json& j, M& out, std::string& error, const std::string& path) {
    if (!j.is_number_integer()) return Fail(error, path, "an integer", j);
    constexpr std::string_view type = sizeof(M) == 1   ? "a byte"
                                      : sizeof(M) <= 4 ? "an unsigned int"
                                                       : "an unsigned int64";
    // The parser keeps whole numbers from 0 up as unsigned, so one that is not unsigned is
    // negative. For a uint8_t, 255 is read, while 256 and -1 are out of range.
    if (!j.is_number_unsigned() || j.get<uint64_t>() > uint64_t(std::numeric_limits<M>::max()))
      return OutOfRange(error, path, j, type);
    out = M(j.get<uint64_t>());
    return true;
  }
  static nlohmann::json Write(M v) { return uint64_t(v); }
};

template <class M>
requires std::is_floating_point_v<M>
struct Codec<M> {
  static bool Read(const nlohmann::json& j, M& out, std::string& error, const std::string& path) {
    if (!j.is_number()) return Fail(error, path, "a number", j);
    double v = j.get<double>();
    // Stops a number too large for M, such as 1e39 for a float, from going into the narrowing
    // cast. Lost digits are no error: 0.1 becomes the nearest float.
    if (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<M>::max()))
      return OutOfRange(error, path, j, sizeof(M) == 4 ? "a float" : "a double");
    out = M(v);
    return true;
  }
  // Widening a float to double is exact, so it reads back as the same float, though 0.1f shows as
  // 0.10000000149011612 in the text.
  static nlohmann::json Write(M v) { return double(v); }
};

// Enumerations are stored by their number, as the engine's configuration assets keep them.
template <class M>
requires std::is_enum_v<M>
struct Codec<M> {
  using Number = std::underlying_type_t<M>;
  static bool Read(const nlohmann::json& j, M& out, std::string& error, const std::string& path) {
    Number v{};
    // Only the range of the underlying type is checked, so a number that matches no enumerator is
    // read as well.
    if (!Codec<Number>::Read(j, v, error, path)) return false;
    out = static_cast<M>(v);
    return true;
  }
  static nlohmann::json Write(M v) { return Codec<Number>::Write(static_cast<Number>(v)); }
};

template <>
struct Codec<std::string> {
  static bool Read(const nlohmann::json& j, std::string& out, std::string& error, const std::string& path) {
    if (!j.is_string()) return Fail(error, path, "a string", j);
    out = j.get<std::string>();
    return true;
  }
  static nlohmann::json Write(const std::string& v) { return v; }
};

template <class E>
struct Codec<std::vector<E>> {
  static bool Read(const nlohmann::json& j, std::vector<E>& out, std::string& error, const std::string& path) {
    if (!j.is_array()) return Fail(error, path, "an array", j);
    // Elements are gathered apart and moved over at the end, so a bad element leaves `out` as it
    // was. A good array replaces the default contents instead of adding to them, and an empty one
    // clears them.
    std::vector<E> items;
    items.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      E item{};
      // The index joins the path without a dot: element 2 of "items" is "items[2]", and its field
      // becomes "items[2].name".
      if (!Codec<E>::Read(j[i], item, error, path + "[" + std::to_string(i) + "]")) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  }
  static nlohmann::json Write(const std::vector<E>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& item : v) a.push_back(Codec<E>::Write(item));
    return a;
  }
};

template <JsonRecord R>
struct Codec<R> {
  static const JsonFields<R>& List() {
    // Built on first use and then shared by each read and write of R; the language runs this
    // initialization once even when threads race to it.
    static const JsonFields<R> fields = [] {
      JsonFields<R> f;
      R::Fields(f);
      return f;
    }();
    return fields;
  }
  static bool Read(const nlohmann::json& j, R& out, std::string& error, const std::string& path) {
    // Checked before the list is used, because JsonFields::Read relies on having an object.
    if (!j.is_object()) return Fail(error, path, "an object", j);
    return List().Read(j, out, error, path);
  }
  static nlohmann::json Write(const R& v) { return List().Write(v); }
};

}  // namespace jsondetail

// The ordered field list of T. Fields fills it through chained Field calls, and after that the
// record Codec uses it as const.
template <class T>
class JsonFields {
 public:
  // M is deduced from the member pointer and fixes which Codec the two stored functions call.
  template <class M>
  JsonFields& Field(std::string_view name, M T::*member) {
    // Copied because `name` is only a view, while the stored functions outlive this call.
    std::string key(name);
    entries.push_back(
        Entry{key,
              [key, member](const nlohmann::json& j, T& out, std::string& error, const std::string& path) {
                // A field present as null is not missing: it goes to the Codec, and for a number
                // the error says "got null".
                auto it = j.find(key);
                if (it == j.end()) return true;  // missing: the default stays
                return jsondetail::Codec<M>::Read(*it, out.*member, error, jsondetail::Join(path, key));
              },
              [key, member](const T& in, nlohmann::json& j) { j[key] = jsondetail::Codec<M>::Write(in.*member); }});
    return *this;
  }

  // j must be an object; fields not listed are ignored.
  bool Read(const nlohmann::json& j, T& out, std::string& error, const std::string& path) const {
    // Fields are read in the order they were declared. On a failure the earlier ones are already
    // set in `out`, so a caller should discard it, as Json::FromJsonValue does with its local
    // value.
    for (const auto& e : entries)
      if (!e.read(j, out, error, path)) return false;
    return true;
  }

  nlohmann::json Write(const T& in) const {
    // Made an object from the start, so a record with no fields is written as {} and not as null.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& e : entries) e.write(in, j);
    return j;
  }

 private:
  // The two functions hide the member's type, which lets fields of different types share one
  // vector.
  struct Entry {
    std::string name;
    std::function<bool(const nlohmann::json&, T&, std::string&, const std::string&)> read;
    std::function<void(const T&, nlohmann::json&)> write;
  };
  std::vector<Entry> entries;
};

}  // namespace engine
