/*
 * Feeds InputScript small scripts, or has it make up gestures, then checks the actions it hands
 * out frame by frame and the lines it logs. The tests share one fixture, whose log capture lets
 * them check warnings as well as actions. Expected actions are compared as text, which Drain
 * builds by taking the frames in rising order from 1.
 */
#include "InputScript.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using Kind = InputScript::Action::Kind;

// Every action of the script, frame by frame up to last, as "frame kind x y" lines.
std::vector<std::string> Drain(InputScript& script, int64_t last) {
  std::vector<std::string> out;
  for (int64_t f = 1; f <= last; ++f)
    for (const auto& a : script.Take(f)) {
      // Indexed by the numeric value of Kind, so the names must stay in the enum's order; a kind
      // added in the middle would shift every name after it.
      const char* kinds[] = {"press", "move", "release", "back", "shot", "pause", "resume"};
      std::string line = fmt::format("{} {}", f, kinds[static_cast<int>(a.kind)]);
      if (a.kind == Kind::Shot) line = fmt::format("{} {}", line, a.name);
      // Relies on press, move and release coming before Back in the enum: only these print a
      // position. The int casts drop any fraction.
      if (a.kind < Kind::Back) line = fmt::format("{} {} {}", line, int(a.at.x), int(a.at.y));
      out.push_back(line);
    }
  return out;
}

class InputScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetTerminalEnabled(false); }
  // One capture lasts a whole test, so the tests that loop over cases clear it before each one.
  engine::LogCapture logs;
};

}  // namespace

TEST_F(InputScriptTest, EachVerbBecomesItsActionsAtItsFrames) {
  InputScript script(100);
  script.Parse(
      "# a comment line\n"
      "\n"
      "10 tap 5 6   # tap: press now, release the next frame\n"
      "20 drag 0 0 30 60 3\n"
      "30 press 1 2\n"
      "31 move 3 4\n"
      "32 release 3 4\n"
      "40 back\n"
      "40 shot 02-home\n"
      "50 glide 0 0 20 10 2   # the held finger moves on: no press, no release\n"
      "60 pause\n"
      "65 resume\n",
      "tour.script");
  EXPECT_EQ(logs.Entries().size(), 0u) << logs.Dump();
  EXPECT_EQ(script.Steps(), 10);
  EXPECT_EQ(script.LastActionFrame(), 65);
  // The drag at 20 over 3 frames presses at 20, moves a third of the way on each of 21, 22 and 23,
  // and releases at 24, that is start + frames + 1. The glide has no press to wait for, so its 2
  // moves fall on 50 and 51. The two actions at 40 keep the order of their lines.
  const std::vector<std::string> want = {
      "10 press 5 6",     "11 release 5 6", "20 press 0 0", "21 move 10 20",  "22 move 20 40", "23 move 30 60",
      "24 release 30 60", "30 press 1 2",   "31 move 3 4",  "32 release 3 4", "40 back",       "40 shot 02-home",
      "50 move 10 5",     "51 move 20 10",  "60 pause",     "65 resume",
  };
  EXPECT_EQ(Drain(script, 100), want);
  EXPECT_EQ(script.StepsDone(), 10);
  EXPECT_TRUE(script.Empty());
}

// A line that does not read is a warning naming file and line, and adds nothing; the frame of
// every line is bounded by the run's, so nothing overflows or outgrows the run.
TEST_F(InputScriptTest, BadLinesAreWarningsWithFileAndLineAndAddNothing) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // The limits count every frame an action needs, not just its first. A tap at 100 would release
  // at 101, and even a one-frame drag from 99 would press at 99, move at 100 and release at 101.
  // The largest int64 still reads as a number and fails as too late, while the longer row of nines
  // does not read at all.
  const Case cases[] = {
      {"tap 10 10", "'tap' is not a frame number"},
      {"sixty tap 10 10", "'sixty' is not a frame number"},
      {"-5 tap 10 10", "frame -5 is before the first frame (1)"},
      {"0 back", "frame 0 is before the first frame (1)"},
      {"9223372036854775807 tap 1 1", "frame 9223372036854775807 is after the run's last frame (100)"},
      {"99999999999999999999 tap 1 1", "is not a frame number"},
      {"101 back", "after the run's last frame (100)"},
      {"100 tap 1 1", "'tap' at the run's last frame (100) would never release"},
      {"99 drag 1 1 2 2", "no room before the run's last frame"},
      {"60", "no action after the frame"},
      {"60 jump 1 1", "unknown action 'jump'"},
      {"60 tap 10", "'tap' takes X Y"},
      {"60 tap 10 10 10", "extra words from '10'"},
      {"60 back now", "'back' takes nothing after it; extra words from 'now'"},
      {"60 shot", "'shot' takes NAME"},
      {"60 shot a b", "extra words from 'b'"},
      {"60 tap ten 10", "'ten' is not a coordinate"},
      {"60 tap nan 10", "'nan' is not a coordinate"},
      {"60 drag 1 1 2 x", "'x' is not a coordinate"},
      {"60 drag 1 1 2 2 0", "frame count '0' is not a whole number of 1 or more"},
      {"60 drag 1 1 2 2 -3", "frame count '-3'"},
      {"60 drag 1 1 2 2 2.5", "frame count '2.5'"},
      {"60 shot ../../etc/x", "'../../etc/x' is not a screenshot name"},
      {"60 shot .hidden", "'.hidden' is not a screenshot name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    logs.Clear();
    InputScript script(100);
    // The leading comment puts the bad line second, so the expected ":2:" also proves that comment
    // lines are counted.
    script.Parse(fmt::format("# first line\n{}\n", c.line), "s.txt");
    // Exactly one: a bad line must not set off a second warning. As an assertion it ends the whole
    // test, so later cases do not run after a failure here.
    ASSERT_EQ(logs.Count(engine::LogLevel::Warning), 1) << logs.Dump();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Input script s.txt:2: ")) << logs.Dump();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, c.reason)) << logs.Dump();
    EXPECT_EQ(script.Steps(), 0);
    EXPECT_TRUE(script.Empty());
  }
}

TEST_F(InputScriptTest, ADragLongerThanTheRunIsCutToEndWithinIt) {
  struct Case {
    int64_t runFrames;
    const char* line;
    int64_t release;
  };
  // One case per limit. In the first the run's end cuts the drag: with the release at 100 = 50 + n
  // + 1, 49 frames of moving remain. In the second the run is long enough, so kMaxDragFrames
  // decides.
  const Case cases[] = {
      {100, "50 drag 0 0 10 10 4000000000", 100},
      {InputScript::kMaxFrames, "50 drag 0 0 10 10 2000000000", 50 + InputScript::kMaxDragFrames + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    logs.Clear();
    InputScript script(c.runFrames);
    script.Parse(c.line, "s.txt");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Input script s.txt:1: the drag's")) << logs.Dump();
    EXPECT_EQ(script.LastActionFrame(), c.release);
    // Taken without draining the earlier frames; the single release shows that the press and moves
    // before it are not handed out late.
    const auto actions = script.Take(c.release);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].kind, Kind::Release);
  }
}

// The monkey shares the frames the run has: a short run gets its gestures, a long one has them
// spread to its end, and what cannot fit is said.
TEST_F(InputScriptTest, TheMonkeySpreadsItsGesturesOverTheRunAndSaysHowMany) {
  struct Case {
    int64_t runFrames, first, last;
    int count, added;
    int64_t lastAtLeast;
  };
  const Case cases[] = {
      {20, 1, 20, 2, 2, 11},        // the headless smoke run
      {900, 60, 870, 40, 40, 800},  // the old tour: no longer bunched at the start
      {3, 1, 3, 5, 1, 2},           // two frames per tap at the least
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.runFrames);
    logs.Clear();
    InputScript script(c.runFrames);
    EXPECT_EQ(script.AddMonkey(c.count, 7, 1080, 1920, c.first, c.last), c.added);
    EXPECT_EQ(logs.CountContaining(fmt::format("Monkey: added {} taps and drags over frames ", c.added)), 1)
        << logs.Dump();
    // The warning is due only when fewer gestures fit than were asked for, as in the last case,
    // where 1 of 5 does.
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), c.added < c.count ? 1 : 0) << logs.Dump();
    EXPECT_GE(script.LastActionFrame(), c.lastAtLeast);
    EXPECT_LE(script.LastActionFrame(), c.last);
    int presses = 0, releases = 0;
    for (const auto& line : Drain(script, c.runFrames)) {
      presses += line.find(" press ") != std::string::npos;
      releases += line.find(" release ") != std::string::npos;
    }
    // Equal counts show that no gesture is left without its release, even when the run is too
    // short for all of them.
    EXPECT_EQ(presses, c.added);
    EXPECT_EQ(releases, c.added);
    EXPECT_EQ(script.StepsDone(), c.added);
  }
}
