#pragma once
// One remote-configuration value with the views the client offers. The text is read as the real
// client reads it: booleans from "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no",
// "n", "off", "" (any case); integers and doubles from their decimal text. Text that does not read
// as the asked type logs a warning and gives false or 0. A key nobody defines is a static value:
// "", false, 0.
#include <cstdint>
#include <string>

namespace platform::firebase {

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };
const char* ToString(ValueSource source);

class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(std::string key, std::string text, ValueSource source)
      : key(std::move(key)), text(std::move(text)), source(source) {}

  bool BooleanValue() const;
  std::int64_t LongValue() const;
  double DoubleValue() const;
  const std::string& StringValue() const { return text; }
  ValueSource Source() const { return source; }

 private:
  std::string key;
  std::string text;
  ValueSource source = ValueSource::StaticValue;
};

}  // namespace platform::firebase
