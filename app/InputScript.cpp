/*
 * Turns script text and seeded random input into a table of actions keyed by frame, from which
 * Take hands out what is due. Load reads a file and passes it to Parse, which splits it into lines
 * for ParseLine; AddMonkey skips the text and adds taps and drags directly. A line is checked in
 * full before its first action is added, so a rejected line leaves nothing behind. The last action
 * of a step carries a mark, and Take counts these marks to tell how many steps are finished.
 */
#include "InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Log.h"

namespace {

// The words are views into the caller's text, so they must not outlive it. Counting '\r' as a
// blank lets files with Windows line ends parse without a stray character on the last word.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) break;
    size_t end = line.find_first_of(" \t\r", at);
    if (end == std::string_view::npos) end = line.size();
    out.push_back(line.substr(at, end - at));
    at = end;
  }
  return out;
}

// The whole word as a number, or false.
template <class T>
bool Read(std::string_view word, T& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // Both tests are needed: "12x" converts to 12 without an error but stops before the end, while a
  // number too large for T is reported through ec.
  return ec == std::errc() && ptr == end;
}

// Both words are checked before out is written, so a failure leaves it untouched. The finite test
// is there because from_chars also accepts "nan" and "inf".
bool ReadPoint(std::string_view x, std::string_view y, engine::Vector2& out, std::string& why) {
  for (std::string_view w : {x, y}) {
    float v = 0;
    if (!Read(w, v) || !std::isfinite(v)) {
      why = fmt::format("'{}' is not a coordinate", w);
      return false;
    }
  }
  Read(x, out.x);
  Read(y, out.y);
  return true;
}

// A file name of its own in the screenshot folder: nothing that reaches another folder.
bool IsShotName(std::string_view name) {
  // Refusing a leading dot rules out "." and ".."; the character set below has no slash or
  // backslash, while "menu.v2" passes.
  if (name.empty() || name.size() > 100 || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
  });
}

// The frame count of a drag or a glide, its seventh word when there is one.
bool ReadFrames(const std::vector<std::string_view>& words, int64_t& frames, std::string& why) {
  // Seven words are the frame, the verb, four coordinates and the count. With six, frames keeps
  // the default its caller set.
  if (words.size() == 7 && (!Read(words[6], frames) || frames < 1)) {
    why = fmt::format("the {}'s frame count '{}' is not a whole number of 1 or more", words[1], words[6]);
    return false;
  }
  return true;
}

struct Verb {
  const char* name;
  size_t least, most;  // words after the verb
  const char* usage;
};
// A verb added here also needs its own branch in ParseLine, since whatever no branch there names
// ends up handled as a drag.
constexpr Verb kVerbs[] = {
    {"tap", 2, 2, "X Y"},
    {"press", 2, 2, "X Y"},
    {"move", 2, 2, "X Y"},
    {"release", 2, 2, "X Y"},
    {"back", 0, 0, ""},
    {"drag", 4, 5, "X1 Y1 X2 Y2 [frames]"},
    {"glide", 4, 5, "X1 Y1 X2 Y2 [frames]"},
    {"shot", 1, 1, "NAME"},
    {"pause", 0, 0, ""},
    {"resume", 0, 0, ""},
};

}  // namespace

// The clamp keeps the last frame at 1 or more, and low enough that adding a drag's length to a
// frame cannot overflow.
InputScript::InputScript(int64_t lastFrame) : lastFrame(std::clamp<int64_t>(lastFrame, 1, kMaxFrames)) {}

bool InputScript::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Errorf("Input script {} could not be opened", path);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  Parse(text.str(), path);
  return true;
}

void InputScript::Parse(std::string_view text, const std::string& origin) {
  int lineNo = 0;
  while (!text.empty()) {
    ++lineNo;
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // After a final newline the rest is empty, so the loop ends without an extra line. Blank lines
    // still count, which keeps the numbers in warnings equal to an editor's.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::string where = fmt::format("Input script {}:{}", origin, lineNo);
    std::string why;
    if (!ParseLine(line, where, why)) engine::Log::Warningf("{}: {}; line skipped", where, why);
  }
}

bool InputScript::ParseLine(std::string_view line, const std::string& where, std::string& why) {
  line = line.substr(0, line.find('#'));
  const auto words = Words(line);
  // A blank or comment-only line is accepted but is not counted as a step.
  if (words.empty()) return true;
  int64_t frame = 0;
  if (!Read(words[0], frame)) {
    why = fmt::format("'{}' is not a frame number", words[0]);
    return false;
  }
  if (frame < 1) {
    why = fmt::format("frame {} is before the first frame (1)", frame);
    return false;
  }
  if (frame > lastFrame) {
    why = fmt::format("frame {} is after the run's last frame ({})", frame, lastFrame);
    return false;
  }
  if (words.size() < 2) {
    why = "no action after the frame";
    return false;
  }
  const std::string_view verbName = words[1];
  const Verb* verb = nullptr;
  for (const auto& v : kVerbs)
    if (verbName == v.name) verb = &v;
  if (!verb) {
    why = fmt::format("unknown action '{}'", verbName);
    return false;
  }
  const size_t args = words.size() - 2;
  if (args < verb->least || args > verb->most) {
    why = fmt::format("'{}' takes {}", verb->name, *verb->usage ? verb->usage : "nothing after it");
    // For "5 tap 10 20 30" there are three arguments where two are allowed, so the first extra
    // word is words[4], "30".
    if (args > verb->most) why += fmt::format("; extra words from '{}'", words[2 + verb->most]);
    return false;
  }

  engine::Vector2 at, to;
  // The verbs that need two or more words are the ones that begin with a point, so one test covers
  // them all.
  if (verb->least >= 2 && !ReadPoint(words[2], words[3], at, why)) return false;
  if (verbName == "back") {
    Add(frame, {Action::Kind::Back, {}, {}}, true);
  } else if (verbName == "pause" || verbName == "resume") {
    Add(frame, {verbName == "pause" ? Action::Kind::Pause : Action::Kind::Resume, {}, {}}, true);
  } else if (verbName == "shot") {
    if (!IsShotName(words[2])) {
      why = fmt::format("'{}' is not a screenshot name (letters, digits, '-', '_', '.')", words[2]);
      return false;
    }
    Add(frame, {Action::Kind::Shot, {}, std::string(words[2])}, true);
  } else if (verbName == "press" || verbName == "move" || verbName == "release") {
    const auto kind = verbName == "press"  ? Action::Kind::Press
                      : verbName == "move" ? Action::Kind::Move
                                           : Action::Kind::Release;
    Add(frame, {kind, at, {}}, true);
  } else if (verbName == "glide") {
    // The held finger moves on, without a press or a release: a stroke in several legs.
    int64_t frames = 10;
    if (!ReadPoint(words[4], words[5], to, why) || !ReadFrames(words, frames, why)) return false;
    // The glide is shortened to end within the run yet still reaches its target: from frame 95 of
    // 100, ten frames become six, 95 to 100. Its first move falls on the starting frame itself.
    frames = std::min({frames, lastFrame - frame + 1, kMaxDragFrames});
    for (int64_t i = 0; i < frames; ++i)
      Add(frame + i, {Action::Kind::Move, at + (to - at) * (float(i + 1) / float(frames)), {}}, i + 1 == frames);
  } else if (frame == lastFrame) {
    // A tap or a drag releases after its press: at the last frame it would stay pressed.
    why = fmt::format("'{}' at the run's last frame ({}) would never release", verbName, lastFrame);
    return false;
  } else if (verbName == "tap") {
    Add(frame, {Action::Kind::Press, at, {}});
    Add(frame + 1, {Action::Kind::Release, at, {}}, true);
  } else {  // drag
    int64_t frames = 10;
    if (!ReadPoint(words[4], words[5], to, why) || !ReadFrames(words, frames, why)) return false;
    // The release comes the frame after the last move, within the run; a drag holds one move
    // per frame, so its length is bounded too.
    const int64_t room = std::min(lastFrame - frame - 1, kMaxDragFrames);
    // With a last frame of 100, a drag at 98 has room for one move: press at 98, move at 99,
    // release at 100. At 99 the room is 0 and the line is refused.
    if (room < 1) {
      why = fmt::format("a drag at frame {} has no room before the run's last frame ({})", frame, lastFrame);
      return false;
    }
    if (frames > room) {
      engine::Log::Warningf("{}: the drag's {} frames cut to {}", where, frames, room);
      frames = room;
    }
    AddDrag(frame, at, to, frames);
  }
  ++steps;
  return true;
}

// Takes frames + 2 frames in all, which the caller must have fitted into the run. Four moves from
// x 0 to 100 at frame 10: press at 10, moves to 25, 50, 75 and 100 at 11 to 14, release at 15.
void InputScript::AddDrag(int64_t frame, engine::Vector2 from, engine::Vector2 to, int64_t frames) {
  Add(frame, {Action::Kind::Press, from, {}});
  for (int64_t i = 1; i <= frames; ++i)
    Add(frame + i, {Action::Kind::Move, from + (to - from) * (float(i) / float(frames)), {}});
  Add(frame + frames + 1, {Action::Kind::Release, to, {}}, true);
}

int InputScript::AddMonkey(int count, uint32_t seed, int width, int height, int64_t first, int64_t last) {
  if (count <= 0 || width <= 0 || height <= 0) return 0;
  first = std::max<int64_t>(first, 1);
  last = std::min(last, lastFrame);
  // A tap takes two frames (press, release); the taps and drags share the frames there are.
  const int64_t frames = last - first + 1;
  // Also yields 0 when first lies after last, which protects the division below.
  const int fit = frames < 2 ? 0 : static_cast<int>(std::min<int64_t>(count, frames / 2));
  if (fit < count)
    engine::Log::Warningf("Monkey: only {} of {} taps and drags fit in frames {}-{}", fit, count, first, last);
  if (fit == 0) return 0;
  // Equal shares keep gestures from overlapping. Twenty in 100 frames get five each: a drag then
  // has three moves, with its press and release filling the other two.
  const int64_t slot = frames / fit;
  std::mt19937 rng(seed);
  int64_t end = first;
  for (int i = 0; i < fit; ++i) {
    const int64_t f = first + i * slot;
    engine::Vector2 a(float(rng() % width), float(rng() % height));
    // A drag needs its press, a move and its release inside its share.
    if (rng() % 3 == 0 && slot >= 3) {
      engine::Vector2 b(float(rng() % width), float(rng() % height));
      const int64_t moves = std::min<int64_t>(8, slot - 2);
      AddDrag(f, a, b, moves);
      end = f + moves + 1;
    } else {
      Add(f, {Action::Kind::Press, a, {}});
      Add(f + 1, {Action::Kind::Release, a, {}}, true);
      end = f + 1;
    }
  }
  steps += fit;
  engine::Log::Infof("Monkey: added {} taps and drags over frames {}-{}", fit, first, end);
  return fit;
}

// Looks up this exact frame, so a frame the caller skips keeps its actions in the table. The
// entries are moved out and erased; a second call for the same frame returns nothing.
std::vector<InputScript::Action> InputScript::Take(int64_t frame) {
  std::vector<Action> out;
  auto it = events.find(frame);
  if (it == events.end()) return out;
  for (auto& e : it->second) {
    if (e.endsStep) ++stepsDone;
    out.push_back(std::move(e.action));
  }
  events.erase(it);
  return out;
}
