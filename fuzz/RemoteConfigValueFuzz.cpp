// libFuzzer target: any text as a remote-configuration value, read through each of the client's
// views. Reading never crashes; a text the view cannot read gives false or 0 with exactly one
// warning that names the key; a text it reads gives what an independent reading of the same text
// gives, without a word.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "platform/firebase/ConfigValue.h"

using platform::firebase::ConfigValue;
using platform::firebase::ValueSource;

namespace {

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The reading of the real client: optional sign, decimal digits, nothing else.
bool ReadsAsLong(const std::string& t, int64_t& out) {
  if (t.empty() || t.find_first_of(" \t\n\v\f\r") != std::string::npos) return false;
  size_t i = t[0] == '+' || t[0] == '-' ? 1 : 0;
  if (i == t.size()) return false;
  for (size_t k = i; k < t.size(); ++k)
    if (t[k] < '0' || t[k] > '9') return false;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(t.c_str(), &end, 10);
  if (errno == ERANGE || end != t.c_str() + t.size()) return false;
  out = v;
  return true;
}

void Expect(bool ok, const char* what, const std::string& text) {
  if (!ok) FuzzCheck::Fail(what, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto& logs = FuzzCheck::Logs();
  const ConfigValue value("FuzzKey", text, ValueSource::RemoteValue);
  if (value.StringValue() != text) FuzzCheck::Fail("the text view changed the text", text);

  logs.Clear();
  const bool b = value.BooleanValue();
  const std::string t = Lower(text);
  const bool yes = t == "1" || t == "true" || t == "t" || t == "yes" || t == "y" || t == "on";
  const bool no = t == "0" || t == "false" || t == "f" || t == "no" || t == "n" || t == "off" || t.empty();
  Expect(b == yes, "a boolean read wrongly", text);
  Expect(logs.Entries().size() == (yes || no ? 0u : 1u), "a boolean's warnings are not one for each unread text", text);
  Expect(yes || no || logs.CountContaining("FuzzKey") == 1, "a boolean's warning does not name the key", text);

  logs.Clear();
  const int64_t n = value.LongValue();
  int64_t expected = 0;
  const bool longReads = ReadsAsLong(text, expected);
  Expect(n == (longReads ? expected : 0), "an integer read wrongly", text);
  Expect(logs.Entries().size() == (longReads ? 0u : 1u), "an integer's warnings are not one for each unread text",
         text);

  logs.Clear();
  const double d = value.DoubleValue();
  Expect(std::isfinite(d), "a number view gave a value that is not finite", text);
  Expect(logs.Entries().size() <= 1, "more than one warning for one number", text);
  Expect(logs.Entries().empty() || d == 0.0, "a number that did not read is not 0", text);
  if (longReads) Expect(logs.Entries().empty(), "an integer text did not read as a number", text);
  return 0;
}
