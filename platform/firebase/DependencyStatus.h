#pragma once
// Outcome of the service family's start-up check. Only Available lets the services work.
#include <optional>
#include <string>

namespace platform::firebase {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

const char* ToString(DependencyStatus status);
// Reads the names above ("Available", "UnavailableMissing", ...), case-insensitively.
std::optional<DependencyStatus> ParseDependencyStatus(const std::string& text);

}  // namespace platform::firebase
