#pragma once
// A particle emitter simulated in world space, advanced in the Animate phase by the game-time step.
//
// Emission runs from Play for `duration` seconds (again and again with `loop`): `rateOverTime`
// particles a second, evenly spaced, plus each burst's `count` when the cycle passes its time.
// A particle starts at a random point of the shape's circle (`radius`) and moves along the
// shape's direction — up (+y), turned by the shape's z rotation and then the object's — spread
// at random up to `angle` degrees either side, at `startSpeed`; gravity pulls it down by
// `gravityModifier` × 9.81 units/s². Its size is `startSize`; its colour is taken at a random
// point of `startColor`; it dies after `startLifetime` seconds.
// Stop ends emission and lets live particles finish; Clear removes them; IsAlive is true while
// it emits or any particle lives. Random draws come from the engine's one generator.
// On a UI object its particles are drawn by a ParticleSystemRenderer, added with it.
#include <vector>

#include "engine/anim/Gradient.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class EngineCore;

class ParticleSystem : public Behaviour {
  ENGINE_COMPONENT(ParticleSystem, Behaviour)

 public:
  struct Burst {
    float time = 0.0f;
    int count = 1;
  };
  struct Shape {
    float angle = 25.0f;  // degrees either side of the direction
    float radius = 1.0f;
    Vector3 rotation{0, 0, 0};  // degrees; z turns the direction in the plane
  };
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float size;
    Color color;
    float age;
    float lifetime;
  };

  ParticleSystem() = default;
  // A copy takes the settings; it starts with no particles and not playing.
  ParticleSystem(const ParticleSystem& o);

  static void Install(EngineCore& core);

  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Gradient startColor = Gradient::Solid(Color::White());
  float gravityModifier = 0.0f;
  float rateOverTime = 10.0f;
  std::vector<Burst> bursts;
  Shape shape;
  int maxParticles = 1000;

  void Play();
  void Stop();  // stops emitting; live particles finish
  void Clear();
  bool isPlaying() const { return playing; }
  bool IsAlive() const { return playing || !particles.empty(); }
  int particleCount() const { return static_cast<int>(particles.size()); }
  const std::vector<Particle>& Particles() const { return particles; }
  // Seconds into the current emission cycle.
  float time() const { return cycleTime; }

  void Simulate(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  ~ParticleSystem() override;

 protected:
  void OnAttached() override;

 private:
  void Emit(int count);
  void AddRendererOnUiObject();

  std::vector<Particle> particles;
  bool playing = false;
  bool playedOnAwake = false;
  float cycleTime = 0.0f;
  double emitCarry = 0.0;   // fraction of a particle owed by the rate
  bool freshCycle = false;  // bursts at the cycle's start are still due
  bool copied = false;      // made by Instantiate's copy rather than added
};

}  // namespace engine
