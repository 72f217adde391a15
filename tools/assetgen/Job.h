#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// One unit of output: a sprite, an atlas or a clip. `hash` covers everything its files are
// made from, so an unchanged job is skipped.
struct Job {
  std::string name;                            // the resource path, for log lines
  std::vector<std::filesystem::path> outputs;  // relative to the generated folder
  std::uint64_t hash = 0;
  std::function<void(const std::filesystem::path& outDir)> build;
};

// FNV-1a: small, stable across runs and machines.
class Hash {
 public:
  Hash& Add(const void* data, std::size_t size) {
    auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) { value = (value ^ p[i]) * 1099511628211ull; }
    return *this;
  }
  Hash& Add(const std::string& s) {
    Add(s.data(), s.size());
    return Add("\0", 1);
  }
  Hash& Add(std::uint64_t v) { return Add(&v, sizeof v); }
  std::uint64_t Value() const { return value; }

 private:
  std::uint64_t value = 1469598103934665603ull;
};

}  // namespace assetgen
