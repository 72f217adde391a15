/*
 * Sends each log entry to the terminal, if enabled, and then to the registered sinks. Write copies
 * the sinks under the mutex and calls them after releasing it, so a sink can itself log or add and
 * remove sinks without deadlocking. LogCapture registers such a sink, which stores entries in a
 * list under a separate mutex for its query methods to read.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct Sinks {
  std::mutex mutex;
  // Tokens only grow, so the map's order, in which Write calls the sinks, is the order they were
  // added.
  std::map<int, Log::Sink> sinks;
  int next = 1;
  bool terminal = true;
};

Sinks& GetSinks() {
  static Sinks* s = new Sinks();  // lives to the end of the process, worker threads may log late
  return *s;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = GetSinks();
  // A string_view need not end in a null character, so the terminal output below prints from this
  // owned copy.
  LogEntry entry{level, std::string(text)};
  std::vector<Sink> copy;
  bool terminal;
  {
    std::lock_guard lock(s.mutex);
    terminal = s.terminal;
    copy.reserve(s.sinks.size());
    for (auto& [_, sink] : s.sinks) copy.push_back(sink);
  }
  if (terminal) {
    const char* prefix = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "I ";
    // Each line goes out whole at once: piped into a file or another program, stdout is otherwise
    // held in a block buffer, and a run that is killed would lose its last lines.
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
    std::fprintf(stream, "%s%s\n", prefix, entry.text.c_str());
    std::fflush(stream);
  }
  for (auto& sink : copy) sink(entry);
}

int Log::AddSink(Sink sink) {
  auto& s = GetSinks();
  std::lock_guard lock(s.mutex);
  int token = s.next++;
  s.sinks.emplace(token, std::move(sink));
  return token;
}

void Log::RemoveSink(int token) {
  auto& s = GetSinks();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(token);
}

void Log::SetTerminalEnabled(bool enabled) {
  auto& s = GetSinks();
  std::lock_guard lock(s.mutex);
  s.terminal = enabled;
}

bool Log::TerminalEnabled() {
  auto& s = GetSinks();
  std::lock_guard lock(s.mutex);
  return s.terminal;
}

struct LogCapture::State {
  mutable std::mutex mutex;
  std::vector<LogEntry> entries;
};

LogCapture::LogCapture() : state(new State()) {
  State* st = state;
  token = Log::AddSink([st](const LogEntry& e) {
    // The sink runs on whichever thread logs, possibly while another one reads the entries.
    std::lock_guard lock(st->mutex);
    st->entries.push_back(e);
  });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(token);
  delete state;
}

// Returns a copy, so the caller can go through it while logging continues.
std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(state->mutex);
  return state->entries;
}

// The whole text must match: "Load" does not count an entry "Load done", which CountContaining
// would.
int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(state->mutex);
  int n = 0;
  for (auto& e : state->entries) n += e.text == text;
  return n;
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(state->mutex);
  int n = 0;
  for (auto& e : state->entries) n += e.level == level;
  return n;
}

// Takes no lock here, because CountContaining locks the same mutex and std::mutex is not
// recursive.
bool LogCapture::Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(state->mutex);
  for (auto& e : state->entries)
    if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
  return false;
}

// Counts entries, not occurrences: "ab" in the single entry "ab ab" gives 1. An empty fragment
// matches every entry.
int LogCapture::CountContaining(std::string_view fragment) const {
  std::lock_guard lock(state->mutex);
  int n = 0;
  for (auto& e : state->entries) n += e.text.find(fragment) != std::string::npos;
  return n;
}

// Drops the entries so far; the sink stays registered and goes on collecting.
void LogCapture::Clear() {
  std::lock_guard lock(state->mutex);
  state->entries.clear();
}

// One line per entry with the terminal's prefixes, so a warning "low" becomes "W low".
std::string LogCapture::Dump() const {
  std::lock_guard lock(state->mutex);
  std::string out;
  for (auto& e : state->entries) {
    out += e.level == LogLevel::Error ? "E " : e.level == LogLevel::Warning ? "W " : "I ";
    out += e.text;
    out += '\n';
  }
  return out;
}

}  // namespace engine
