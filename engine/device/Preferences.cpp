#include "engine/device/Preferences.h"

#include "engine/device/Base64.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

using Doc = nlohmann::json;
using StoredValue = std::variant<int, float, std::string>;

constexpr int kFileVersion = 1;

struct Store {
  std::mutex mutex;
  std::string path;
  bool open = false;
  bool dirty = false;
  std::map<std::string, StoredValue, std::less<>> values;
};

Store& GetStore() {
  static Store s;
  return s;
}

// A test (or a restart) begins with nothing open; nothing is saved, as if the process had died.
static engine::StaticReset reset{[] {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  s.path.clear();
  s.open = false;
  s.dirty = false;
  s.values.clear();
}};

// --- text that is not UTF-8 goes to the file as Base64, so any bytes survive a round trip ---

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int len;
    uint32_t cp;
    if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > n) return false;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are what the JSON writer rejects.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return false;
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

// --- file format: {"version":1,"values":{"key":{"t":"i","v":3},...}} ---

Doc EncodeValue(const StoredValue& value) {
  if (auto* i = std::get_if<int>(&value)) return Doc{{"t", "i"}, {"v", *i}};
  if (auto* f = std::get_if<float>(&value)) {
    // JSON has no NaN or infinity; they go as words.
    if (std::isnan(*f)) return Doc{{"t", "f"}, {"v", "nan"}};
    if (std::isinf(*f)) return Doc{{"t", "f"}, {"v", *f > 0 ? "inf" : "-inf"}};
    return Doc{{"t", "f"}, {"v", static_cast<double>(*f)}};
  }
  const auto& s = std::get<std::string>(value);
  if (IsValidUtf8(s)) return Doc{{"t", "s"}, {"v", s}};
  return Doc{{"t", "b"}, {"v", engine::Base64::Encode(s)}};
}

std::optional<StoredValue> DecodeValue(const Doc& entry) {
  if (!entry.is_object()) return std::nullopt;
  auto t = entry.find("t");
  auto v = entry.find("v");
  if (t == entry.end() || v == entry.end() || !t->is_string()) return std::nullopt;
  const auto& type = t->get_ref<const std::string&>();
  if (type == "i") {
    if (v->is_number_integer()) {
      auto x = v->get<int64_t>();
      if (v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(std::numeric_limits<int>::max()))
        return std::nullopt;
      if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) return std::nullopt;
      return StoredValue{static_cast<int>(x)};
    }
    return std::nullopt;
  }
  if (type == "f") {
    if (v->is_number()) {
      double d = v->get<double>();
      if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return std::nullopt;
      return StoredValue{static_cast<float>(d)};
    }
    if (v->is_string()) {
      const auto& w = v->get_ref<const std::string&>();
      if (w == "nan") return StoredValue{std::numeric_limits<float>::quiet_NaN()};
      if (w == "inf") return StoredValue{std::numeric_limits<float>::infinity()};
      if (w == "-inf") return StoredValue{-std::numeric_limits<float>::infinity()};
    }
    return std::nullopt;
  }
  if (type == "s") {
    if (v->is_string()) return StoredValue{v->get<std::string>()};
    return std::nullopt;
  }
  if (type == "b") {
    if (!v->is_string()) return std::nullopt;
    auto bytes = engine::Base64::Decode(v->get_ref<const std::string&>());
    if (!bytes) return std::nullopt;
    return StoredValue{std::move(*bytes)};
  }
  return std::nullopt;
}

std::string Encode(const Store& s) {
  Doc values = Doc::object();
  for (auto& [key, value] : s.values) values[key] = EncodeValue(value);
  Doc doc{{"version", kFileVersion}, {"values", std::move(values)}};
  // Keys are bytes the game chose; one that is not UTF-8 is written with replacement characters
  // rather than failing the whole save. nlohmann's object is a sorted map: saves are deterministic.
  return doc.dump(-1, ' ', false, Doc::error_handler_t::replace) + "\n";
}

// Fills values from the file text; an error text when the file is not ours to read. Entries that
// do not read are left out and named in `dropped`: one bad value costs only its own key.
std::optional<std::string> Decode(const std::string& text, std::map<std::string, StoredValue, std::less<>>& out,
                                  std::vector<std::string>& dropped) {
  Doc doc = Doc::parse(text, nullptr, false);
  if (doc.is_discarded()) return "not valid JSON";
  if (!doc.is_object()) return "not a JSON object";
  auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer() || version->get<int64_t>() != kFileVersion)
    return "unknown version";
  auto values = doc.find("values");
  if (values == doc.end() || !values->is_object()) return "no values";
  for (auto& [key, entry] : values->items()) {
    if (auto value = DecodeValue(entry))
      out.emplace(key, std::move(*value));
    else
      dropped.push_back(key);
  }
  return std::nullopt;
}

enum class ReadResult { Missing, Read, Failed };

ReadResult ReadFile(const std::string& path, std::string& out, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadResult::Missing;
    error = std::strerror(errno);
    return ReadResult::Failed;
  }
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      ::close(fd);
      return ReadResult::Failed;
    }
    if (n == 0) break;
    out.append(buf, size_t(n));
  }
  ::close(fd);
  return ReadResult::Read;
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The first free <path>.corrupt-<n>, or empty when there are too many.
std::string FreeAsidePath(const std::string& path) {
  for (int n = 1; n < 10000; ++n) {
    std::string aside = path + ".corrupt-" + std::to_string(n);
    if (!Exists(aside)) return aside;
  }
  return {};
}

// Keeps the bytes of an unreadable file beside it, under the first free <path>.corrupt-<n>.
void SetAside(const std::string& path, const std::string& why) {
  const std::string aside = FreeAsidePath(path);
  if (aside.empty()) {
    Log::Warningf("Preferences: {} is unreadable ({}); too many set-aside files, starting empty", path, why);
  } else if (::rename(path.c_str(), aside.c_str()) == 0) {
    Log::Warningf("Preferences: {} is unreadable ({}); set aside as {}, starting empty", path, why, aside);
  } else {
    Log::Warningf("Preferences: {} is unreadable ({}) and could not be set aside ({}); starting empty", path, why,
                  std::strerror(errno));
  }
}

std::string FolderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

// Temporary file in the same folder, flushed to disk, renamed over the old one, folder flushed:
// at any instant the path holds either the complete old file or the complete new one.
bool WriteAtomically(const std::string& path, const std::string& data) {
  std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Warningf("Preferences: cannot write {} ({})", tmp, std::strerror(errno));
    return false;
  }
  if (!WriteAll(fd, data) || ::fsync(fd) != 0) {
    Log::Warningf("Preferences: cannot write {} ({})", tmp, std::strerror(errno));
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    Log::Warningf("Preferences: cannot write {} ({})", tmp, std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    Log::Warningf("Preferences: cannot replace {} ({})", path, std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);  // the rename is durable once the folder is; failure here loses no data
    ::close(dir);
  }
  return true;
}

// A file that read with entries left out is copied aside whole (the store keeps its readable
// entries and rewrites the file at once, so the copy is the only place the dropped bytes remain).
void CopyAside(const std::string& path, const std::string& bytes, size_t dropped) {
  const std::string aside = FreeAsidePath(path);
  if (aside.empty()) {
    Log::Warningf("Preferences: {} lost {} entries; too many set-aside files to keep a copy", path, dropped);
    return;
  }
  int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  if (ok)
    Log::Warningf("Preferences: {} lost {} entries; its bytes are set aside as {}", path, dropped, aside);
  else
    Log::Warningf("Preferences: {} lost {} entries and no copy could be set aside ({})", path, dropped,
                  std::strerror(errno));
}

bool SaveLocked(Store& s) {
  if (!s.open) return false;
  if (!WriteAtomically(s.path, Encode(s))) return false;
  s.dirty = false;
  return true;
}

template <class V>
void SetLocked(Store& s, std::string_view key, V value) {
  auto it = s.values.find(key);
  if (it == s.values.end()) {
    s.values.emplace(std::string(key), StoredValue{std::move(value)});
    s.dirty = true;
    return;
  }
  if (auto* old = std::get_if<V>(&it->second); old && *old == value) return;
  it->second = StoredValue{std::move(value)};
  s.dirty = true;
}

template <class V>
const V* Find(const Store& s, std::string_view key) {
  auto it = s.values.find(key);
  if (it == s.values.end()) return nullptr;
  return std::get_if<V>(&it->second);
}

}  // namespace

void Preferences::Open(const std::string& path) {
  Close();
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  s.path = path;
  s.open = true;
  s.dirty = false;
  s.values.clear();

  std::string text, error;
  switch (ReadFile(path, text, error)) {
    case ReadResult::Missing: return;
    case ReadResult::Failed: SetAside(path, error); return;
    case ReadResult::Read: break;
  }
  std::map<std::string, StoredValue, std::less<>> values;
  std::vector<std::string> dropped;
  if (auto why = Decode(text, values, dropped)) {
    SetAside(path, *why);
    return;
  }
  s.values = std::move(values);
  if (dropped.empty()) return;
  for (const auto& key : dropped)
    Log::Warningf("Preferences: {}: the entry \"{}\" does not read; it is dropped, every other entry is kept", path,
                  key);
  CopyAside(path, text, dropped.size());
  // The file on disk is made to match the store now, so the next start reads it cleanly.
  SaveLocked(s);
}

void Preferences::Close() {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  if (!s.open) return;
  if (s.dirty) SaveLocked(s);
  s.open = false;
  s.dirty = false;
  s.path.clear();
  s.values.clear();
}

bool Preferences::IsOpen() {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  return s.open;
}

std::string Preferences::Path() {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  return s.path;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  auto* v = Find<int>(s, key);
  return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  auto* v = Find<float>(s, key);
  return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  auto* v = Find<std::string>(s, key);
  return v ? *v : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  SetLocked(s, key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  SetLocked(s, key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  SetLocked(s, key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  return s.values.find(key) != s.values.end();
}

void Preferences::DeleteKey(std::string_view key) {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.dirty = true;
}

void Preferences::DeleteAll() {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  if (s.values.empty()) return;
  s.values.clear();
  s.dirty = true;
}

bool Preferences::Save() {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  return SaveLocked(s);
}

bool Preferences::SaveIfDirty() {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  if (!s.dirty) return true;
  return SaveLocked(s);
}

bool Preferences::IsDirty() {
  auto& s = GetStore();
  std::lock_guard lock(s.mutex);
  return s.dirty;
}

}  // namespace engine
