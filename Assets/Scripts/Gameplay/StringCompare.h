#pragma once
// The order of the strand sprite names: a longer name sorts after a shorter one, so
// "hairSpriteStraight9" comes before "hairSpriteStraight10" and the highlights, the longest name
// of its state, come last. Names of one length go in the ordinary order of text: letters by the
// alphabet whatever their case, case only deciding between otherwise equal names (lower first).
#include <string_view>

class StringCompare {
 public:
  // Negative when x sorts first, positive when y does, 0 when they are the same text.
  int Compare(std::string_view x, std::string_view y) const;
  // For sorting: whether x sorts before y.
  bool operator()(std::string_view x, std::string_view y) const { return Compare(x, y) < 0; }
};
