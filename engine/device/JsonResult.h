#pragma once
// What reading a record gives back: the record, or the reason it could not be read.
#include <string>
#include <utility>

namespace engine {

template <class T>
struct JsonResult {
  bool ok = false;
  T value{};
  // Names the field ("items[2].name: expected a string, got a number") or the place in the text.
  std::string error;

  explicit operator bool() const { return ok; }

  static JsonResult Success(T v) { return JsonResult{true, std::move(v), {}}; }
  static JsonResult Failure(std::string why) { return JsonResult{false, T{}, std::move(why)}; }
};

}  // namespace engine
