#pragma once
// The last rendered frame, for screenshots; set by the module that renders.
#include <functional>
#include <memory>

namespace engine {

class Texture;

std::function<std::shared_ptr<Texture>()>& LastFrameSource();

}  // namespace engine
