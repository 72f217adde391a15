#include "platform/firebase/DefaultValue.h"

#include <fmt/format.h>

namespace platform::firebase {

// Shortest text that reads back as the same double.
DefaultValue::DefaultValue(double value) : text(fmt::format("{}", value)) {}

}  // namespace platform::firebase
