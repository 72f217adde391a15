#include "CommonBase/PlayerPrefsX.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/device/Base64.h"
#include "engine/device/Preferences.h"

namespace {
constexpr size_t kMaxUnits = 255;

// One code point at text[pos]: its byte length and its UTF-16 units (a malformed byte is 1 and 1).
std::pair<size_t, size_t> Step(std::string_view text, size_t pos) {
  auto b = static_cast<unsigned char>(text[pos]);
  size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || pos + len > text.size()) return {1, 1};
  for (size_t i = 1; i < len; ++i)
    if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return {1, 1};
  return {len, len == 4 ? 2 : 1};
}

// Strict UTF-8: no overlong forms, surrogates or values past U+10FFFF.
bool IsValidUtf8(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80) {
      ++pos;
      continue;
    }
    size_t len = (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || pos + len > text.size()) return false;
    uint32_t cp = b & (0x7F >> len);
    for (size_t i = 1; i < len; ++i) {
      auto c = static_cast<unsigned char>(text[pos + i]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    pos += len;
  }
  return true;
}

void Corrupt(const std::string& key) { engine::Log::Error("Corrupt preference file for " + key); }
}  // namespace

size_t PlayerPrefsX::Utf16Length(const std::string& text) {
  size_t units = 0;
  for (size_t pos = 0; pos < text.size();) {
    auto [bytes, u] = Step(text, pos);
    pos += bytes;
    units += u;
  }
  return units;
}

bool PlayerPrefsX::SetStringArray(const std::string& key, const std::vector<std::optional<std::string>>& value) {
  std::string header(1, static_cast<char>(ArrayType::String));
  std::string body;
  for (const auto& entry : value) {
    if (!entry) {
      engine::Log::Error("Can't save null entries in the string array when setting " + key);
      return false;
    }
    // Only UTF-8 is ever read back (anything else reads as a damaged value), so a text that is
    // not would make the whole list unreadable: refuse it and keep the list that is stored.
    if (!IsValidUtf8(*entry)) {
      engine::Log::Error("Strings must be UTF-8 text when setting " + key);
      return false;
    }
    size_t units = Utf16Length(*entry);
    if (units > kMaxUnits) {
      engine::Log::Error("Strings cannot be longer than 255 characters when setting " + key);
      return false;
    }
    header += static_cast<char>(units);
    body += *entry;
  }
  engine::Preferences::SetString(key, engine::Base64::Encode(header) + "|" + body);
  return true;
}

bool PlayerPrefsX::SetStringArray(const std::string& key, const std::vector<std::string>& value) {
  return SetStringArray(key, std::vector<std::optional<std::string>>(value.begin(), value.end()));
}

std::vector<std::string> PlayerPrefsX::GetStringArray(const std::string& key) {
  return ReadStringArray(key).value_or(std::vector<std::string>{});
}

std::optional<std::vector<std::string>> PlayerPrefsX::ReadStringArray(const std::string& key) {
  if (!engine::Preferences::HasKey(key)) return std::vector<std::string>{};
  std::string stored = engine::Preferences::GetString(key);
  size_t bar = stored.find('|');
  // Only UTF-8 text is ever written, so other bytes anywhere mean the value was damaged.
  if (bar == std::string::npos || bar < 4 || !IsValidUtf8(stored)) {
    Corrupt(key);
    return std::nullopt;
  }
  auto header = engine::Base64::Decode(std::string_view(stored).substr(0, bar));
  if (!header || header->empty()) {
    Corrupt(key);
    return std::nullopt;
  }
  if (static_cast<uint8_t>((*header)[0]) != static_cast<uint8_t>(ArrayType::String)) {
    engine::Log::Error(key + " is not a string array");
    return std::nullopt;
  }
  std::vector<std::string> out;
  std::string_view text(stored);
  size_t pos = bar + 1;
  for (size_t i = 1; i < header->size(); ++i) {
    size_t want = static_cast<uint8_t>((*header)[i]);
    size_t start = pos;
    size_t units = 0;
    while (units < want) {
      if (pos >= text.size()) {
        Corrupt(key);
        return std::nullopt;
      }
      auto [bytes, u] = Step(text, pos);
      pos += bytes;
      units += u;
    }
    // A length that ends inside a surrogate pair cannot be a text we wrote.
    if (units != want) {
      Corrupt(key);
      return std::nullopt;
    }
    out.emplace_back(text.substr(start, pos - start));
  }
  return out;
}
