#pragma once
#include <string>

namespace platform::ads {

struct Reward {
  std::string Type = "coins";
  double Amount = 1;
};

}  // namespace platform::ads
