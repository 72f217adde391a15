#pragma once
// The game's key-value store: int, float and text values by key, kept in one JSON file in the
// writable data folder. Every save replaces the file atomically, so a crash leaves either the old
// or the new state on disk.
#include <string>
#include <string_view>

namespace engine {

class Preferences {
 public:
  // Loads the store from the file at path (a missing file is an empty store). A file that cannot
  // be read or parsed is renamed aside to <path>.corrupt-<n>, a warning is logged, and the store
  // starts empty. A sound file with entries that do not read keeps every other entry: each entry
  // dropped is named in a warning, the file's bytes are copied aside to <path>.corrupt-<n>, and
  // the file is rewritten with what was kept. An open store is closed (and saved) first.
  static void Open(const std::string& path);
  // Saves if anything changed, then forgets everything; the next Open reads the file afresh.
  static void Close();
  static bool IsOpen();
  static std::string Path();

  // Reading a missing key, or a key stored with another type, returns the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the file now. False (with a warning) when the write failed; the values stay in memory
  // and the store stays dirty. A store that was never opened has nowhere to go: false, no log.
  static bool Save();
  // The engine calls this on pause and at quit.
  static bool SaveIfDirty();
  static bool IsDirty();
};

}  // namespace engine
