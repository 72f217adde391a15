// libFuzzer target: two bytes of the run's length in frames, then any text as an input script.
// Parsing never crashes and never overflows. Every warning names the script and a line; every
// action lies within the run; the actions are bounded by the lines (a drag by its longest); each
// step taken out ends once, so the steps done come to the steps added.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const int64_t lastFrame = 1 + (int64_t{data[0]} << 8 | data[1]);
  const std::string_view text = input.substr(2);
  auto& logs = FuzzCheck::Logs();
  logs.Clear();

  InputScript script(lastFrame);
  script.Parse(text, "fuzz.script");
  for (const auto& entry : logs.Entries())
    if (entry.text.rfind("Input script fuzz.script:", 0) != 0) FuzzCheck::Fail("a line without file:line", input);
  if (script.LastActionFrame() > lastFrame) FuzzCheck::Fail("an action after the run's last frame", input);

  size_t lines = 1;
  for (char c : text) lines += c == '\n';
  size_t actions = 0;
  for (int64_t f = 1; f <= lastFrame; ++f) actions += script.Take(f).size();
  if (!script.Empty()) FuzzCheck::Fail("an action outside the run's frames", input);
  if (actions > lines * static_cast<size_t>(InputScript::kMaxDragFrames + 2))
    FuzzCheck::Fail("more actions than the lines can hold", input);
  if (script.StepsDone() != script.Steps()) FuzzCheck::Fail("a step that never ended", input);
  return 0;
}
