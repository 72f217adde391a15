/*
 * Drives the engine's by-name calls, events, tables and transforms, mostly in a TestWorld whose
 * frames are stepped by hand. The small behaviours list their methods by name in DeclareMessages,
 * and Invoke and SendMessage reach them through those names. A test makes its calls, steps a known
 * number of frames and then reads a counter or a shared string, so the step length decides which
 * calls have fallen due.
 */
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/core/Event.h"
#include "engine/core/Objects.h"
#include "engine/core/Table.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using testing_support::HookRecorder;
using testing_support::Journal;

namespace {
struct Counter : Behaviour {
  ENGINE_COMPONENT(Counter, Behaviour)
 public:
  int calls = 0;
  std::string lastText;
  void Tick() { ++calls; }
  void Named(std::string s) { lastText = s; }
  static void DeclareMessages(MessageMap<Counter>& m) {
    m.Add("Tick", &Counter::Tick);
    m.Add("Named", &Counter::Named);
  }
};
struct SubCounter : Counter {
  ENGINE_COMPONENT(SubCounter, Counter)
 public:
  int own = 0;
  void Own() { ++own; }
  static void DeclareMessages(MessageMap<SubCounter>& m) { m.Add("Own", &SubCounter::Own); }
};
}  // namespace

TEST(Invoke, FiresAfterHalfASecondOfGameTimeAndCanBeCancelled) {
  TestWorld world;  // 1/60 s frames
  world.StartWithScene("Main", [] {});
  auto* c = GameObject::Create("c")->AddComponent<Counter>();
  c->Invoke("Tick", 0.5f);
  EXPECT_TRUE(c->IsInvoking("Tick"));
  // 29 frames make 0.483 s, just short of the delay; the 30th reaches 0.5 s.
  world.Step(29);
  EXPECT_EQ(c->calls, 0);
  world.Step(1);
  EXPECT_EQ(c->calls, 1);
  EXPECT_FALSE(c->IsInvoking("Tick"));

  c->Invoke("Tick", 0.5f);
  world.Step(10);
  c->CancelInvoke("Tick");
  world.Step(40);
  EXPECT_EQ(c->calls, 1);

  c->Invoke("Tick", 0.5f);
  // Delays count game time, so at scale 0 a hundred frames bring the call no nearer. Once the
  // scale is back it still needs its full 30 frames.
  Time::SetTimeScale(0.f);
  world.Step(100);
  EXPECT_EQ(c->calls, 1);
  Time::SetTimeScale(1.f);
  world.Step(30);
  EXPECT_EQ(c->calls, 2);
}

// A cancel finds every call still pending, after others of the behaviour have fired, while a
// repeating one goes on, and not a copy's: a copy of the object carries no calls.
TEST(Invoke, CancelReachesWhatIsStillPendingAfterFiredRepeatingAndCopiedCalls) {
  TestWorld world;  // 1/60 s frames
  world.StartWithScene("Main", [] {});
  auto* c = GameObject::Create("c")->AddComponent<Counter>();
  c->Invoke("Tick", 0.05f);
  c->InvokeRepeating("Tick", 0.1f, 0.1f);
  world.StepSeconds(0.25);  // 0.05, 0.1, 0.2
  EXPECT_EQ(c->calls, 3);
  auto* copy = Instantiate(c->gameObject())->GetComponent<Counter>();
  EXPECT_FALSE(copy->IsInvoking("Tick"));
  copy->CancelInvoke();
  EXPECT_TRUE(c->IsInvoking("Tick"));
  // The one-shot call has fired, so this ends the repeating one, next due at 0.3 s. Left alone it
  // would fire about ten times in the second that follows.
  c->CancelInvoke("Tick");
  EXPECT_FALSE(c->IsInvoking("Tick"));
  world.StepSeconds(1.0);
  EXPECT_EQ(c->calls, 3);

  c->Invoke("Tick", 0.5f);
  c->InvokeRepeating("Tick", 0.2f, 0.1f);
  c->CancelInvoke();
  world.StepSeconds(1.0);
  EXPECT_EQ(c->calls, 3);
  EXPECT_EQ(copy->calls, 3);  // the copy's own count, copied; it never fired
}

TEST(Invoke, RepeatingCallsDoNotDriftAndKeepFiringWhileDisabled) {
  TestWorld::Options o;
  // 64 of these steps make exactly one second, while the 0.1 s interval is 6.4 steps. Counting
  // each interval from the frame that fired would stretch it to 7 steps and give 7 calls in the
  // second instead of 8.
  o.stepNs = 15'625'000;  // 1/64 s
  TestWorld world(o);
  world.StartWithScene("Main", [] {});
  auto* c = GameObject::Create("c")->AddComponent<Counter>();
  c->InvokeRepeating("Tick", 0.25f, 0.1f);
  c->SetEnabled(false);
  world.StepSeconds(1.0);  // due at 0.25, 0.35, ..., 0.95: 8 calls
  EXPECT_EQ(c->calls, 8);
}

namespace {
// Writes its calls into one shared order; "A" also cancels "D" and asks for "E" at once.
struct Recorder : Behaviour {
  ENGINE_COMPONENT(Recorder, Behaviour)
 public:
  // Points at the test's string and must be set before the first call fires, as the methods write
  // straight through it.
  std::string* order = nullptr;
  void A() {
    *order += "A";
    // D is due at 0.32 s, in the same long frame as A at 0.3 s, so this cancels a call whose time
    // has already come.
    CancelInvoke("D");
    Invoke("E", 0.f);
  }
  void B() { *order += "B"; }
  void C() { *order += "C"; }
  void D() { *order += "D"; }
  void E() { *order += "E"; }
  void R() { *order += "R"; }
  static void DeclareMessages(MessageMap<Recorder>& m) {
    m.Add("A", &Recorder::A);
    m.Add("B", &Recorder::B);
    m.Add("C", &Recorder::C);
    m.Add("D", &Recorder::D);
    m.Add("E", &Recorder::E);
    m.Add("R", &Recorder::R);
  }
};
}  // namespace

// One long frame: what fell due fires earliest first, ties in the order the calls were made; a
// call cancelled by an earlier one of the frame does not fire, and one made meanwhile waits.
TEST(Invoke, DueCallsFireEarliestFirstAndCallsMadeMeanwhileWaitForTheNextFrame) {
  TestWorld::Options o;
  o.stepNs = 333'333'333;  // the longest step game time takes
  TestWorld world(o);
  world.StartWithScene("Main", [] {});
  std::string order;
  auto* r = GameObject::Create("r")->AddComponent<Recorder>();
  r->order = &order;
  r->Invoke("A", 0.3f);
  r->Invoke("B", 0.1f);
  r->Invoke("C", 0.1f);
  r->Invoke("D", 0.32f);
  r->InvokeRepeating("R", 0.15f, 0.1f);
  // Game time reaches 0.333 s: B and C at 0.1, R at 0.15 and 0.25, then A at 0.3.
  world.Step();
  EXPECT_EQ(order, "BCRRA");
  world.Step();  // E was due at once, before the next R
  // The second frame ends at 0.667 s and so takes in R at 0.35, 0.45, 0.55 and 0.65.
  EXPECT_EQ(order, "BCRRAERRRR");

  // Many pending calls, a few due each frame: each fires once, the rest keep waiting.
  order.clear();
  // Ends the repeat of R, which would otherwise keep writing to the string whose length is counted
  // below.
  r->CancelInvoke();
  std::vector<Recorder*> many;
  for (int i = 0; i < 300; ++i) {
    many.push_back(GameObject::Create("m")->AddComponent<Recorder>());
    many.back()->order = &order;
    // Frame i covers the time from i/3 to (i+1)/3 s from here, and call i falls 0.2 s into it, far
    // enough from both ends that rounding cannot move it to a neighbour.
    many.back()->Invoke("B", 0.2f + i / 3.f);
  }
  for (int frame = 0; frame < 300; ++frame) {
    world.Step();
    ASSERT_EQ(order.size(), static_cast<size_t>(frame + 1));
    EXPECT_FALSE(many[frame]->IsInvoking("B"));
    if (frame + 1 < 300) { EXPECT_TRUE(many[frame + 1]->IsInvoking("B")); }
  }
}

TEST(Messages, SendMessageReachesEveryDeclaringComponentAndSubclassesInheritMethods) {
  TestWorld world;
  world.StartWithScene("Main", [] {});
  auto* go = GameObject::Create("target");
  auto* a = go->AddComponent<Counter>();
  auto* b = go->AddComponent<SubCounter>();
  b->SetEnabled(false);  // disabled components still get messages
  go->SendMessage("Tick");
  go->SendMessage("Own");
  go->SendMessage("Nobody");  // no receiver is not an error
  EXPECT_EQ(a->calls, 1);
  EXPECT_EQ(b->calls, 1);
  EXPECT_EQ(b->own, 1);
  EXPECT_TRUE(SendMessageTo("target", "Named", Value("hi")));
  EXPECT_EQ(a->lastText, "hi");
  EXPECT_FALSE(SendMessageTo("nobody", "Named", Value("x")));
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "nobody"));
}

TEST(Events, HandlerRemovedDuringARaiseStillRunsInIt) {
  Event<int> e;
  std::vector<std::string> ran;
  int second = 0;
  // second is captured by reference because its id is known only after this handler is added; by
  // the time Raise runs, it has been set.
  e.Add([&](int) {
    ran.push_back("first");
    e.Remove(second);
    e.Add([&](int) { ran.push_back("added"); });
  });
  second = e.Add([&](int) { ran.push_back("second"); });
  e.Raise(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  ran.clear();
  e.Raise(2);
  // The first handler adds one more here, but it too waits for the next raise, so a single "added"
  // is seen.
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

TEST(Events, SameObjectAndMethodRemovesTheHandler) {
  struct Sink {
    int n = 0;
    void On(int v) { n += v; }
  } sink;
  Event<int> e;
  e.Add(&sink, &Sink::On);
  EXPECT_TRUE(e.HasHandlers());
  e.Remove(&sink, &Sink::On);
  EXPECT_FALSE(e.HasHandlers());
  e.Raise(5);
  EXPECT_EQ(sink.n, 0);
}

TEST(Events, AnEmptyHandlerIsSkippedAndTheOthersRun) {
  Event<int> e;
  int sum = 0;
  e.Add(Event<int>::Handler{});
  e.Add([&](int v) { sum += v; });
  EXPECT_EQ(e.HandlerCount(), 2u);
  e.Raise(3);
  EXPECT_EQ(sum, 3);
}

TEST(Table, KeysAreLoweredAndOrderKept) {
  Table t{{"Position", Value(Vector3(1, 2, 3))}, {"time", Value(2.f)}};
  t.Set("EaseType", Value("linear"));
  // Lowered, this is a key already held, so the value is replaced where it stands and the size
  // stays 3.
  t.Set("TIME", Value(3.f));
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t.Items()[0].first, "position");
  EXPECT_EQ(t.Items()[1].first, "time");
  EXPECT_FLOAT_EQ(t.Get("Time").AsFloat(), 3.f);
  EXPECT_TRUE(t.Has("easetype"));
}

TEST(Transform, EulerAnglesRoundTripAndPointsTransform) {
  TestWorld world;
  world.StartWithScene("Main", [] {});
  auto* p = GameObject::Create("p");
  auto* c = GameObject::Create("c", p->transform());
  p->transform()->SetPosition({10, 0, 0});
  p->transform()->SetEulerAngles({0, 0, 90});
  p->transform()->SetLocalScale({2, 2, 2});
  c->transform()->SetLocalPosition({1, 0, 0});
  // The child's (1,0,0) is scaled to (2,0,0), turned by 90 degrees to (0,2,0), then moved to
  // (10,2,0).
  Vector3 w = c->transform()->position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.y, 2, 1e-4);
  Vector3 back = p->transform()->InverseTransformPoint(w);
  EXPECT_NEAR(back.x, 1, 1e-4);
  const Vector3 angles[] = {{0, 0, 45}, {30, 0, 0}, {0, 60, 0}, {10, 20, 30}, {0, 0, 270}};
  for (auto a : angles) {
    c->transform()->SetLocalEulerAngles(a);
    Vector3 r = c->transform()->localEulerAngles();
    EXPECT_NEAR(r.x, a.x, 1e-3);
    EXPECT_NEAR(r.y, a.y, 1e-3);
    EXPECT_NEAR(r.z, a.z, 1e-3);
  }
  c->transform()->SetLocalEulerAngles({0, 0, 0});
  c->transform()->Rotate({0, 0, 90}, Space::World);
  EXPECT_NEAR(c->transform()->eulerAngles().z, 180, 1e-3);
  // A world move ignores the parent's turn and scale: x goes from 10 to 11, though locally the
  // step is (0,-0.5,0).
  c->transform()->Translate({1, 0, 0}, Space::World);
  EXPECT_NEAR(c->transform()->position().x, 11, 1e-4);
}

TEST(Transform, SiblingOrder) {
  TestWorld world;
  world.StartWithScene("Main", [] {});
  auto* p = GameObject::Create("p");
  auto* a = GameObject::Create("a", p->transform());
  auto* b = GameObject::Create("b", p->transform());
  auto* c = GameObject::Create("c", p->transform());
  c->transform()->SetAsFirstSibling();
  // The order is c, a, b at this point; a goes to the end and b closes up to index 1.
  a->transform()->SetSiblingIndex(2);
  EXPECT_EQ(p->transform()->GetChild(0)->gameObject(), c);
  EXPECT_EQ(p->transform()->GetChild(1)->gameObject(), b);
  EXPECT_EQ(p->transform()->GetChild(2)->gameObject(), a);
  EXPECT_EQ(p->transform()->Find("b")->gameObject(), b);
  EXPECT_EQ(GameObject::Find("p/a"), a);
}
