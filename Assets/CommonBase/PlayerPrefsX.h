#pragma once
// Lists of texts kept in one text value of the preferences store:
//   Base64(3, len1 .. lenN) "|" s1 s2 .. sN
// Lengths count UTF-16 units, one byte each, so a text holds at most 255 of them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PlayerPrefsX {
 public:
  enum class ArrayType : uint8_t {
    Float = 0,
    Int32 = 1,
    Bool = 2,
    String = 3,
    Vector2 = 4,
    Vector3 = 5,
    Quaternion = 6,
    Color = 7
  };

  // False (with an error line, nothing stored) when an entry is absent, is not UTF-8, or is 256
  // units or longer.
  static bool SetStringArray(const std::string& key, const std::vector<std::optional<std::string>>& value);
  static bool SetStringArray(const std::string& key, const std::vector<std::string>& value);
  // The stored list; empty when the key is missing (silently) or the value is unusable (logged).
  static std::vector<std::string> GetStringArray(const std::string& key);
  // The same, but none when a value is stored and unusable (logged), so that a caller that adds
  // to the list does not write over what it could not read.
  static std::optional<std::vector<std::string>> ReadStringArray(const std::string& key);

  // UTF-16 length of a UTF-8 text; a malformed byte counts as one unit.
  static size_t Utf16Length(const std::string& text);
};
