#pragma once

#include <stdexcept>
#include <string>

namespace assetgen {

// Every failure the generator reports: a broken manifest entry, a drawing librsvg rejects,
// a missing placeholder value. The message names the entry and the file.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace assetgen
