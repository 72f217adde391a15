#pragma once
// Triangles in the form the render device draws them.
#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  bool Empty() const { return indices.empty(); }
};

}  // namespace engine
