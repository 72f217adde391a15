#include "AssetGen.h"

#include "ArtManifest.h"
#include "OutputFile.h"
#include "SoundManifest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>

namespace assetgen {

namespace {

using nlohmann::json;

bool ReadJson(const std::filesystem::path& path, json& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = fmt::format("cannot read {}", path.string());
    return false;
  }
  try {
    out = json::parse(in);
  } catch (const json::parse_error& e) {
    error = fmt::format("{} is not valid JSON: {}", path.string(), e.what());
    return false;
  }
  return true;
}

}  // namespace

std::vector<Job> AssetGen::PlanAll(const Options& options, std::vector<std::string>& errors) {
  std::vector<Job> jobs;
  std::string error;
  if (!options.artManifest.empty()) {
    json art;
    if (ReadJson(options.artManifest, art, error)) {
      std::vector<std::string> errs;
      auto planned = ArtManifest::Plan(art, options.artManifest.parent_path(), errs);
      for (auto& e : errs) errors.push_back(options.artManifest.string() + ": " + e);
      for (auto& j : planned) jobs.push_back(std::move(j));
    } else {
      errors.push_back(error);
    }
  }
  if (!options.soundManifest.empty()) {
    json sound;
    if (ReadJson(options.soundManifest, sound, error)) {
      std::vector<std::string> errs;
      auto planned = SoundManifest::Plan(sound, errs);
      for (auto& e : errs) errors.push_back(options.soundManifest.string() + ": " + e);
      for (auto& j : planned) jobs.push_back(std::move(j));
    } else {
      errors.push_back(error);
    }
  }
  // Two entries writing one file would silently shadow each other.
  std::set<std::string> seen;
  std::vector<Job> unique;
  for (auto& j : jobs) {
    bool clash = false;
    for (auto& o : j.outputs) {
      if (seen.count(o.string())) {
        errors.push_back(fmt::format("{}: {} is also written by an earlier entry", j.name, o.string()));
        clash = true;
      }
    }
    if (clash) continue;
    for (auto& o : j.outputs) seen.insert(o.string());
    unique.push_back(std::move(j));
  }
  return unique;
}

AssetGen::Result AssetGen::Run(const Options& options, std::ostream& log) {
  Result result;
  std::vector<Job> jobs = PlanAll(options, result.errors);
  std::filesystem::create_directories(options.outDir);
  const std::filesystem::path stampPath = options.outDir / kStampFile;

  json stamps = json::object();
  if (std::filesystem::exists(stampPath)) {
    std::string error;
    if (!ReadJson(stampPath, stamps, error) || !stamps.is_object()) {
      log << "assetgen: ignoring unreadable " << stampPath.string() << "; rendering everything\n";
      stamps = json::object();
    }
  }

  json next = json::object();
  std::set<std::string> current;
  for (Job& job : jobs) {
    const std::string key = job.outputs.front().string();
    current.insert(key);
    const std::string hash = fmt::format("{:016x}", job.hash ^ options.toolHash);
    json record = {{"hash", hash}, {"outputs", json::array()}};
    for (auto& o : job.outputs) record["outputs"].push_back(o.string());

    bool fresh =
        !options.force && stamps.contains(key) && stamps[key].is_object() && stamps[key].value("hash", "") == hash;
    for (auto& o : job.outputs) fresh = fresh && std::filesystem::exists(options.outDir / o);
    if (fresh) {
      ++result.upToDate;
      next[key] = record;
      continue;
    }
    try {
      job.build(options.outDir);
      ++result.built;
      next[key] = record;
      log << "assetgen: built " << job.name << "\n";
    } catch (const std::exception& e) { result.errors.push_back(e.what()); }
  }

  // Outputs of entries gone from the manifests: a stale file would hide a missing resource.
  for (auto& [key, record] : stamps.items()) {
    if (current.count(key) || !record.is_object() || !record.contains("outputs")) continue;
    for (const json& o : record["outputs"]) {
      if (o.is_string() && std::filesystem::remove(options.outDir / o.get<std::string>())) ++result.removed;
    }
  }

  OutputFile::Write(stampPath, next.dump(1) + "\n");
  for (const auto& e : result.errors) log << "assetgen: error: " << e << "\n";
  log << fmt::format("assetgen: {} built, {} up to date, {} removed, {} errors\n", result.built, result.upToDate,
                     result.removed, result.errors.size());
  return result;
}

}  // namespace assetgen
