#pragma once
// The gallery's permission answers and what a permission is asked for.
#include <optional>
#include <string>

namespace platform::gallery {

// Denied: refused for good (a request answers at once without asking); ShouldAsk: the user has
// not decided, so a request asks.
enum class Permission { Denied = 0, Granted = 1, ShouldAsk = 2 };
enum class PermissionType { Read, Write };
enum class MediaType { Image, Video, Audio };

const char* ToString(Permission permission);
// "granted", "denied", "shouldAsk" (any case); none for anything else.
std::optional<Permission> ParsePermission(const std::string& text);

}  // namespace platform::gallery
