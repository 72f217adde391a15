/*
 * Writes the bytes under a temporary sibling name, then renames that over the target, creating
 * missing parent folders first.
 */
#include "OutputFile.h"

#include "Error.h"

#include <fmt/format.h>

#include <fstream>

namespace assetgen {

void OutputFile::Write(const std::filesystem::path& path, const std::string& bytes) {
  if (path.has_parent_path()) { std::filesystem::create_directories(path.parent_path()); }
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) { throw Error(fmt::format("cannot write {}", path.string())); }
  }
  // The inner block ends first so that the stream is closed before the rename.
  std::filesystem::rename(tmp, path);
}

}  // namespace assetgen
