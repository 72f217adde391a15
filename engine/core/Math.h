#pragma once
// Vectors and quaternions of the engine (glm).
#define GLM_FORCE_DEPTH_ZERO_TO_ONE
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// Space of Translate and Rotate.
enum class Space { Self, World };

namespace math {
constexpr float Deg2Rad = 0.017453292519943295f;
constexpr float Rad2Deg = 57.29577951308232f;
// Euler angles in degrees, applied z, then x, then y (the usual order of 2D/3D game engines).
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// Degrees in [0, 360).
Vector3 ToEuler(const Quaternion& q);
inline Quaternion Identity() { return Quaternion(1.f, 0.f, 0.f, 0.f); }
float Repeat(float t, float length);
}  // namespace math
}  // namespace engine
