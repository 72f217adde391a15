/*
 * Holds one replaceable frame callback, empty until a module assigns it.
 */
#include "engine/FrameSource.h"

namespace engine {

std::function<std::shared_ptr<Texture>()>& LastFrameSource() {
  static std::function<std::shared_ptr<Texture>()> source;
  return source;
}

}  // namespace engine
