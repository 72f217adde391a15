#pragma once
// A colour as four bytes, the layout textures keep in memory.
#include <cstdint>

namespace engine {

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}

  friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
