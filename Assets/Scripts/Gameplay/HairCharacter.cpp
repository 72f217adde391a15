/*
 * Turns a strand's layout record into engine values: colour bytes into an opaque tint, position
 * text into a vector, an angle into a quaternion. Only the position needs parsing. It goes through
 * two local helpers that trim blanks and accept a part only when all of it is a number.
 */
#include "Scripts/Gameplay/HairCharacter.h"

#include <charconv>
#include <string_view>

#include "engine/core/Log.h"

namespace {
std::string_view Trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// from_chars reads "." whatever the device's language; a leading "+" is taken too, as ordinary
// number parsing does.
bool ParseNumber(std::string_view s, float& out) {
  s = Trimmed(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Text left over after the number fails the parse, so "12px" is refused although from_chars has
  // already written 12 to out.
  return error == std::errc() && end == s.data() + s.size();
}
}  // namespace

engine::Color HairCharacter::Color() const { return engine::Color(r / 255.f, g / 255.f, b / 255.f, 1.f); }

engine::Vector2 HairCharacter::Position() const {
  std::string text = position;
  for (char& c : text)
    if (c == '{' || c == '}') c = ' ';
  const std::string_view all(text);
  const size_t comma = all.find(',');
  float xy[2] = {0, 0};
  // Without a comma the whole text is x and y is empty, which then reads as 0 with a warning.
  const std::string_view parts[2] = {all.substr(0, comma),
                                     comma == std::string_view::npos ? std::string_view() : all.substr(comma + 1)};
  for (int i = 0; i < 2; ++i) {
    std::string_view part = parts[i];
    if (i == 1) part = part.substr(0, part.find(','));  // anything after a second comma is not read
    if (!ParseNumber(part, xy[i])) {
      // Clears what a partly read number left behind.
      xy[i] = 0;
      engine::Log::Warningf("[Hair] Layout position \"{}\" is not two numbers: {} read as 0", position,
                            i == 0 ? "x" : "y");
    }
  }
  // "{12.5, -40}" gives (25, -80).
  return {xy[0] * 2, xy[1] * 2};
}

// A rotation of 30 becomes 330 about z, which is 30 degrees clockwise.
engine::Quaternion HairCharacter::Rotation() const { return engine::math::Euler(0, 0, 360 - rotation); }
