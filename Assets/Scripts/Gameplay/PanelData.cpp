/*
 * Parses colour texts into opaque colours, one per text and in the same order.
 */
#include "Scripts/Gameplay/PanelData.h"

#include <charconv>
#include <string_view>

#include "engine/core/Log.h"

std::vector<engine::Color> PanelData::Colors() const {
  std::vector<engine::Color> result;
  result.reserve(colors.size());
  for (const std::string& text : colors) {
    float rgb[3] = {0, 0, 0};
    std::string_view rest(text);
    for (float& channel : rgb) {
      const size_t space = rest.find(' ');
      const std::string_view part = rest.substr(0, space);
      int value = 0;
      auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
      if (error != std::errc() || end != part.data() + part.size() || part.empty()) {
        engine::Log::Warningf("[Salon] Spray colour \"{}\" of {} is not three numbers: a part read as 0", text,
                              filename);
        // from_chars stops at the first non-digit, so "12a" has already left 12 here.
        value = 0;
      }
      channel = static_cast<float>(value) / 255.0f;
      // After the last space nothing remains: "10 20" gives an empty third part, which warns and
      // reads as 0.
      rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    result.push_back(engine::Color(rgb[0], rgb[1], rgb[2], 1.0f));
  }
  return result;
}
