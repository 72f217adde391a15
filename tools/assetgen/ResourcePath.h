#pragma once

#include <string>

namespace assetgen {

// "Dir/name" style paths the game loads resources by: segments of letters, digits, '_' and '-'.
class ResourcePath {
public:
    static bool Valid(const std::string& path) {
        if (path.empty() || path.front() == '/' || path.back() == '/') return false;
        char prev = '/';
        for (char c : path) {
            bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
            if (!word && !(c == '/' && prev != '/')) return false;
            prev = c;
        }
        return true;
    }
};

}  // namespace assetgen
