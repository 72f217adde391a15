#pragma once

#include "Job.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace assetgen {

// Turns the sound manifest {"clips": [{"path": "Sound/click", "seconds": 0.12, "recipe": {...}}]}
// into jobs writing <path>.wav (see Synth for the recipe).
class SoundManifest {
 public:
  static std::vector<Job> Plan(const nlohmann::json& manifest, std::vector<std::string>& errors);
};

}  // namespace assetgen
