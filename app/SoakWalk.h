#pragma once
// The soak's monkey: a long seeded run of taps, drags and back presses that walks the whole game.
// Plain random input seldom finds the few buttons that lead on, so before each gesture it looks
// at what the screen offers: points of a jittered grid are cast into the UI, and every control
// found under one (something that takes a press, or a drag) is a candidate. Most gestures tap a
// control picked with equal odds (a small button counts as much as the strip), or pull one
// upward and wander with it (the strip's items, the tools over the hair); the rest are taps and
// drags anywhere and the back button. Between gestures it waits a few frames, now and then long
// enough for a transition or an ad to end.
//
// It counts the gestures each screen received (the scene with the window or panel in front of
// it), and in the salon by character, strip page and tool, and which of the strip's thumbnails
// were pulled; it samples the process's memory as it goes. Report() logs it all.
#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class SoakWalk {
 public:
  struct MemorySample {
    int64_t gestures;
    double seconds;  // wall time since the walk began
    double rssMb;
    double heapMb;
  };
  // A fitted line through the heap as it stands on the home screen (once a visit, when the screen
  // has settled: the same screen each time, so what a visit leaves behind shows), over the later
  // half of the run after its first minute, in MB per 100,000 gestures.
  struct MemoryTrend {
    double slopePer100k = 0;
    int samples = 0;
    bool afterFirstMinute = false;  // false: the run was too short, the second half is used
    int64_t span = 0;               // gestures from the first sample used to the last
    // What the fitted line gains over the span, in MB.
    double Growth() const { return slopePer100k * double(span) / 100000.0; }
  };

  SoakWalk(int64_t gestures, uint32_t seed, int width, int height);

  // Queues this frame's pointer and key input; call once a frame, before the engine's tick.
  void Step();
  // All gestures made, and the last released.
  bool Done() const { return made >= total && plan.empty(); }
  int64_t Made() const { return made; }

  // Logs the counts and the memory figures.
  void Report() const;
  MemoryTrend Trend() const { return FitTrend(homeSamples); }
  const std::map<std::string, int64_t>& ByScreen() const { return byScreen; }

  // The least-squares slope of the heap over the gestures, from the later half of the samples taken
  // after the first minute (or, with fewer than 20 of those, the later half of all samples).
  static MemoryTrend FitTrend(const std::vector<MemorySample>& samples);
  // Resident and heap (in use) memory of this process now, in MB.
  static double ResidentMb();
  static double HeapMb();

  struct Control {
    engine::Vector2 at;
    bool press = false;     // takes a press or click
    bool drag = false;      // takes a drag
    std::string thumbnail;  // "page/name" of a strip thumbnail, empty otherwise
    std::string premium;    // "key_id" of an item behind a lock, empty otherwise
    bool locked = false;    // not unlocked yet
    bool strip = false;     // on the salon's strip (its drag scrolls or pulls)
    bool closes = false;    // a button that closes or leaves what is in front (by its name)
  };
  // The controls under a jittered grid of points, one entry per control (its first point).
  std::vector<Control> FindControls();

 private:
  struct Planned {
    int64_t frame;
    enum class Kind { Down, Move, Up, Back } kind;
    engine::Vector2 at;
  };
  void StartGesture();
  // The salon's own weights: the strip's pages, its thumbnails and tools, the hair. False when
  // the gesture is left to the common choice.
  bool SalonGesture(const std::vector<Control>& controls, const std::string& screen);
  void ControlGesture(const Control& c);
  void PlanTap(engine::Vector2 at);
  void PlanDrag(engine::Vector2 from, bool pullUp);
  // Along the strip: toward the next page (pages > 0) or the previous one.
  void PlanSwipe(engine::Vector2 from, int pages);
  engine::Vector2 RandomPoint();
  engine::Vector2 MiddlePoint();
  void CountScreen(const std::string& screen);
  MemorySample SampleMemory();
  // Samples the heap once a visit, when the home screen has stood for three seconds.
  void WatchHomeScreen();
  std::string ScreenLabel() const;

  int64_t total;
  int width, height;
  std::mt19937 rng;
  int64_t frame = 0;
  int64_t made = 0;
  int64_t taps = 0, drags = 0, backs = 0, controlGestures = 0;
  int64_t nextGestureFrame = 1;
  int targetPage = 0;  // the strip page the walk swipes toward
  std::vector<Planned> plan;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::map<std::string, int64_t> byScreen;
  std::map<std::string, int64_t> bySalonCharacter, bySalonPage, bySalonTool;
  std::set<std::string> thumbnailsSeen, thumbnailsPulled, premiumSeen, premiumTapped, lockedSeen, lockedTapped;
  std::vector<MemorySample> samples;      // every kSampleEvery gestures, for the peaks
  std::vector<MemorySample> homeSamples;  // once a visit of the home screen, for the trend
  std::string sceneNow;
  int64_t sceneSince = 0;
  double peakRss = 0, peakHeap = 0;
};
