#pragma once
// Standard Base64 (RFC 4648, with padding). Decoding is strict: whole quads of the alphabet,
// padding only at the very end; anything else gives none.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
