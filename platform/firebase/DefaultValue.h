#pragma once
// A remote-configuration default as the client keeps it: its text form. Booleans become "true" or
// "false", numbers their decimal text.
#include <concepts>
#include <string>

namespace platform::firebase {

class DefaultValue {
 public:
  DefaultValue(bool value) : text(value ? "true" : "false") {}
  template <std::integral I>
  requires(!std::same_as<I, bool>) DefaultValue(I value) : text(std::to_string(value)) {}
  DefaultValue(double value);
  DefaultValue(const char* value) : text(value ? value : "") {}
  DefaultValue(std::string value) : text(std::move(value)) {}

  const std::string& Text() const { return text; }

 private:
  std::string text;
};

}  // namespace platform::firebase
