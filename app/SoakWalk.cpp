/*
 * Drives the game with seeded random gestures for a long run and reports which screens and items
 * were reached and whether the heap kept growing. Step, called once a frame, lets StartGesture
 * fill the plan when it is empty, then queues the planned pointer and key events that are due.
 * StartGesture picks between the back key, controls found by raycasts, and random taps and drags,
 * with a mix of its own for the salon. Counts and memory samples gather along the way; Report
 * prints them and fits a line through the samples taken on the home screen.
 */
#include "SoakWalk.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>

#include "DromelSDK/NetworkPopupManager.h"
#include "Scripts/Gameplay/ContentTouchManager.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Gameplay/PremiumItem.h"
#include "Scripts/Gameplay/SnapScrollRect.h"
#include "Scripts/Gameplay/ThumbnailItem.h"
#include "Scripts/Shell/Screens/SelectManager.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Preferences.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

// The sanitizers' allocator knows what is in use (its quarantine aside); absent in a plain build.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

constexpr int kGridColumns = 6;
constexpr int kGridRows = 10;
constexpr int64_t kSampleEvery = 1000;  // gestures between two memory samples
constexpr double kMb = 1024.0 * 1024.0;

// The kind's number is the index, so the names must stay in the order of the enum. A negative
// value turns into a huge index in the cast and gets "?" too.
const char* ToolName(ToggleItemKind kind) {
  static const char* const kNames[] = {"Soap",      "ShowerFaucet", "Towel",     "HairDrayer", "Comb",
                                       "Scisors",   "HairGrow",     "Razor",     "Shaver",     "CurlerSmall",
                                       "CurlerBig", "Straitener",   "HairSpray", "None"};
  const auto i = static_cast<size_t>(kind);
  return i < std::size(kNames) ? kNames[i] : "?";
}

// The strip page a thumbnail stands on: the child of the strip's content it lies under.
int PageOf(const engine::GameObject* thumbnail, const GamePlayManager& salon) {
  // Climbs from the thumbnail until the parent is the strip's content; the object reached there is
  // the page, and its place among its siblings is the number. Gives -1 when the thumbnail lies
  // elsewhere or the salon has no content set.
  const engine::Transform* content = salon.itemsContent ? salon.itemsContent.get() : nullptr;
  for (const engine::GameObject* g = thumbnail; g; g = g->ParentObject()) {
    const engine::GameObject* parent = g->ParentObject();
    if (parent && content && parent->transform() == content) return g->transform()->GetSiblingIndex();
  }
  return -1;
}

}  // namespace

// A negative gesture count becomes 0, and the sizes are at least 1 because RandomPoint divides by
// them.
SoakWalk::SoakWalk(int64_t gestures, uint32_t seed, int w, int h)
    : total(std::max<int64_t>(gestures, 0)), width(std::max(w, 1)), height(std::max(h, 1)), rng(seed) {}

// The braces fix the order of evaluation, so x takes the first draw and y the second; in a plain
// call the order would be up to the compiler.
engine::Vector2 SoakWalk::RandomPoint() { return {float(rng() % uint32_t(width)), float(rng() % uint32_t(height))}; }

// Where the character stands: the screen's middle, above the strip.
engine::Vector2 SoakWalk::MiddlePoint() {
  std::uniform_real_distribution<float> x(0.15f * float(width), 0.85f * float(width));
  std::uniform_real_distribution<float> y(0.3f * float(height), 0.9f * float(height));
  return {x(rng), y(rng)};
}

// Probes the screen with one raycast at a random point in each of 60 cells. A small control may be
// missed in one call and found in the next, as the points shift each time.
std::vector<SoakWalk::Control> SoakWalk::FindControls() {
  std::vector<Control> found;
  std::vector<const engine::GameObject*> owners;
  const float cellW = float(width) / kGridColumns, cellH = float(height) / kGridRows;
  std::uniform_real_distribution<float> jitter(0.f, 1.f);
  const GamePlayManager* salon = GamePlayManager::instance.get();
  for (int row = 0; row < kGridRows; ++row) {
    for (int col = 0; col < kGridColumns; ++col) {
      const engine::Vector2 at((float(col) + jitter(rng)) * cellW, (float(row) + jitter(rng)) * cellH);
      const auto hits = engine::EventSystem::RaycastAll(at);
      // The front hit alone counts, as for a real finger, so a control covered by another object
      // is not reported.
      if (hits.empty() || !hits.front().gameObject) continue;
      engine::GameObject* hit = hits.front().gameObject;
      // As the event system picks them: the press target and the nearest drag handler from the hit up.
      engine::GameObject* press = engine::EventSystem::PressTargetFrom(hit);
      engine::GameObject* drag = engine::ExecuteEvents::GetEventHandler<engine::IBeginDragHandler>(hit);
      const engine::GameObject* owner = press ? press : drag;
      // A large control is hit from several cells; it is kept once, with the first point that hit
      // it, so its size does not raise its chance of being picked.
      if (!owner || std::find(owners.begin(), owners.end(), owner) != owners.end()) continue;
      owners.push_back(owner);
      Control c;
      c.at = at;
      c.press = press != nullptr;
      c.drag = drag != nullptr;
      c.strip = drag && drag->GetComponent<ContentTouchManager>() != nullptr;
      // A case-sensitive match anywhere in the name: "CloseButton" counts as a way out,
      // "closebutton" does not.
      for (const char* leave : {"Close", "NotNow", "Back", "Ok"})
        if (owner->name.find(leave) != std::string::npos) c.closes = true;
      if (auto* thumb = press ? press->GetComponent<ThumbnailItem>() : nullptr; thumb && salon) {
        // The page is part of the key because thumbnails on different pages may share a name; page
        // 2 gives "2/" and the name.
        c.thumbnail = fmt::format("{}/{}", PageOf(press, *salon), press->name);
        c.locked = thumb->isLocked;
      }
      // An item behind a lock: a character, a tool, a thumbnail.
      if (auto* premium = press ? press->GetComponent<PremiumItem>() : nullptr) {
        c.premium = fmt::format("{}_{}", premium->itemKey, premium->itemID);
        // Either source is enough to mark the control locked: the thumbnail's own flag, or a
        // stored value other than kUnlocked.
        c.locked = c.locked || engine::Preferences::GetInt(PremiumItem::UnlockKey(premium->itemKey, premium->itemID),
                                                           0) != PremiumItem::kUnlocked;
      }
      found.push_back(std::move(c));
    }
  }
  return found;
}

// Down is due in the current frame, since Step drains the plan right after StartGesture. Up
// follows one frame later, or 10 to 59 frames later for about one tap in ten.
void SoakWalk::PlanTap(engine::Vector2 at) {
  // Now and then a long press (a finger resting on the screen).
  const int64_t hold = rng() % 10 == 0 ? 10 + rng() % 50 : 1;
  plan.push_back({frame, Planned::Kind::Down, at});
  plan.push_back({frame + hold, Planned::Kind::Up, at});
  ++taps;
}

// Plans the press at the current frame, a move in each frame after it, and the release one frame
// after the last move. With pullUp the finger first rises 75 pixels in three moves, and its later
// points all lie in the middle area.
void SoakWalk::PlanDrag(engine::Vector2 from, bool pullUp) {
  plan.push_back({frame, Planned::Kind::Down, from});
  int64_t f = frame;
  engine::Vector2 at = from;
  if (pullUp) {
    // Straight up first, as a child pulls an item out of the strip, then into the middle.
    for (int i = 0; i < 3; ++i) plan.push_back({++f, Planned::Kind::Move, at += engine::Vector2(0, 25)});
  }
  // Through one to four points, a few frames to each (rubbing a tool over the hair, or a swipe).
  const int legs = 1 + int(rng() % 4);
  for (int leg = 0; leg < legs; ++leg) {
    const engine::Vector2 to = (pullUp || rng() % 2 == 0) ? MiddlePoint() : RandomPoint();
    // Each leg takes 2 to 15 moves and starts where the previous one ended, so the path has no
    // jumps.
    const int steps = 2 + int(rng() % 14);
    const engine::Vector2 from2 = at;
    for (int s = 1; s <= steps; ++s)
      plan.push_back({++f, Planned::Kind::Move, from2 + (to - from2) * (float(s) / float(steps))});
    at = to;
  }
  plan.push_back({f + 1, Planned::Kind::Up, at});
  ++drags;
}

void SoakWalk::PlanSwipe(engine::Vector2 from, int pages) {
  // The strip's content moves against the finger: a swipe to the left shows the next page.
  const float reach = float(250 + rng() % 450) * (pages > 0 ? -1.f : 1.f);
  const int steps = 6 + int(rng() % 8);
  plan.push_back({frame, Planned::Kind::Down, from});
  for (int s = 1; s <= steps; ++s)
    plan.push_back({frame + s, Planned::Kind::Move, from + engine::Vector2(reach * float(s) / float(steps), 0)});
  plan.push_back({frame + steps + 1, Planned::Kind::Up, from + engine::Vector2(reach, 0)});
  ++drags;
}

void SoakWalk::ControlGesture(const Control& c) {
  // A control that takes a drag is pulled (the strip's items, its scrolling) half the time.
  const bool pull = c.drag && (!c.press || rng() % 2 == 0);
  if (pull && rng() % 2 == 0) {
    PlanSwipe(c.at, rng() % 2 ? 1 : -1);
  } else if (pull) {
    PlanDrag(c.at, true);
    // A sideways swipe scrolls the strip, so only the upward pull is recorded as pulling the
    // thumbnail.
    if (!c.thumbnail.empty()) thumbnailsPulled.insert(c.thumbnail);
  } else {
    PlanTap(c.at);
    if (!c.premium.empty()) premiumTapped.insert(c.premium);
    // The same choice of key as in StartGesture, premium first and thumbnail otherwise; the report
    // compares the sizes of the two sets, so both places must agree.
    if (c.locked) lockedTapped.insert(c.premium.empty() ? c.thumbnail : c.premium);
  }
  ++controlGestures;
}

// Returns true once a gesture is planned. On false the plan is untouched and StartGesture chooses
// another gesture.
bool SoakWalk::SalonGesture(const std::vector<Control>& controls, const std::string& screen) {
  const GamePlayManager* salon = GamePlayManager::instance.get();
  // The label must be exactly "Salon": a window, album or pop-up in front adds a suffix and turns
  // this mix off.
  if (!salon || !salon->scrollRectSnap || screen != "Salon") return false;
  std::vector<const Control*> strip;
  for (const auto& c : controls)
    if (c.strip) strip.push_back(&c);
  if (strip.empty()) return false;
  const uint32_t roll = rng() % 100;
  if (roll < 25) {
    // Toward a page picked at random, a new one once it is reached.
    const int pages = std::max(salon->scrollRectSnap->itemCount, 1);
    const int page = salon->scrollRectSnap->CurrentIndex();
    // The target is kept between calls, so successive swipes head for one page instead of
    // wandering back and forth. The new draw may give the current page again, and then there is
    // nothing to swipe toward.
    if (page == targetPage) targetPage = int(rng() % uint32_t(pages));
    if (page == targetPage) return false;
    PlanSwipe(strip[rng() % strip.size()]->at, targetPage > page ? 1 : -1);
    ++controlGestures;
    return true;
  }
  if (roll < 60) {
    ControlGesture(*strip[rng() % strip.size()]);
    return true;
  }
  if (roll < 80) {
    PlanDrag(MiddlePoint(), false);  // a tool over the hair
    return true;
  }
  // The remaining fifth of the rolls goes to the general choice, so the salon's other buttons get
  // their turn.
  return false;
}

void SoakWalk::StartGesture() {
  // The label is taken before anything is planned, so the gesture is counted for the screen it
  // starts on.
  const std::string screen = ScreenLabel();
  CountScreen(screen);
  const uint32_t roll = rng() % 100;
  // Out of 100 rolls, 4 press back, 70 go to the controls on screen, 13 tap a random point and 13
  // drag.
  if (roll < 4) {
    plan.push_back({frame, Planned::Kind::Back, {}});
    ++backs;
  } else if (roll < 74) {
    auto controls = FindControls();
    for (const auto& c : controls) {
      if (!c.thumbnail.empty()) thumbnailsSeen.insert(c.thumbnail);
      if (!c.premium.empty()) premiumSeen.insert(c.premium);
      if (c.locked) lockedSeen.insert(c.premium.empty() ? c.thumbnail : c.premium);
    }
    // These are pointers into controls, so that vector must not change while they are in use.
    std::vector<const Control*> closing;
    for (const auto& c : controls)
      if (c.closes) closing.push_back(&c);
    // The empty body is intended: on true, SalonGesture has already filled the plan.
    if (SalonGesture(controls, screen)) {
    } else if (controls.empty()) {
      PlanTap(RandomPoint());
    } else if (!closing.empty() && screen.find('/') != std::string::npos && rng() % 4 == 0) {
      // In front of a screen with many controls of its own (the more-games page), its close
      // button would seldom be picked: it gets a quarter of the gestures there.
      ControlGesture(*closing[rng() % closing.size()]);
    } else {
      ControlGesture(controls[rng() % controls.size()]);
    }
  } else if (roll < 87) {
    PlanTap(RandomPoint());
  } else {
    PlanDrag(rng() % 2 ? MiddlePoint() : RandomPoint(), false);
  }
  ++made;
  if (made % kSampleEvery == 0) samples.push_back(SampleMemory());
}

// Must run once per frame, as its own counter is the clock that the planned events are compared
// with.
void SoakWalk::Step() {
  ++frame;
  WatchHomeScreen();
  // A new gesture waits until the plan is empty, so two gestures never mix their presses and
  // releases. Once the total is reached nothing more is planned.
  if (plan.empty() && made < total && frame >= nextGestureFrame) StartGesture();
  size_t due = 0;
  // Stopping at the first event that is not due relies on the plan being in frame order, which the
  // planners keep by adding events with rising frames.
  while (due < plan.size() && plan[due].frame <= frame) {
    const Planned& p = plan[due++];
    switch (p.kind) {
      case Planned::Kind::Down: engine::Input::QueuePointer(engine::PointerSample::Kind::Down, p.at); break;
      case Planned::Kind::Move: engine::Input::QueuePointer(engine::PointerSample::Kind::Move, p.at); break;
      case Planned::Kind::Up: engine::Input::QueuePointer(engine::PointerSample::Kind::Up, p.at); break;
      case Planned::Kind::Back: engine::Input::QueueKey(engine::KeyCode::Escape); break;
    }
  }
  plan.erase(plan.begin(), plan.begin() + static_cast<std::ptrdiff_t>(due));
  // The test on due limits this to the frame in which a gesture ended. Without it, idle frames
  // would keep moving the next start further away.
  if (plan.empty() && due > 0) {
    // A short pause before the next gesture; now and then a long one, for a screen to change or
    // an ad to end.
    const uint32_t roll = rng() % 100;
    // Usually 0 to 7 idle frames; in about 3 of 100 cases 60 to 299.
    nextGestureFrame = frame + 1 + (roll < 3 ? 60 + rng() % 240 : rng() % 8);
  }
}

// Builds a path such as "Salon/Album" from the scene and what is open over it. Other methods
// depend on the form: a slash means something is in front, and a bare "Salon" means nothing is.
std::string SoakWalk::ScreenLabel() const {
  std::string label = engine::SceneManager::GetActiveScene().name();
  if (label.empty()) label = "(before the first scene)";
  if (WindowManager::instance)
    if (engine::Behaviour* window = WindowManager::instance->GetActiveWindow(); window && window->gameObject())
      label += "/" + window->gameObject()->name;
  if (const GamePlayManager* salon = GamePlayManager::instance.get()) {
    if (salon->panelAbum && salon->panelAbum->gameObject()->activeInHierarchy()) label += "/Album";
    if (salon->panelPermission && salon->panelPermission->activeInHierarchy()) label += "/Permission";
  }
  for (auto* popup : engine::FindObjectsOfType<NetworkPopupManager>())
    if (popup->popupPanel && popup->popupPanel->activeInHierarchy()) {
      label += "/NetworkPopup";
      // One open pop-up is enough; more would only make further labels for the same state.
      break;
    }
  return label;
}

void SoakWalk::CountScreen(const std::string& screen) {
  ++byScreen[screen];
  if (const GamePlayManager* salon = GamePlayManager::instance.get()) {
    ++bySalonCharacter[std::to_string(engine::Preferences::GetInt(SelectManager::kCharacterIndexKey, 0))];
    if (salon->scrollRectSnap) {
      const int page = salon->scrollRectSnap->CurrentIndex();
      const bool locked =
          std::find(salon->LockedPanels.begin(), salon->LockedPanels.end(), page) != salon->LockedPanels.end();
      // Two digits make text order match page order, "02" before "10". A page that gets unlocked
      // during the run appears under both labels.
      ++bySalonPage[fmt::format("{:02}{}", page, locked ? " (locked)" : "")];
    }
    ++bySalonTool[ToolName(salon->currentToggleItemKind)];
  }
}

double SoakWalk::ResidentMb() {
  long pages = 0, resident = 0;
  // The second number in statm is the resident size in pages, hence the page size below. If the
  // file cannot be read the result is 0.
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / kMb;
}

double SoakWalk::HeapMb() {
  // A weak symbol that was not linked has a null address, so this tests whether the function
  // exists before calling it.
  if (__sanitizer_get_current_allocated_bytes) return double(__sanitizer_get_current_allocated_bytes()) / kMb;
  const struct mallinfo2 info = mallinfo2();
  // Large blocks that malloc maps directly are counted in hblkhd and not in uordblks, so both are
  // added.
  return double(info.uordblks + info.hblkhd) / kMb;
}

SoakWalk::MemorySample SoakWalk::SampleMemory() {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const MemorySample s{made, seconds, ResidentMb(), HeapMb()};
  // Peaks are those seen at sampling moments; a spike between two samples is not recorded.
  peakRss = std::max(peakRss, s.rssMb);
  peakHeap = std::max(peakHeap, s.heapMb);
  return s;
}

void SoakWalk::WatchHomeScreen() {
  std::string scene = engine::SceneManager::GetActiveScene().name();
  if (scene != sceneNow) {
    sceneNow = std::move(scene);
    sceneSince = frame;
  }
  // Equality, not "at least", gives one sample per stay, and at the same age of the visit, which
  // keeps the visits comparable. A stay shorter than 180 frames gives none.
  if (sceneNow == "Home" && frame - sceneSince == 180) homeSamples.push_back(SampleMemory());
}

SoakWalk::MemoryTrend SoakWalk::FitTrend(const std::vector<MemorySample>& all) {
  MemoryTrend trend;
  std::vector<MemorySample> used;
  for (const auto& s : all)
    if (s.seconds >= 60) used.push_back(s);
  // Below 20 samples from after the first minute, a trend would rest on too few points, so the
  // whole run is used instead.
  trend.afterFirstMinute = used.size() >= 20;
  // Caches fill toward their bounds for a while after the first minute: the later half of what
  // came after it tells whether the heap still climbs.
  const std::vector<MemorySample>& from = trend.afterFirstMinute ? used : all;
  used.assign(from.begin() + static_cast<std::ptrdiff_t>(from.size() / 2), from.end());
  trend.samples = static_cast<int>(used.size());
  // One point has no slope, so the fields below keep their initial values.
  if (used.size() < 2) return trend;
  trend.span = used.back().gestures - used.front().gestures;
  double mx = 0, my = 0;
  for (const auto& s : used) {
    mx += double(s.gestures);
    my += s.heapMb;
  }
  mx /= double(used.size());
  my /= double(used.size());
  double sxy = 0, sxx = 0;
  for (const auto& s : used) {
    sxy += (double(s.gestures) - mx) * (s.heapMb - my);
    sxx += (double(s.gestures) - mx) * (double(s.gestures) - mx);
  }
  // The least-squares slope, scaled up. Samples of 100 MB at 1000 gestures and 101 MB at 3000 give
  // sxy 1000 and sxx 2000000, so 50 MB per 100000. When all samples have the same gesture count,
  // sxx is 0 and so is the slope.
  trend.slopePer100k = sxx > 0 ? sxy / sxx * 100000.0 : 0;
  return trend;
}

void SoakWalk::Report() const {
  using engine::Log;
  Log::Infof("Soak: {} gestures over {} frames: {} taps, {} drags, {} back presses; {} on a control found on screen",
             made, frame, taps, drags, backs, controlGestures);
  for (const auto& [screen, n] : byScreen) Log::Infof("Soak: screen {}: {} gestures", screen, n);
  for (const auto& [c, n] : bySalonCharacter) Log::Infof("Soak: salon character {}: {} gestures", c, n);
  for (const auto& [p, n] : bySalonPage) Log::Infof("Soak: salon page {}: {} gestures", p, n);
  for (const auto& [t, n] : bySalonTool) Log::Infof("Soak: salon tool {}: {} gestures", t, n);
  Log::Infof("Soak: strip thumbnails pulled: {} of {} seen", thumbnailsPulled.size(), thumbnailsSeen.size());
  Log::Infof("Soak: items behind a lock tapped: {} of {} seen; tapped while locked: {} of {} seen locked",
             premiumTapped.size(), premiumSeen.size(), lockedTapped.size(), lockedSeen.size());
  const MemoryTrend trend = Trend();
  // Measured afresh and included in the peaks below, since memory may have grown after the last
  // sample.
  const double rssNow = ResidentMb(), heapNow = HeapMb();
  Log::Infof("Soak: memory peak {:.1f} MB resident, {:.1f} MB heap; at the end {:.1f} MB resident, {:.1f} MB heap",
             std::max(peakRss, rssNow), std::max(peakHeap, heapNow), rssNow, heapNow);
  // The home screen's heap over the run, at up to 20 visits evenly spread.
  std::string series;
  // Rounded up so that at most 20 values are printed: 45 visits give a step of 3 and 15 values.
  // The lower bound of 1 keeps the step from being 0 when there were no visits.
  const size_t step = std::max<size_t>(1, (homeSamples.size() + 19) / 20);
  for (size_t i = 0; i < homeSamples.size(); i += step)
    series += fmt::format(" {}:{:.1f}", homeSamples[i].gestures, homeSamples[i].heapMb);
  if (!series.empty()) Log::Infof("Soak: heap on the home screen (gestures:MB):{}", series);
  Log::Infof(
      "Soak: heap on the home screen, slope {} {:+.3f} MB per 100000 gestures, {:+.1f} MB over {} gestures ({} "
      "visits; {:.1f} MB at the first visit, {:.1f} MB at the last)",
      trend.afterFirstMinute ? "after the first minute" : "over the second half", trend.slopePer100k, trend.Growth(),
      trend.span, trend.samples, homeSamples.empty() ? 0.0 : homeSamples.front().heapMb,
      homeSamples.empty() ? 0.0 : homeSamples.back().heapMb);
}
