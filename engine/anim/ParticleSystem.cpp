/*
 * Keeps the awake particle systems in one list, sorted by creation, and steps each active one from
 * a hook in the Animate phase. Awake registers a system, and OnDestroy or the destructor removes
 * it. Simulate first ages, moves and removes live particles, then works out how many are due and
 * hands the number to Emit. The sorted list also fixes the order in which systems draw from the
 * shared random generator.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/core/EngineCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/device/Random.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<ParticleSystem*>& Systems() {
  static std::vector<ParticleSystem*> list;  // creation order
  static StaticReset reset{[] { list.clear(); }};
  return list;
}

constexpr float kGravity = 9.81f;

}  // namespace

// Every setting has to be listed here, or copies fall back to its default. playedOnAwake is left
// out, so a copy plays at its own first enable.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Behaviour(o),
      duration(o.duration),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startColor(o.startColor),
      gravityModifier(o.gravityModifier),
      rateOverTime(o.rateOverTime),
      bursts(o.bursts),
      shape(o.shape),
      maxParticles(o.maxParticles),
      copied(true) {}

void ParticleSystem::Install(EngineCore& core) {
  EngineCore* owner = &core;
  core.AddPhaseHook(FramePhase::Animate, [owner] {
    // The hook walks a snapshot of refs, so a change to the list during the loop cannot upset the
    // iteration.
    std::vector<Ref<ParticleSystem>> list(Systems().begin(), Systems().end());
    const float dt = static_cast<float>(static_cast<double>(owner->Clock().DeltaNs()) / 1e9);
    for (auto& ref : list) {
      ParticleSystem* p = ref.get();
      if (p && p->isActiveAndEnabled() && !p->IsDestroying()) p->Simulate(dt);
    }
  });
}

void ParticleSystem::AddRendererOnUiObject() {
  GameObject* go = gameObject();
  // The check for an existing renderer lets both OnAttached and Awake call this without adding
  // two.
  if (go && dynamic_cast<RectTransform*>(go->transform()) && !go->GetComponent<ParticleSystemRenderer>())
    go->AddComponent<ParticleSystemRenderer>();
}

// Added by code, it draws at once, so a scene can set up its renderer while it is built. A copy
// brings its renderer along; adding one from its attach hook would grow the component list while
// Instantiate walks it, so a copy that lacks one gets it at Awake.
void ParticleSystem::OnAttached() {
  if (!copied) AddRendererOnUiObject();
}

void ParticleSystem::Awake() {
  AddRendererOnUiObject();
  auto& list = Systems();
  if (std::find(list.begin(), list.end(), this) != list.end()) return;
  // Systems may wake in another order than they were created, so each is inserted at its sorted
  // place.
  auto at = std::upper_bound(list.begin(), list.end(), this, [](const ParticleSystem* a, const ParticleSystem* b) {
    return a->CreationOrder() < b->CreationOrder();
  });
  list.insert(at, this);
}

void ParticleSystem::OnEnable() {
  // Happens once per object: disabling and enabling it again does not restart a system that was
  // stopped.
  if (playOnAwake && !playedOnAwake) {
    playedOnAwake = true;
    Play();
  }
}

void ParticleSystem::OnDestroy() {
  auto& list = Systems();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Covers an object deleted without OnDestroy, which would leave a dangling pointer in the list; a
// second removal finds nothing.
ParticleSystem::~ParticleSystem() { OnDestroy(); }

// Does nothing while already playing, so the cycle is not restarted; particles still alive from an
// earlier run stay.
void ParticleSystem::Play() {
  if (playing) return;
  playing = true;
  cycleTime = 0.0f;
  emitCarry = 0.0;
  freshCycle = true;
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Clear() { particles.clear(); }

void ParticleSystem::Emit(int count) {
  const Transform* t = transform();
  const Vector3 origin = t ? t->position() : Vector3{0, 0, 0};
  const float turn = shape.rotation.z + (t ? t->eulerAngles().z : 0.0f);
  // Particles beyond maxParticles are dropped, not owed to a later step.
  for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
    Particle p;
    const float spread = Random::Range(-shape.angle, shape.angle);
    // The 90 degrees make an unturned shape point up: turn and spread of 0 give the direction (0,
    // 1).
    const float a = (90.0f + turn + spread) * std::numbers::pi_v<float> / 180.0f;
    // The square root spreads the points evenly over the disc; without it they would crowd the
    // centre. A draw of 0.25 lands at half the radius, which encloses a quarter of the area.
    const float r = shape.radius * std::sqrt(Random::value());
    const float at = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    p.position = {origin.x + r * std::cos(at), origin.y + r * std::sin(at)};
    p.velocity = Vector2{std::cos(a), std::sin(a)} * startSpeed;
    p.size = startSize;
    p.color = startColor.Evaluate(Random::value());
    p.age = 0.0f;
    p.lifetime = startLifetime;
    particles.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  // Live particles age and move.
  const Vector2 gravity{0.0f, -kGravity * gravityModifier};
  for (auto& p : particles) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Runs before the playing test, so particles die out after Stop too, and before emission, so the
  // dead free room under maxParticles.
  particles.erase(
      std::remove_if(particles.begin(), particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
      particles.end());
  if (!playing) return;

  // Emission over (cycleTime, cycleTime + dt], cycle by cycle.
  float left = dt;
  // The limit ends the loop when a looping duration is 0 and left never shrinks.
  for (int cycles = 0; cycles < 64; ++cycles) {
    const float from = cycleTime;
    const float to = std::min(from + left, duration);
    const float used = to - from;
    emitCarry += static_cast<double>(rateOverTime) * used;
    // The tiny addition counts a sum such as 0.9999999 as a whole particle. At 10 a second and
    // steps of 0.016 s each step adds 0.16, so the seventh reaches 1.12, emits one and carries
    // 0.12.
    int n = static_cast<int>(std::floor(emitCarry + 1e-6));
    emitCarry -= n;
    // The interval leaves out its start, so a burst exactly on a step boundary fires once;
    // freshCycle lets in one at time 0.
    for (const Burst& b : bursts)
      if ((b.time > from || (freshCycle && b.time == from)) && b.time <= to) n += b.count;
    freshCycle = false;
    // New particles keep age 0 and their starting place until the next Simulate.
    Emit(n);
    cycleTime = to;
    left -= used;
    if (to < duration) break;
    if (!loop) {
      playing = false;
      break;
    }
    cycleTime = 0.0f;
    freshCycle = true;
    // Leaves freshCycle set, so a burst at time 0 waits for the next step.
    if (left <= 0) break;
  }
}

}  // namespace engine
