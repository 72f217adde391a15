// libFuzzer target: any text as an animator controller's data file. Reading never crashes and
// never throws; a file refused is one warning that names the controller; a controller taken logs
// nothing, has a state, and holds only what the animator can play: indices of states and
// parameters that exist, frame rates above 0, and times and lengths that are not negative.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"

using engine::AnimatorController;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto& logs = FuzzCheck::Logs();
  logs.Clear();
  const auto c = AnimatorController::FromJson(text, "Fuzz/Controller");
  if (!c) {
    if (logs.Entries().size() != 1 || logs.Count(engine::LogLevel::Warning) != 1)
      FuzzCheck::Fail("a refused file without exactly one warning", text);
    if (!logs.Contains("'Fuzz/Controller'")) FuzzCheck::Fail("a warning that does not name the controller", text);
    return 0;
  }
  if (!logs.Entries().empty()) FuzzCheck::Fail("a controller taken logged a line", text);
  const int states = static_cast<int>(c->States().size());
  const int parameters = static_cast<int>(c->Parameters().size());
  if (states == 0) FuzzCheck::Fail("a controller without a state", text);
  if (c->DefaultState() < 0 || c->DefaultState() >= states) FuzzCheck::Fail("a default state that is not one", text);
  for (const auto& s : c->States()) {
    if (!(s.frameRate > 0)) FuzzCheck::Fail("a frame rate not above 0", text);
    if (s.lengthNs < 0) FuzzCheck::Fail("a negative length", text);
    for (const auto& e : s.events)
      if (e.timeNs < 0) FuzzCheck::Fail("an event at a negative time", text);
  }
  for (const auto& t : c->Transitions()) {
    if (t.from < -1 || t.from >= states || t.to < 0 || t.to >= states) FuzzCheck::Fail("a transition's state", text);
    if (t.trigger >= parameters || t.boolParameter >= parameters) FuzzCheck::Fail("a transition's parameter", text);
  }
  return 0;
}
