/*
 * Checks Transform and the Euler conversions against results worked out separately with glm. One
 * test nests three objects and compares points and rotation with matrices and quaternions
 * multiplied up level by level. The other turns angles into a quaternion and reads them back.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// The world pose of a nested object, against the same pose composed here by plain matrices:
// translation x rotation x scale, parent after parent.
TEST(Transform, WorldPointsAndRotationsComposeTheParentsPoses) {
  TestWorld world;
  world.StartWithScene("Main", [] {});
  struct Pose {
    Vector3 position, euler, scale;
  };
  // Uneven and mirrored scales under turned parents skew the space, so the chain cannot be reduced
  // to one position, rotation and scale.
  const Pose poses[] = {{{540, 960, 0}, {0, 0, 30}, {2, 2, 1}},
                        {{-40, 120, 5}, {10, 20, -75}, {-1, 1, 1}},
                        {{7, -3, 0}, {0, 0, 200}, {0.5f, 3, 1}}};
  // Null for the first level, which makes it a root.
  Transform* t = nullptr;
  Matrix4x4 expected(1.f);
  Quaternion rotation = math::Identity();
  for (const Pose& p : poses) {
    GameObject* go = GameObject::Create("level", t);
    t = go->transform();
    t->SetLocalPosition(p.position);
    t->SetLocalRotation(math::Euler(p.euler));
    t->SetLocalScale(p.scale);
    expected = expected * glm::translate(Matrix4x4(1.f), p.position) * glm::mat4_cast(math::Euler(p.euler)) *
               glm::scale(Matrix4x4(1.f), p.scale);
    rotation = rotation * math::Euler(p.euler);
  }
  const Vector3 point{12, -34, 2};
  const Vector3 want = Vector3(expected * Vector4(point, 1.f));
  EXPECT_LT(glm::distance(t->TransformPoint(point), want), 1e-3f);
  EXPECT_LT(glm::distance(t->InverseTransformPoint(want), point), 1e-3f);
  EXPECT_LT(glm::distance(Vector3(t->localToWorldMatrix() * Vector4(point, 1.f)), want), 1e-3f);
  // A quaternion and its negative are the same rotation, so the size of the dot product is
  // compared with 1.
  EXPECT_GT(std::fabs(glm::dot(t->rotation(), rotation)), 1 - 1e-6f) << "the same turn";
}

TEST(Transform, EulerAnglesReadBackWhatMadeThem) {
  struct Case {
    Vector3 made, read;
  };
  // Angles read back lie from 0 up to 360: -90 gives 270 and 540 gives 180. 359.9999 has to be
  // read as 0, since a plain 359.9999 would lie about 360 away from it.
  const Case cases[] = {
      {{0, 0, 30}, {0, 0, 30}},     {{0, 0, -90}, {0, 0, 270}},     {{0, 0, 540}, {0, 0, 180}},
      {{0, 0, 0}, {0, 0, 0}},       {{0, 0, 359.9999f}, {0, 0, 0}}, {{20, 0, 45}, {20, 0, 45}},
      {{0, -30, 10}, {0, 330, 10}}, {{15, 25, 35}, {15, 25, 35}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.made.x << "," << c.made.y << "," << c.made.z);
    const Quaternion q = math::Euler(c.made);
    // The turn is z, then x, then y, whichever path makes it.
    const Quaternion general = glm::angleAxis(glm::radians(c.made.y), Vector3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(c.made.x), Vector3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(c.made.z), Vector3(0, 0, 1));
    EXPECT_GT(std::fabs(glm::dot(q, general)), 1 - 1e-6f);
    EXPECT_LT(glm::distance(math::ToEuler(q), c.read), 2e-3f);
  }
}

}  // namespace
