#pragma once

#include "Job.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace assetgen {

// Runs the art and sound manifests into the generated folder. A stamp file there records each
// job's input hash and outputs, so an unchanged job is skipped and a job gone from a manifest
// has its files removed.
class AssetGen {
 public:
  struct Options {
    std::filesystem::path artManifest;    // empty: no art
    std::filesystem::path soundManifest;  // empty: no sounds
    std::filesystem::path outDir;
    std::uint64_t toolHash = 0;  // changes when the generator itself does
    bool force = false;
  };
  struct Result {
    int built = 0, upToDate = 0, removed = 0;
    std::vector<std::string> errors;
    bool Ok() const { return errors.empty(); }
  };

  static constexpr const char* kStampFile = ".assetgen-stamps.json";

  static Result Run(const Options& options, std::ostream& log);
  static std::vector<Job> PlanAll(const Options& options, std::vector<std::string>& errors);
  // Reads a manifest with its "parts" appended (see AssetGen.cpp); false and an error when the
  // main file cannot be read, errors of parts go to `errors` too.
  static bool ReadManifest(const std::filesystem::path& path, nlohmann::json& out, std::vector<std::string>& errors);
};

}  // namespace assetgen
