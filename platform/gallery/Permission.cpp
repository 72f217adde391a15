/*
 * Converts permissions to their names and back; parsing ignores case, so the printed "ShouldAsk"
 * and a written "shouldAsk" give the same value.
 */
#include "platform/gallery/Permission.h"

#include <algorithm>
#include <cctype>

namespace platform::gallery {

const char* ToString(Permission permission) {
  switch (permission) {
    case Permission::Denied: return "Denied";
    case Permission::Granted: return "Granted";
    case Permission::ShouldAsk: return "ShouldAsk";
  }
  // Reached only by a value outside the enum, which is named as a refusal.
  return "Denied";
}

std::optional<Permission> ParsePermission(const std::string& text) {
  std::string t = text;
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (t == "granted") return Permission::Granted;
  if (t == "denied") return Permission::Denied;
  if (t == "shouldask") return Permission::ShouldAsk;
  return std::nullopt;
}

}  // namespace platform::gallery
