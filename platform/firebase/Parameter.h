#pragma once
// One analytics event parameter: a name and its text value, both kept exactly as given.
#include <string>

namespace platform::firebase {

struct Parameter {
  std::string Name;
  std::string Value;
  bool operator==(const Parameter&) const = default;
};

}  // namespace platform::firebase
