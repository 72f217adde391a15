#include "Scripts/Gameplay/Pupils.h"

#include <algorithm>

#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/core/Input.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

bool Pupils::Active = false;

namespace {
engine::StaticReset resetPupils{[] { Pupils::Active = false; }};

// How far the pupils lean per pixel of the finger's offset: sideways; upwards; downwards, where
// the offset counts up to kMostDown pixels.
constexpr float kSideways = 0.033f;
constexpr float kUpwards = 0.02f;
constexpr float kDownwards = 0.06f;
constexpr float kMostDown = 430;
// The share of the way to the target covered per second of frame time (at most all of it).
constexpr float kApproachPerSecond = 15;
}  // namespace

void Pupils::Start() {
  const engine::Vector3 p = transform()->localPosition();
  startLocalPosition = {p.x, p.y};
}

void Pupils::Update() {
  if (engine::Input::GetMouseButtonUp(0)) {
    BackToStartPosition();
    Active = false;
  } else if (Active) {
    if (engine::Input::GetMouseButtonDown(0)) {
      StopBackToStartPosition();
    } else if (engine::Input::GetMouseButton(0)) {
      Move();
    }
  }
}

void Pupils::Move() {
  const engine::Vector3 local(startLocalPosition.x, startLocalPosition.y, 0);
  const engine::Transform* parent = transform()->parent();
  const engine::Vector3 s = parent ? parent->TransformPoint(local) : local;
  const engine::Vector3 p = engine::Input::mousePosition();
  float dy = p.y - s.y;
  float f = kUpwards;
  if (dy < 0) {
    f = kDownwards;
    dy = std::max(dy, -kMostDown);
  }
  const engine::Vector3 target(s.x + (p.x - s.x) * kSideways, s.y + dy * f, 0);
  const float t = std::clamp(engine::Time::deltaTime() * kApproachPerSecond, 0.f, 1.f);
  engine::Vector3 now = transform()->position();
  now += (target - now) * t;
  now.z = 0;
  transform()->SetPosition(now);
}

void Pupils::BackToStartPosition() {
  Lerpix::MoveTo(gameObject(), Lerpix::Hash("position", engine::Vector3(startLocalPosition.x, startLocalPosition.y, 0),
                                            "time", 0.2f, "islocal", true));
}

void Pupils::StopBackToStartPosition() { Lerpix::Stop(gameObject()); }
