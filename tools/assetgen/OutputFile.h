#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

// Writes a whole file through a temporary name, so readers never see half of it.
class OutputFile {
 public:
  static void Write(const std::filesystem::path& path, const std::string& bytes);
};

}  // namespace assetgen
