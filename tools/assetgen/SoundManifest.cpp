/*
 * Checks the manifest's shape and turns each clip with a valid path into a deferred job; the
 * recipe itself is checked when the job's build runs Synth::Render. A bad entry adds an error and
 * is skipped, so the clips after it are still planned.
 */
#include "SoundManifest.h"

#include "Error.h"
#include "OutputFile.h"
#include "ResourcePath.h"
#include "Synth.h"

#include <fmt/format.h>

namespace assetgen {

std::vector<Job> SoundManifest::Plan(const nlohmann::json& manifest, std::vector<std::string>& errors) {
  std::vector<Job> jobs;
  if (!manifest.is_object() || !manifest.contains("clips") || !manifest["clips"].is_array()) {
    errors.push_back("sound manifest: the top level must be {\"clips\": [...]}");
    return jobs;
  }
  for (const nlohmann::json& clip : manifest["clips"]) {
    if (!clip.is_object() || !clip.contains("path") || !clip["path"].is_string() ||
        !ResourcePath::Valid(clip["path"].get<std::string>())) {
      errors.push_back(fmt::format("sound manifest: clip {} needs a \"path\" like \"Sound/click\"",
                                   clip.is_object() && clip.contains("path") ? clip["path"].dump() : clip.dump()));
      continue;
    }
    std::string path = clip["path"].get<std::string>();
    std::string where = "clip " + path;
    Job job;
    job.name = path;
    job.outputs = {path + ".wav"};
    Hash hash;
    // dump() sorts the keys and drops whitespace, so reformatting the manifest keeps the hash
    // while a changed value alters it.
    hash.Add("clip").Add(clip.dump());
    job.hash = hash.Value();
    // Captures copies, because the job outlives this loop's variables.
    job.build = [clip, path, where](const std::filesystem::path& out) {
      auto samples = Synth::Render(clip, where);
      OutputFile::Write(out / (path + ".wav"), Synth::EncodeWav(Synth::ToPcm16(samples)));
    };
    jobs.push_back(std::move(job));
  }
  return jobs;
}

}  // namespace assetgen
