#pragma once
// What the fuzz targets share: stopping with a reason when an invariant breaks (libFuzzer keeps
// the input that did it), a log capture that lives for the whole run, and a strict UTF-8 check
// written apart from the game's own, so the two can disagree.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

class FuzzCheck {
 public:
  [[noreturn]] static void Fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "invariant broken: %s (input of %zu bytes)\n", what, input.size());
    std::abort();
  }

  // Cleared by each input; the terminal stays quiet so libFuzzer's own lines are readable.
  static engine::LogCapture& Logs() {
    static engine::LogCapture* logs = [] {
      engine::Log::SetTerminalEnabled(false);
      return new engine::LogCapture;  // lives for the whole run
    }();
    return *logs;
  }

  // No overlong forms, surrogates or values past U+10FFFF.
  static bool IsStrictUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
      const auto c = static_cast<unsigned char>(s[i]);
      const size_t len = c < 0x80                 ? 1
                         : c >= 0xC2 && c <= 0xDF ? 2
                         : c >= 0xE0 && c <= 0xEF ? 3
                         : c >= 0xF0 && c <= 0xF4 ? 4
                                                  : 0;
      if (len == 0 || i + len > s.size()) return false;
      uint32_t cp = len == 1 ? c : c & (0x7F >> len);
      for (size_t k = 1; k < len; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return false;
        cp = cp << 6 | (cc & 0x3F);
      }
      if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
      i += len;
    }
    return true;
  }
};
