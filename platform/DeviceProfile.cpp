#include "platform/DeviceProfile.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/device/Json.h"

namespace platform {
namespace {
// Filled on first use, so a reader that comes before any Load or Set finds the built-in default.
nlohmann::json& Storage() {
  static nlohmann::json profile = DeviceProfile::BuiltInDefault();
  return profile;
}
engine::StaticReset resetProfile{[] { DeviceProfile::Reset(); }};

// The type of every key the stand-ins read (docs/device-profile.md). A value of another type is
// dropped with a warning before any stand-in sees it, so the key keeps its default; keys that are
// not listed are left as they are.
struct Field;
// A tree of expected types that Clean walks alongside the JSON. item is a vector although it holds
// a single Shape, because a struct cannot contain itself by value; fields is a vector of the still
// incomplete Field for the same reason.
struct Shape {
  enum class Kind { Bool, Number, Integer, Text, TextOrBool, Scalar, Object, TextOrObject, MapOf, ListOf };
  Kind kind;
  std::vector<Field> fields;  // Object, TextOrObject
  std::vector<Shape> item;    // MapOf, ListOf: the one shape of every entry
};
struct Field {
  const char* name;
  Shape shape;
};
using Kind = Shape::Kind;
Shape Leaf(Kind kind) { return Shape{kind, {}, {}}; }
Shape Object(std::vector<Field> fields) { return Shape{Kind::Object, std::move(fields), {}}; }
Shape MapOf(Shape item) { return Shape{Kind::MapOf, {}, {std::move(item)}}; }
Shape ListOf(Shape item) { return Shape{Kind::ListOf, {}, {std::move(item)}}; }

// Built once, on the first call. A key added to the profile needs an entry here too, otherwise its
// type goes unchecked.
const Shape& ProfileShape() {
  static const Shape shape = [] {
    const Shape b = Leaf(Kind::Bool), n = Leaf(Kind::Number), t = Leaf(Kind::Text);
    Shape adapter = Object({{"sourceName", t}, {"sourceId", t}, {"instanceName", t}});
    // Object() has filled in the fields; changing only the kind keeps them, so an adapter may be a
    // plain string or an object whose fields are still checked.
    adapter.kind = Kind::TextOrObject;
    return Object({
        {"faces", t},
        {"packages", ListOf(t)},
        {"network", Object({{"reachability", t}, {"schedule", ListOf(Object({{"at", n}, {"reachability", t}}))}})},
        {"ads", Object({{"defaultFill", b},
                        {"defaultLatencySeconds", n},
                        {"defaultAdapter", t},
                        {"defaultValueMicros", n},
                        {"closeAfterSeconds", n},
                        {"units", MapOf(Object({{"fill", b},
                                                {"latencySeconds", n},
                                                {"adapter", adapter},
                                                {"errorCode", n},
                                                {"errorMessage", t},
                                                {"valueMicros", n},
                                                {"precision", n},
                                                {"currencyCode", t},
                                                {"answer", t}}))},
                        {"initialize", Object({{"answer", t}, {"latencySeconds", n}, {"adapters", MapOf(t)}})},
                        {"audience", Object({{"tagForUnderAgeOfConsent", b},
                                             {"tagForChildDirectedTreatment", Leaf(Kind::TextOrBool)}})}})},
        {"consent",
         Object(
             {{"region", t},
              {"answer", t},
              {"update",
               Object({{"answer", t}, {"latencySeconds", n}, {"errorCode", Leaf(Kind::Integer)}, {"errorMessage", t}})},
              {"formError", t}})},
        {"android", Object({{"available", b}, {"dialogAnswer", t}, {"dialogAfterSeconds", n}})},
        {"nativeAds", Object({{"fullScreenLayouts", ListOf(t)}, {"setupFails", b}})},
        {"analytics", Object({{"dependencyStatus", t},
                              {"checkLatencySeconds", n},
                              {"fetch", t},
                              {"fetchLatencySeconds", n},
                              {"subscribe", t},
                              {"messagingToken", t}})},
        {"remoteConfig", MapOf(Leaf(Kind::Scalar))},
        {"attribution", Object({{"fail", b}})},
        {"gallery", Object({{"permission", t}, {"requestAnswer", t}, {"saveFails", b}})},
        {"review", Object({{"outcome", t}, {"errorCode", t}, {"latencySeconds", n}})},
    });
  }();
  return shape;
}

// The engine's checked reader decides a plain value: the error names what was expected.
template <class T>
bool Read(const nlohmann::json& v, std::string& why) {
  // why is written only on failure, so it can be passed in empty and ignored when the result is
  // true.
  auto result = engine::Json::FromJsonValue<T>(v);
  if (!result) why = result.error;
  return result.ok;
}

// Counterpart of Read for kinds that accept several JSON types or a container: the caller tests
// the type and passes the words for what was expected.
bool Expect(bool fits, const nlohmann::json& v, const char* expected, std::string& why) {
  if (!fits) engine::jsondetail::Fail(why, "", expected, v);
  return fits;
}

// Whether v has the shape's type; wrong entries inside it are dropped (each with a warning).
bool Clean(nlohmann::json& v, const Shape& shape, const std::string& path, const std::string& origin);

void Drop(const std::string& origin, const std::string& path, const std::string& why) {
  engine::Log::Warningf("{}: {}: {}; it keeps its default", origin, path, why);
}

// Loops over the shape's fields rather than the document's keys, which is why unlisted keys
// survive. v must already be an object. The result is true even when fields were removed, since a
// bad field does not condemn its parent.
bool CleanFields(nlohmann::json& v, const Shape& shape, const std::string& path, const std::string& origin) {
  for (const auto& [name, field] : shape.fields) {
    auto it = v.find(name);
    if (it == v.end()) continue;
    // The root has an empty path, so its keys stand without a leading dot. A warning deeper down
    // then reads like ads.units["x"].fill, with the bracket part added by the MapOf case.
    std::string at = path.empty() ? std::string(name) : path + "." + name;
    if (!Clean(*it, field, at, origin)) v.erase(name);
  }
  return true;
}

// False means that v itself has the wrong type, and the caller must then take it out of its
// container. Wrong values deeper inside are removed and logged by the nested calls, so they don't
// cost their siblings: {"audience": 3, "units": {}} under "ads" loses audience and keeps units.
bool Clean(nlohmann::json& v, const Shape& shape, const std::string& path, const std::string& origin) {
  std::string why;
  bool fits = true;
  switch (shape.kind) {
    case Kind::Bool: fits = Read<bool>(v, why); break;
    case Kind::Number: fits = Read<double>(v, why); break;
    case Kind::Integer: fits = Read<int>(v, why); break;
    case Kind::Text: fits = Read<std::string>(v, why); break;
    case Kind::TextOrBool: fits = Expect(v.is_string() || v.is_boolean(), v, "a string or a boolean", why); break;
    case Kind::Scalar:
      fits = Expect(v.is_string() || v.is_boolean() || v.is_number(), v, "a string, a boolean or a number", why);
      break;
    case Kind::TextOrObject:
      // The string form has no fields to check; only the object form goes on to CleanFields.
      if (v.is_string()) return true;
      if (!(fits = Expect(v.is_object(), v, "a string or an object", why))) break;
      return CleanFields(v, shape, path, origin);
    case Kind::Object:
      // A mismatch breaks out to the Drop at the end, while a container of the right type returns
      // directly and is never reported itself.
      if (!(fits = Expect(v.is_object(), v, "an object", why))) break;
      return CleanFields(v, shape, path, origin);
    case Kind::MapOf: {
      if (!(fits = Expect(v.is_object(), v, "an object", why))) break;
      // Keys are collected first and erased after the loop, because erasing an entry during the
      // walk would invalidate the iterator in use.
      std::vector<std::string> bad;
      for (auto& [key, entry] : v.items())
        if (!Clean(entry, shape.item[0], path + "[\"" + key + "\"]", origin)) bad.push_back(key);
      for (const auto& key : bad) v.erase(key);
      return true;
    }
    case Kind::ListOf: {
      if (!(fits = Expect(v.is_array(), v, "an array", why))) break;
      // Good entries move to a new array, so the indexes in warnings stay those of the input. A
      // network.schedule of [{}, 5, {}] warns about network.schedule[1] and becomes [{}, {}].
      nlohmann::json kept = nlohmann::json::array();
      for (size_t i = 0; i < v.size(); ++i)
        if (Clean(v[i], shape.item[0], path + "[" + std::to_string(i) + "]", origin)) kept.push_back(std::move(v[i]));
      v = std::move(kept);
      return true;
    }
  }
  if (!fits) Drop(origin, path, why);
  return fits;
}

// Sections the profile leaves out keep their built-in values.
void Install(nlohmann::json profile, const std::string& origin) {
  // Sections are replaced whole, not merged key by key: a profile with "ads":
  // {"closeAfterSeconds": 2} ends up without the built-in defaultFill and defaultLatencySeconds.
  auto merged = DeviceProfile::BuiltInDefault();
  // Cleaning must come before the merge. A section of the wrong type, such as "ads": 3, is removed
  // here and so leaves the built-in section standing. The profile has to be an object by now,
  // which both callers ensure.
  CleanFields(profile, ProfileShape(), "", origin);
  for (auto& [k, v] : profile.items()) merged[k] = std::move(v);
  Storage() = std::move(merged);
}
}  // namespace

// Parsed anew on each call, so Install can write into the result without changing the default for
// later calls.
nlohmann::json DeviceProfile::BuiltInDefault() {
  // A phone on Wi-Fi whose services all answer promptly and well.
  return nlohmann::json::parse(R"({
    "network": {"reachability": "wifi", "schedule": []},
    "ads": {"defaultFill": true, "defaultLatencySeconds": 0.5, "units": {}},
    "consent": {"region": "eea", "answer": "accept"},
    "gallery": {"permission": "granted"},
    "packages": [],
    "review": {"outcome": "success"},
    "remoteConfig": {},
    "analytics": {"dependencyStatus": "Available"},
    "attribution": {"fail": false}
  })");
}

const nlohmann::json& DeviceProfile::Current() { return Storage(); }

// The shared empty object lets callers look up keys without first asking whether the section
// exists, and find leaves the stored profile as it was, where operator[] would insert a null.
const nlohmann::json& DeviceProfile::Section(const std::string& name) {
  static const nlohmann::json empty = nlohmann::json::object();
  auto& p = Storage();
  auto it = p.find(name);
  return it == p.end() ? empty : *it;
}

// Each failure returns before Install, so a file that can't be used leaves the stored profile
// untouched. Wrong types inside a readable object are no failure: they are dropped with warnings
// and the result is still true.
bool DeviceProfile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Warningf("Device profile {} could not be opened; using the built-in profile", path);
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  nlohmann::json parsed;
  std::string why;
  if (!engine::Json::Parse(ss.str(), parsed, why)) {
    engine::Log::Warningf("Device profile {} is not JSON ({}); using the built-in profile", path, why);
    return false;
  }
  // Valid JSON such as [] or 3 gets this far, but Install looks up and merges by key and needs an
  // object.
  if (!parsed.is_object()) {
    engine::jsondetail::Fail(why, "", "an object", parsed);
    engine::Log::Warningf("Device profile {}: {}; using the built-in profile", path, why);
    return false;
  }
  Install(std::move(parsed), "Device profile " + path);
  return true;
}

void DeviceProfile::Set(nlohmann::json profile) {
  // Any other JSON type counts as an empty object, which makes Install store the plain built-in
  // default.
  Install(profile.is_object() ? std::move(profile) : nlohmann::json::object(), "Device profile");
}

void DeviceProfile::Reset() { Storage() = BuiltInDefault(); }

}  // namespace platform
