#pragma once

#include "Job.h"
#include "SvgTemplate.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Turns the art manifest into render jobs:
//   {"palette": {...shared colours...},
//    "sprites": [{"path": "UI/Buttons/play", "svg": "ui/play.svg", "size": [256,256],
//                 "vars": {...}, "pivot": [0.5,0.5], "border": [l,b,r,t]}],
//    "atlases": [{"atlas": "Gameplay/Characters/character01Atlas", "vars": {...},
//                 "sprites": [{"name": "character01_head", "svg": ..., "size": ..., "vars": ..., "pivot": ...}]}]}
// Entries that cannot be planned go to `errors`; the others still build.
class ArtManifest {
 public:
  static std::vector<Job> Plan(const nlohmann::json& manifest, const std::filesystem::path& artRoot,
                               std::vector<std::string>& errors);
};

}  // namespace assetgen
