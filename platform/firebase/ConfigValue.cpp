/*
 * Reads a configuration value's stored text as a boolean, integer or double afresh on each call,
 * so malformed text logs its warning every time. The two numeric readers share their steps: a
 * silent 0 for an undefined key, an optional plus sign, then a parse that must use up the whole
 * text.
 */
#include "platform/firebase/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace platform::firebase {
namespace {
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

const char* ToString(ValueSource source) {
  switch (source) {
    case ValueSource::StaticValue: return "StaticValue";
    case ValueSource::DefaultValue: return "DefaultValue";
    case ValueSource::RemoteValue: return "RemoteValue";
  }
  return "StaticValue";
}

bool ConfigValue::BooleanValue() const {
  std::string t = Lower(text);
  for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
    if (t == yes) return true;
  for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
    if (t == no) return false;
  engine::Log::Warningf("Remote config: value \"{}\" of {} is not a boolean; reading false", text, key);
  return false;
}

std::int64_t ConfigValue::LongValue() const {
  if (source == ValueSource::StaticValue && text.empty()) return 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars accepts a leading minus but no plus, so one plus is skipped: "+5" gives 5. "+-5"
  // keeps its plus and fails, instead of reading as -5.
  if (first != last && *first == '+' && first + 1 != last && first[1] != '-') ++first;
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(first, last, v);
  // Without the end check "12abc" would read as 12. Overflow sets ec, and empty default or remote
  // text also warns here.
  if (ec != std::errc() || end != last || text.empty()) {
    engine::Log::Warningf("Remote config: value \"{}\" of {} is not a 64-bit integer; reading 0", text, key);
    return 0;
  }
  return v;
}

double ConfigValue::DoubleValue() const {
  if (source == ValueSource::StaticValue && text.empty()) return 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+' && first + 1 != last && first[1] != '-') ++first;
  double v = 0;
  auto [end, ec] = std::from_chars(first, last, v);
  // from_chars also parses "inf" and "nan"; isfinite turns those into 0.
  if (ec != std::errc() || end != last || text.empty() || !std::isfinite(v)) {
    engine::Log::Warningf("Remote config: value \"{}\" of {} is not a number; reading 0", text, key);
    return 0;
  }
  return v;
}

}  // namespace platform::firebase
