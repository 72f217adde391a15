#pragma once
// One ad request; the game makes a fresh one for every load.
#include <map>
#include <string>
#include <vector>

namespace platform::ads {

struct AdRequest {
  std::vector<std::string> Keywords;
  std::map<std::string, std::string> Extras;
};

}  // namespace platform::ads
