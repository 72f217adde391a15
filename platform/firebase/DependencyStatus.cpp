/*
 * Converts dependency statuses to names and back, ignoring case when parsing; the parser compares
 * with what ToString returns, so the spellings are kept in one place.
 */
#include "platform/firebase/DependencyStatus.h"

#include <algorithm>
#include <cctype>

namespace platform::firebase {

namespace {
// The parser tries only these entries: a new status needs a line here as well as a case in
// ToString, or its name parses to nullopt.
constexpr DependencyStatus kAll[] = {
    DependencyStatus::Available,
    DependencyStatus::UnavailableDisabled,
    DependencyStatus::UnavailableInvalid,
    DependencyStatus::UnavailableMissing,
    DependencyStatus::UnavailablePermission,
    DependencyStatus::UnavailableUpdateRequired,
    DependencyStatus::UnavailableUpdating,
    DependencyStatus::UnavailableOther,
};

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the cases above, such as one cast from an integer.
  return "UnavailableOther";
}

std::optional<DependencyStatus> ParseDependencyStatus(const std::string& text) {
  std::string want = Lower(text);
  // "unavailabledisabled" matches the second entry; empty text or surrounding spaces match none,
  // as nothing is trimmed.
  for (auto s : kAll)
    if (Lower(ToString(s)) == want) return s;
  return std::nullopt;
}

}  // namespace platform::firebase
