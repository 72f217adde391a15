#include "engine/anim/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/QuadGeometry.h"

namespace engine {
namespace {

// White with a soft edge; the vertex colour tints it.
const Texture* RoundDot() {
  static const std::shared_ptr<Texture> dot = [] {
    constexpr int n = 32;
    auto t = std::make_shared<Texture>(n, n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float d = std::hypot(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f) / 16.f;
        t->SetPixel(x, y, Color(1, 1, 1, std::clamp((1 - d) * 3, 0.f, 1.f)));
      }
    return t;
  }();
  return dot.get();
}

}  // namespace

const Texture* ParticleSystemRenderer::PopulateMesh(Mesh& mesh, const Affine2D&) {
  const ParticleSystem* ps = gameObject() ? gameObject()->GetComponent<ParticleSystem>() : nullptr;
  if (!ps || !ps->enabled() || ps->Particles().empty()) return nullptr;
  const Texture* tex = nullptr;
  Rect uv(0, 0, 1, 1);
  Vector2 shape{1, 1};  // the quad's sides as fractions of the size
  if (sprite && sprite->texture()) {
    tex = sprite->texture().get();
    uv = sprite->uvRect();
    const Rect r = sprite->rect();
    const float longer = std::max(r.width, r.height);
    if (longer > 0) shape = {r.width / longer, r.height / longer};
  } else if (dot == Dot::Round) {
    tex = RoundDot();
  }
  // Particles are simulated in world space, which is screen pixels: the object's pose is not applied.
  for (const ParticleSystem::Particle& p : ps->Particles()) {
    const Vector2 half = shape * (p.size * 0.5f);
    QuadGeometry::AppendQuad(
        mesh, QuadGeometry::AxisAligned(Rect(p.position.x - half.x, p.position.y - half.y, 2 * half.x, 2 * half.y)), uv,
        p.color * color);
  }
  return tex;
}

}  // namespace engine
