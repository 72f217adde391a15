#pragma once
// Reading and writing records as JSON text. Missing fields keep the record's defaults, unknown
// fields are ignored; malformed text or a field of the wrong type comes back as an error naming
// the field. Nothing throws into game code.
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/device/JsonFields.h"
#include "engine/device/JsonResult.h"

namespace engine {

class Json {
 public:
  // T is a record (see JsonFields.h), or a std::vector or plain value of the supported types.
  template <class T>
  static JsonResult<T> FromJson(std::string_view text) {
    nlohmann::json doc;
    std::string error;
    if (!Parse(text, doc, error)) return JsonResult<T>::Failure(std::move(error));
    return FromJsonValue<T>(doc);
  }

  template <class T>
  static JsonResult<T> FromJsonValue(const nlohmann::json& doc) {
    try {
      T value{};
      std::string error;
      if (!jsondetail::Codec<T>::Read(doc, value, error, "")) return JsonResult<T>::Failure(std::move(error));
      return JsonResult<T>::Success(std::move(value));
    } catch (const std::exception& e) { return JsonResult<T>::Failure(e.what()); }
  }

  // Compact text; text fields that are not UTF-8 are written with replacement characters.
  template <class T>
  static std::string ToJson(const T& value) {
    return Dump(jsondetail::Codec<T>::Write(value));
  }

  template <class T>
  static nlohmann::json ToJsonValue(const T& value) {
    return jsondetail::Codec<T>::Write(value);
  }

  // Parses text; false with the place and reason when it is not JSON.
  static bool Parse(std::string_view text, nlohmann::json& out, std::string& error);
  static std::string Dump(const nlohmann::json& value);
};

}  // namespace engine
