#pragma once
// One strand's start layout, a record of a character's layout file: its tint or numbered sprite,
// its place in the hair layer, its angle, length, curl and whether it lies in front of the head.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/device/JsonFields.h"
#include "engine/render/Color.h"

struct HairCharacter {
  // The tint used when colorIndex is 0.
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  // When not 0, the numbered sprite shown in place of a tint.
  int colorIndex = 0;
  // "{x, y}" in the hair layer, at half scale; "." is the decimal point in every language.
  std::string position;
  // Degrees clockwise from straight up.
  float rotation = 0;
  // Percent of the strand template's height; not used when state is 1 or more.
  int length = 0;
  // 1 or more: the strand starts shaved, with no length.
  int state = 0;
  // A curl state (1 straight, 2 small curls, 3 big curls); any other value keeps the template's.
  int style = 0;
  bool isFront = false;

  static void Fields(engine::JsonFields<HairCharacter>& f) {
    f.Field("r", &HairCharacter::r)
        .Field("g", &HairCharacter::g)
        .Field("b", &HairCharacter::b)
        .Field("colorIndex", &HairCharacter::colorIndex)
        .Field("position", &HairCharacter::position)
        .Field("rotation", &HairCharacter::rotation)
        .Field("length", &HairCharacter::length)
        .Field("state", &HairCharacter::state)
        .Field("style", &HairCharacter::style)
        .Field("isFront", &HairCharacter::isFront);
  }

  engine::Color Color() const;
  // The parsed position, doubled. A part that is not a number reads as 0, with a warning.
  engine::Vector2 Position() const;
  // About z by 360 - rotation degrees.
  engine::Quaternion Rotation() const;
  int Style() const { return style; }
};
