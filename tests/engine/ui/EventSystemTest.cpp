// Pointer routing: press, drag and click targets, thresholds and frames, selection and cancel.
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {
using uitest::MakeCanvas;
using uitest::MakeImage;

// Points at the fixture's log between SetUp and TearDown and is null otherwise. The handlers test
// it before writing, so a call that comes while the world is being torn down records nothing.
std::vector<std::string>* gLog = nullptr;

// Writes "frame:name:event(dx,dy)" for every handler call.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  ENGINE_COMPONENT(Recorder, Behaviour)
 public:
  void OnPointerDown(PointerEventData& e) override { Put("down", e); }
  void OnPointerUp(PointerEventData& e) override { Put("up", e); }
  void OnPointerClick(PointerEventData& e) override { Put("click", e); }
  void OnInitializePotentialDrag(PointerEventData& e) override { Put("init", e); }
  void OnBeginDrag(PointerEventData& e) override { Put("begin", e); }
  void OnDrag(PointerEventData& e) override { Put("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Put("end", e); }

 private:
  // The frame number is read at the moment of the call, so a line shows in which step the event
  // arrived as well as its order. A begin in the third step with a delta of (6, 8) reads as that
  // frame, then ":Panel:begin(6,8)".
  void Put(const char* what, const PointerEventData& e) {
    if (gLog) gLog->push_back(fmt::format("{}:{}:{}({},{})", Time::frameCount(), name(), what, e.delta.x, e.delta.y));
  }
};

// Only clicks (a press target that does not drag).
class ClickOnly : public Behaviour, public IPointerClickHandler {
  ENGINE_COMPONENT(ClickOnly, Behaviour)
 public:
  void OnPointerClick(PointerEventData&) override {
    // Writes no delta, so its lines end in ":click", while a Recorder's click goes on with
    // "(dx,dy)". Searching for ":click" finds both.
    if (gLog) gLog->push_back(fmt::format("{}:{}:click", Time::frameCount(), name()));
  }
};

// Derives from Selectable so that a press can select its object, which is what makes the object
// receive cancel. Its lines carry no frame number.
class CancelRecorder : public Selectable, public ICancelHandler {
  ENGINE_COMPONENT(CancelRecorder, Selectable)
 public:
  void OnCancel(BaseEventData&) override {
    if (gLog) gLog->push_back(name() + ":cancel");
  }
};

// Panel covers 340 to 740 by 760 to 1160 on the screen and Other covers 440 to 640 by 1260 to
// 1460, so the two never overlap. The handlers reach the fixture's log through gLog, which SetUp
// must set before a pointer event is sent.
class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog = &log;
    world.StartWithScene("Main", [&] {
      Canvas* c = MakeCanvas("Canvas");
      panel = MakeImage("Panel", c->transform(), {0, 0}, {400, 400})->gameObject();
      panel->AddComponent<Recorder>();
      other = MakeImage("Other", c->transform(), {0, 400}, {200, 200})->gameObject();
      other->AddComponent<Recorder>();
      // A child with a graphic but no handler: events bubble to the panel.
      MakeImage("Label", panel->transform(), {0, 0}, {100, 100});
    });
    // Taken after the scene has started, so F(k) names the frame of the k-th Step of a test,
    // whatever the start-up used.
    frame0 = Time::frameCount();
  }
  void TearDown() override { gLog = nullptr; }
  // Frames counted from the set-up.
  std::string F(int k) const { return std::to_string(frame0 + k); }

  std::vector<std::string> log;  // before the world: its handlers write here until teardown
  TestWorld world;
  GameObject* panel = nullptr;
  GameObject* other = nullptr;
  int64_t frame0 = 0;
};

TEST_F(EventSystemTest, DragBeginsAtTenPixelsAloneInItsFrameThenOneDragPerMovingFrame) {
  const Vector2 p{540, 960};
  world.Press(p);
  world.Step();  // 1
  world.Move(p + Vector2(6, 0));
  world.Step();  // 2: under the threshold
  // The distance is the square root of 6 * 6 + 8 * 8, exactly 10, so the threshold itself already
  // begins the drag. The begin event carries (6, 8), the whole way from the press, and not just
  // the (0, 8) of this frame.
  world.Move(p + Vector2(6, 8));
  world.Step();  // 3: 10 px from the press
  world.Move(p + Vector2(9, 8));
  // Two moves before one step are merged: the drag's delta runs from the last frame's (6, 8) to
  // (10, 12), which is (4, 4).
  world.Move(p + Vector2(10, 12));
  world.Step();                       // 4: two moves, one drag
  world.Step();                       // 5: no move, no drag
  // The drag still goes to Panel although the pointer has left it, with (300, 500) - (10, 12) =
  // (290, 488) as its delta.
  world.Move(p + Vector2(300, 500));  // far outside the panel
  world.Step();                       // 6
  world.Release(p + Vector2(300, 500));
  world.Step();  // 7
  // In the release frame up comes before end, both with a zero delta because the release is where
  // the last move was. No click line may appear, since the press became a drag.
  EXPECT_EQ(log,
            (std::vector<std::string>{F(1) + ":Panel:down(0,0)", F(1) + ":Panel:init(0,0)", F(3) + ":Panel:begin(6,8)",
                                      F(4) + ":Panel:drag(4,4)", F(6) + ":Panel:drag(290,488)", F(7) + ":Panel:up(0,0)",
                                      F(7) + ":Panel:end(0,0)"}));
}

TEST_F(EventSystemTest, ClickNeedsNoDragAndTheReleaseOverThePressTarget) {
  struct Case {
    const char* name;
    std::vector<Vector2> path;  // press, moves..., release
    bool click;
  };
  const Vector2 p{540, 960};
  // The slip of (5, 5) is about 7 pixels and stays under the threshold, so it still clicks. Coming
  // back to the press point after a drag of 30 does not bring the click back. The last path moves
  // only 6 pixels before it is released over Other.
  const Case cases[] = {
      {"tap", {p, p}, true},
      {"on a child without handlers", {p + Vector2(10, 10), p + Vector2(10, 10)}, true},
      {"small slip", {p, p + Vector2(5, 5), p + Vector2(5, 5)}, true},
      {"drag and back", {p, p + Vector2(30, 0), p, p}, false},
      {"released over another target", {p, p + Vector2(0, 6), p + Vector2(0, 400)}, false},
  };
  for (const Case& c : cases) {
    // The cases share one world, so the log is emptied first; each case ends in a release and
    // leaves no press behind for the next.
    log.clear();
    world.Press(c.path.front());
    world.Step();
    // Plays the points between the first and the last, one per frame. The tap has two points, so
    // the loop does not run for it.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) {
      world.Move(c.path[i]);
      world.Step();
    }
    world.Release(c.path.back());
    world.Step();
    bool clicked = false;
    for (const std::string& line : log) {
      if (line.find(":click") != std::string::npos) clicked = true;
      EXPECT_EQ(line.find("Other"), std::string::npos) << c.name << ": targets are fixed at the press";
    }
    EXPECT_EQ(clicked, c.click) << c.name;
  }
}

TEST_F(EventSystemTest, HandlersRunOnlyWhileEnabledAndTargetsStayFixedAtThePress) {
  auto* rec = panel->GetComponent<Recorder>();
  const Vector2 p{540, 960};
  world.Press(p);
  world.Step();
  // Disabled after the press but before the 20 pixel move that passes the threshold, so the begin
  // falls into a frame in which the handler is off.
  rec->SetEnabled(false);
  world.Move(p + Vector2(0, 20));
  world.Step();
  rec->SetEnabled(true);
  world.Move(p + Vector2(0, 30));
  world.Step();
  world.Release(p + Vector2(0, 30));
  world.Step();
  // Nothing is logged for the second frame. The drag of the third carries (0, 10), from 20 to 30,
  // so the movement made while disabled is not made up for later.
  EXPECT_EQ(log,
            (std::vector<std::string>{F(1) + ":Panel:down(0,0)", F(1) + ":Panel:init(0,0)", F(3) + ":Panel:drag(0,10)",
                                      F(4) + ":Panel:up(0,0)", F(4) + ":Panel:end(0,0)"}))
      << "the begin went to a disabled handler and was dropped; the drag goes on";
}

TEST_F(EventSystemTest, AClickOnlyTargetLetsGoOfThePressWhenItsParentDrags) {
  GameObject* button = MakeImage("Button", panel->transform(), {100, 100}, {80, 80})->gameObject();
  button->AddComponent<ClickOnly>();
  // Button sits at (100, 100) from the centre of Panel, which is this point on the screen.
  const Vector2 b{640, 1060};
  // The press takes frame 1, the four moves of 10 pixels take frames 2 to 5 and the release frame
  // 6, which is why the tap below starts at frame 7.
  world.Drag(b, b + Vector2(0, 40), 4);
  for (const std::string& line : log) EXPECT_EQ(line.find("Button"), std::string::npos) << line;
  EXPECT_NE(std::find(log.begin(), log.end(), F(2) + ":Panel:begin(0,10)"), log.end());
  log.clear();
  world.Tap(b);
  // The press stops at Button, so Panel logs neither down nor up. The drag target is looked for
  // separately, further up the parents, so Panel still gets its init from the same press.
  EXPECT_EQ(log, (std::vector<std::string>{F(7) + ":Panel:init(0,0)", F(8) + ":Button:click"}));
}

TEST_F(EventSystemTest, SelectionIsSettledBeforeUpdateAndCancelGoesToTheSelection) {
  auto* sel = panel->AddComponent<CancelRecorder>();
  auto* es = EventSystem::current();
  world.Press({540, 960});
  world.Step();
  EXPECT_EQ(es->currentSelectedGameObject(), panel);
  world.Release({540, 960});
  // Release and back are given to the same step; cancel must be the last line, so it is handled
  // after the pointer's events.
  world.PressBack();
  world.Step();
  EXPECT_EQ(log.back(), "Panel:cancel");
  sel->interactable = false;
  world.Tap({540, 960});
  EXPECT_EQ(es->currentSelectedGameObject(), nullptr) << "not interactable: not selected";
  sel->interactable = true;
  world.Tap({540, 960});
  // This point is outside both images, so the press finds no target.
  world.Tap({10, 10});
  EXPECT_EQ(es->currentSelectedGameObject(), nullptr) << "a press on nothing clears the selection";
  world.Tap({540, 960});
  // No step follows the destroy: the selection has to read as null while the object is still
  // waiting to be removed.
  Destroy(panel);
  EXPECT_EQ(es->currentSelectedGameObject(), nullptr) << "a destroyed selection reads as none";
}

TEST_F(EventSystemTest, AnExceptionInAHandlerIsLoggedAndTheFrameGoesOn) {
  struct Thrower : public Behaviour, public IPointerDownHandler {
    ENGINE_COMPONENT(Thrower, Behaviour)
   public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
  };
  // Added after the Recorder on the same object, so both handle the same down event. The init that
  // follows in that frame shows that the throw ended just the one call.
  panel->AddComponent<Thrower>();
  world.Press({540, 960});
  world.Step();
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "boom"));
  EXPECT_EQ(log.back(), F(1) + ":Panel:init(0,0)") << "the recorder still got its calls";
}

}  // namespace
}  // namespace engine
