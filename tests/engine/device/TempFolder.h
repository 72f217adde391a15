/*
 * Gives a test a directory that lives as long as the object, plus helpers that read and write
 * whole files as raw bytes.
 */
#pragma once
// A fresh folder per test under the build's test-tmp (or /tmp), removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace enginetest {

class TempFolder {
 public:
  TempFolder() {
    const char* base = std::getenv("SALON_TEST_TMP");
    std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path().string();
    std::filesystem::create_directories(root);
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern then holds the
    // real name.
    std::string pattern = (root / "device-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    // With an error code a failed removal does not throw, which in a destructor would end the
    // program.
    std::filesystem::remove_all(path, ec);
  }
  // A copy would remove the same folder when it went away.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string File(const std::string& name) const { return (path / name).string(); }

  // A file that cannot be opened reads as an empty string.
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void Write(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  std::filesystem::path path;
};

}  // namespace enginetest
