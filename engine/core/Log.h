#pragma once
// Log lines of the game and the engine, with sinks for the terminal and for tests.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  template <class... A>
  static void Infof(fmt::format_string<A...> f, A&&... a) {
    Info(fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Warningf(fmt::format_string<A...> f, A&&... a) {
    Warning(fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Errorf(fmt::format_string<A...> f, A&&... a) {
    Error(fmt::format(f, std::forward<A>(a)...));
  }

  // Sinks may be added and removed from any thread.
  static int AddSink(Sink sink);
  static void RemoveSink(int token);
  // The terminal sink is on by default; tests switch it off to keep output readable.
  static void SetTerminalEnabled(bool enabled);
  static bool TerminalEnabled();
};

// Collects every line written while it lives (tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  // Lines exactly equal to text.
  int Count(std::string_view text) const;
  int Count(LogLevel level) const;
  // Lines that contain the fragment.
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  int CountContaining(std::string_view fragment) const;
  void Clear();
  std::string Dump() const;

 private:
  struct State;
  State* state;
  int token;
};

}  // namespace engine
