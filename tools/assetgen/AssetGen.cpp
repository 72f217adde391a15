/*
 * Reads the art and sound manifests, plans their jobs and builds those whose stamp or files are
 * out of date. ReadManifest merges a manifest with its parts, PlanAll gathers the jobs and drops
 * clashing ones, and Run compares each hash with the stamp file of the previous run. Errors are
 * collected along the way rather than stopping the run, so one bad entry does not keep the others
 * from building.
 */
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

// A manifest may list "parts": further files, relative to its own folder, whose lists are appended
// to its own, so separate areas of the game keep their art or sounds in files of their own.
// Only the main manifest's other keys (the palette) count.
json WithParts(const std::filesystem::path& path, json manifest, std::vector<std::string>& errors) {
  // A manifest that is not an object passes through unchanged; ArtManifest::Plan reports that for
  // the art.
  if (!manifest.is_object() || !manifest.contains("parts")) return manifest;
  if (!manifest["parts"].is_array()) {
    errors.push_back(path.string() + ": \"parts\" must be a list of file names");
    return manifest;
  }
  for (const json& part : manifest["parts"]) {
    if (!part.is_string()) {
      errors.push_back(path.string() + ": \"parts\" must be a list of file names");
      continue;
    }
    const std::filesystem::path partPath = path.parent_path() / part.get<std::string>();
    json partJson;
    std::string error;
    if (!ReadJson(partPath, partJson, error)) {
      errors.push_back(error);
      // A part that cannot be used is reported and skipped, and the remaining parts are still
      // merged.
      continue;
    }
    if (!partJson.is_object()) {
      errors.push_back(partPath.string() + ": the top level must be an object");
      continue;
    }
    for (auto& [key, list] : partJson.items()) {
      if (!list.is_array()) {
        errors.push_back(fmt::format("{}: \"{}\" must be a list", partPath.string(), key));
        continue;
      }
      // A part may bring a list the main manifest lacks; it starts empty here.
      if (!manifest.contains(key)) manifest[key] = json::array();
      if (!manifest[key].is_array()) continue;
      for (const json& entry : list) manifest[key].push_back(entry);
    }
  }
  manifest.erase("parts");
  return manifest;
}

}  // namespace

// Returns false just when the main file itself cannot be read. Trouble in a part still gives true,
// with the message in errors, so a caller that needs the full manifest must check both.
bool AssetGen::ReadManifest(const std::filesystem::path& path, json& out, std::vector<std::string>& errors) {
  std::string error;
  if (!ReadJson(path, out, error)) {
    errors.push_back(error);
    return false;
  }
  out = WithParts(path, std::move(out), errors);
  return true;
}

// An empty manifest path skips that kind of asset. Art jobs come before sound jobs, which decides
// who wins a clash below.
std::vector<Job> AssetGen::PlanAll(const Options& options, std::vector<std::string>& errors) {
  std::vector<Job> jobs;
  if (!options.artManifest.empty()) {
    json art;
    if (ReadManifest(options.artManifest, art, errors)) {
      // Planning errors are collected apart to get the manifest's path in front; those from
      // ReadManifest name their file already.
      std::vector<std::string> errs;
      auto planned = ArtManifest::Plan(art, options.artManifest.parent_path(), errs);
      for (auto& e : errs) errors.push_back(options.artManifest.string() + ": " + e);
      for (auto& j : planned) jobs.push_back(std::move(j));
    }
  }
  if (!options.soundManifest.empty()) {
    json sound;
    if (ReadManifest(options.soundManifest, sound, errors)) {
      std::vector<std::string> errs;
      auto planned = SoundManifest::Plan(sound, errs);
      for (auto& e : errs) errors.push_back(options.soundManifest.string() + ": " + e);
      for (auto& j : planned) jobs.push_back(std::move(j));
    }
  }
  // Two entries writing one file would silently shadow each other.
  std::set<std::string> seen;
  std::vector<Job> unique;
  for (auto& j : jobs) {
    bool clash = false;
    // Checks all outputs before claiming any, so a refused job reserves no names. If its .png
    // clashes but its .sprite.json does not, a later job may still write the latter.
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
      // With no records no hash can match, so each job is rendered, and nothing is removed as
      // stale in this run.
      stamps = json::object();
    }
  }

  json next = json::object();
  std::set<std::string> current, written;
  for (Job& job : jobs) {
    // The first output identifies the job between runs, so each job needs at least one.
    const std::string key = job.outputs.front().string();
    // Noted before building, so the files of a job that fails below are not taken for stale ones.
    current.insert(key);
    for (auto& o : job.outputs) written.insert(o.string());
    // Mixing in the tool's hash means that a different tool hash makes all earlier stamps
    // mismatch.
    const std::string hash = fmt::format("{:016x}", job.hash ^ options.toolHash);
    json record = {{"hash", hash}, {"outputs", json::array()}};
    for (auto& o : job.outputs) record["outputs"].push_back(o.string());

    bool fresh =
        !options.force && stamps.contains(key) && stamps[key].is_object() && stamps[key].value("hash", "") == hash;
    // A matching hash is not enough: if one output was deleted, the whole job is built again.
    for (auto& o : job.outputs) fresh = fresh && std::filesystem::exists(options.outDir / o);
    if (fresh) {
      ++result.upToDate;
      next[key] = record;
      continue;
    }
    try {
      job.build(options.outDir);
      ++result.built;
      // Recorded after the build succeeds. A failed job gets no stamp, so the next run tries it
      // again.
      next[key] = record;
      log << "assetgen: built " << job.name << "\n";
    } catch (const std::exception& e) { result.errors.push_back(e.what()); }
  }

  // Outputs of entries gone from the manifests: a stale file would hide a missing resource. An
  // entry whose first output changed is recorded under a new key; what it still writes stays.
  for (auto& [key, record] : stamps.items()) {
    if (current.count(key) || !record.is_object() || !record.contains("outputs")) continue;
    for (const json& o : record["outputs"]) {
      // remove returns true only if the file was there, so files already gone are not counted.
      if (o.is_string() && !written.count(o.get<std::string>()) &&
          std::filesystem::remove(options.outDir / o.get<std::string>()))
        ++result.removed;
    }
  }

  // Replaces the old stamps with the jobs built or found up to date in this run, which also drops
  // the records of entries that are gone.
  OutputFile::Write(stampPath, next.dump(1) + "\n");
  for (const auto& e : result.errors) log << "assetgen: error: " << e << "\n";
  log << fmt::format("assetgen: {} built, {} up to date, {} removed, {} errors\n", result.built, result.upToDate,
                     result.removed, result.errors.size());
  return result;
}

}  // namespace assetgen
