/*
 * Computes the local date and time as a start reading, plus the real time passed since that start,
 * plus the sum of the jumps, all in nanoseconds. StartAt records the start; NowTime and Jump call
 * it with the system's local time when nothing has set one yet. The system's calendar is read only
 * at that point, so a later change of the system date or of daylight saving does not move the
 * reading.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
using namespace std::chrono;

// startLocalNs and startRealNs are taken at the same moment and only make sense as a pair. They
// mean nothing until started is true.
struct State {
  bool started = false;
  int64_t startLocalNs = 0;  // local date-time as nanoseconds since 1970-01-01 00:00 (no zone)
  int64_t startRealNs = 0;
  int64_t jumpNs = 0;
};
State& S() { return engine::ResettableState<State>(); }

// Only the difference between two readings is used, so the origin does not matter, but both
// readings must come from the same source.
int64_t RealNs() {
  if (EngineCore* core = EngineCore::Current()) return core->Clock().RealNs();
  return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

// ymd.ok() knows month lengths and leap years: 2024-02-29 passes and 2023-02-29 does not.
bool Valid(const LocalDateTime& t) {
  year_month_day ymd{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
  return ymd.ok() && t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 60;
}

// Needs a date that Valid accepts. The fields are counted as if every day had 24 hours: 1970-01-02
// 00:00:01 is 86401 seconds, times 1e9.
int64_t ToNs(const LocalDateTime& t) {
  sys_days d{year{t.year} / month{static_cast<unsigned>(t.month)} / day{static_cast<unsigned>(t.day)}};
  seconds s = d.time_since_epoch() + hours{t.hour} + minutes{t.minute} + seconds{t.second};
  return duration_cast<nanoseconds>(s).count();
}

LocalDateTime FromNs(int64_t ns) {
  // floor rounds to the earlier second also before 1970: -1 ns gives 1969-12-31 23:59:59, where a
  // plain duration_cast would give 1970-01-01 00:00:00.
  sys_seconds s = floor<seconds>(sys_time<nanoseconds>{nanoseconds{ns}});
  sys_days d = floor<days>(s);
  year_month_day ymd{d};
  hh_mm_ss<seconds> hms{s - d};
  return LocalDateTime{static_cast<int>(ymd.year()),
                       static_cast<int>(static_cast<unsigned>(ymd.month())),
                       static_cast<int>(static_cast<unsigned>(ymd.day())),
                       static_cast<int>(hms.hours().count()),
                       static_cast<int>(hms.minutes().count()),
                       static_cast<int>(hms.seconds().count())};
}

LocalDateTime SystemLocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm counts years from 1900 and months from 0. A leap second (60) is read as 59 to stay in the
  // range Valid accepts.
  return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                       tm.tm_hour,        tm.tm_min,     tm.tm_sec > 59 ? 59 : tm.tm_sec};
}

void StartAt(const LocalDateTime& local) {
  S().started = true;
  S().startLocalNs = ToNs(local);
  S().startRealNs = RealNs();
  // Earlier jumps are dropped, so the clock reads exactly `local` at this moment.
  S().jumpNs = 0;
}
}  // namespace

LocalDateTime WallClock::Now() { return FromNs(NowTime().time_since_epoch().count()); }

local_time<nanoseconds> WallClock::NowTime() {
  if (!S().started) StartAt(SystemLocalNow());
  return local_time<nanoseconds>{nanoseconds{S().startLocalNs + (RealNs() - S().startRealNs) + S().jumpNs}};
}

bool WallClock::SetStart(const LocalDateTime& local) {
  if (!Valid(local)) {
    Log::Warningf("WallClock: {:04}-{:02}-{:02} {:02}:{:02}:{:02} is not a date and time; the clock keeps running",
                  local.year, local.month, local.day, local.hour, local.minute, local.second);
    return false;
  }
  StartAt(local);
  return true;
}

void WallClock::Jump(double seconds) {
  // The start must exist before the jump is added; otherwise the first read would call StartAt and
  // set the jump back to 0.
  if (!S().started) StartAt(SystemLocalNow());
  S().jumpNs += static_cast<int64_t>(seconds * 1e9);
}

// The default State is not started, so the next read or jump takes the system's local time afresh.
void WallClock::UseSystemClock() { S() = State{}; }

std::string WallClock::FormatDate(const LocalDateTime& t) {
  return fmt::format("{:04}-{:02}-{:02}", t.year, t.month, t.day);
}

std::optional<LocalDateTime> WallClock::ParseDate(std::string_view text) {
  // The length is checked first, so the fixed positions used here and in `digits` are all inside
  // the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto digits = [&](size_t from, size_t count) -> std::optional<int> {
    int v = 0;
    for (size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      v = v * 10 + (text[i] - '0');
    }
    return v;
  };
  auto y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
  if (!y || !m || !d) return std::nullopt;
  LocalDateTime t{*y, *m, *d, 0, 0, 0};
  if (!Valid(t)) return std::nullopt;
  return t;
}

// The time of day is left out: from 23:59 on one day to 00:01 on the next is 1, though two minutes
// passed.
int64_t WallClock::DaysBetween(const LocalDateTime& from, const LocalDateTime& to) {
  auto date = [](const LocalDateTime& t) {
    return sys_days{year{t.year} / month{static_cast<unsigned>(t.month)} / day{static_cast<unsigned>(t.day)}};
  };
  return (date(to) - date(from)).count();
}

}  // namespace engine
