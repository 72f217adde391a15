// Build-time generator: renders the art manifest's drawings and synthesizes the sound manifest's
// clips into the build's generated folder.
#include "AssetGen.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// Outputs depend on the generator's own code too, so its binary is part of every hash.
std::uint64_t SelfHash() {
  std::ifstream in("/proc/self/exe", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return assetgen::Hash().Add(bytes).Value();
}

int Usage() {
  std::cerr << "usage: assetgen --out DIR [--art ART_MANIFEST] [--sound SOUND_MANIFEST] [--force]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  assetgen::AssetGen::Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--force") {
      options.force = true;
    } else if (arg == "--out" || arg == "--art" || arg == "--sound") {
      const char* value = next();
      if (!value) return Usage();
      (arg == "--out" ? options.outDir : arg == "--art" ? options.artManifest : options.soundManifest) = value;
    } else {
      return Usage();
    }
  }
  if (options.outDir.empty()) return Usage();
  options.toolHash = SelfHash();
  auto result = assetgen::AssetGen::Run(options, std::cout);
  return result.Ok() ? 0 : 1;
}
