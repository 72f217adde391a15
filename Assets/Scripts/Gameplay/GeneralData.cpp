/*
 * Cuts one part off the front of the text per pass, so the numbers come out in the order they were
 * written.
 */
#include "Scripts/Gameplay/GeneralData.h"

#include <charconv>
#include <string_view>

#include "engine/core/Log.h"

std::vector<int> GeneralData::LockedPanels() const {
  std::vector<int> result;
  std::string_view rest(locked_panels);
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    std::string_view part = rest.substr(0, comma);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    int value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The number must fill the whole part, so "3a" is skipped; "1,,2" warns about its empty
    // middle, while a trailing comma ends the loop silently.
    if (error == std::errc() && end == part.data() + part.size() && !part.empty())
      result.push_back(value);
    else
      engine::Log::Warningf("[Salon] Locked page \"{}\" in \"{}\" is not a number: skipped", part, locked_panels);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return result;
}
