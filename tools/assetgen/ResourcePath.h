#pragma once

#include <string>

namespace assetgen {

// "Dir/name" style paths the game loads resources by: segments of letters, digits, '_' and '-',
// with single blanks inside a segment ("Sound/Dryer End 2": the game plays clips by such names).
class ResourcePath {
 public:
  static bool Valid(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.back() == ' ') return false;
    char prev = '/';
    for (char c : path) {
      bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
      bool blank = c == ' ' && prev != '/' && prev != ' ';
      if (!word && !blank && !(c == '/' && prev != '/')) return false;
      if (c == '/' && prev == ' ') return false;
      prev = c;
    }
    return true;
  }
};

}  // namespace assetgen
