#include "engine/core/Math.h"

#include <cmath>

namespace engine::math {

Quaternion Euler(const Vector3& d) {
  // A turn about z alone, as every 2D pose is: one sine and cosine instead of three.
  if (d.x == 0.f && d.y == 0.f) return glm::angleAxis(d.z * Deg2Rad, Vector3(0, 0, 1));
  Quaternion qx = glm::angleAxis(d.x * Deg2Rad, Vector3(1, 0, 0));
  Quaternion qy = glm::angleAxis(d.y * Deg2Rad, Vector3(0, 1, 0));
  Quaternion qz = glm::angleAxis(d.z * Deg2Rad, Vector3(0, 0, 1));
  return qy * qx * qz;
}

float Repeat(float t, float length) {
  float r = t - std::floor(t / length) * length;
  return r >= length ? 0.f : r;
}

Vector3 ToEuler(const Quaternion& q) {
  auto norm = [](float rad) {
    float deg = Repeat(rad * Rad2Deg, 360.f);
    // Snap values that are a rounding error away from a whole turn.
    if (deg > 359.9995f) deg = 0.f;
    return deg;
  };
  // A turn about z alone (products of such turns stay exactly so): its angle, without the matrix.
  if (q.x == 0.f && q.y == 0.f) return Vector3(0.f, 0.f, norm(2.f * std::atan2(q.z, q.w)));
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto R = [&](int row, int col) { return m[col][row]; };
  float sx = -R(1, 2);
  sx = sx > 1.f ? 1.f : (sx < -1.f ? -1.f : sx);
  float x = std::asin(sx), y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(R(0, 2), R(2, 2));
    z = std::atan2(R(1, 0), R(1, 1));
  } else {
    y = std::atan2(-R(2, 0), R(0, 0));
    z = 0.f;
  }
  return Vector3(norm(x), norm(y), norm(z));
}

}  // namespace engine::math
