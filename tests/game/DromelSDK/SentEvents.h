/*
 * Turns the recorded analytics events into text that tests can compare, search or print. Each call
 * reads the whole record afresh, so earlier events still count until the record is cleared.
 */
#pragma once
// What the analytics client received, as one line per event: "name key=value, key=value".
#include <string>
#include <vector>

#include "platform/firebase/AnalyticsScript.h"

inline std::string EventLine(const platform::firebase::AnalyticsEventRecord& e) {
  std::string line = e.Name;
  for (size_t i = 0; i < e.Parameters.size(); ++i)
    line += (i == 0 ? " " : ", ") + e.Parameters[i].Name + "=" + e.Parameters[i].Value;
  return line;
}

// An empty name keeps every event.
inline std::vector<std::string> SentEventLines(const std::string& name = "") {
  std::vector<std::string> lines;
  for (const auto& e : platform::firebase::AnalyticsScript::Events())
    if (name.empty() || e.Name == name) lines.push_back(EventLine(e));
  return lines;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
inline int SentLinesContaining(const std::string& fragment, const std::string& name = "") {
  int n = 0;
  for (const auto& line : SentEventLines(name)) n += line.find(fragment) != std::string::npos;
  return n;
}

inline std::string SentDump() {
  std::string out;
  for (const auto& line : SentEventLines()) out += line + "\n";
  return out;
}
