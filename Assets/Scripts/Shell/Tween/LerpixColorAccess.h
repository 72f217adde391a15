#pragma once
// Where colour tweens find an object's colours and write them back: the UI image, and any source
// added. Sources are asked in order and the first that knows the object answers; each may hold
// several colour slots.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Value.h"

class LerpixColorAccess {
 public:
  struct Source {
    std::string name;
    // Fills the object's colours and returns true, or returns false when it has none of this kind.
    std::function<bool(engine::GameObject*, std::vector<engine::ValueColor>&)> read;
    std::function<void(engine::GameObject*, const std::vector<engine::ValueColor>&)> write;
  };

  // The colours an object gave, and the way back to where they came from (empty when no source
  // knew the object).
  struct Found {
    std::vector<engine::ValueColor> colors;
    std::function<void(engine::GameObject*, const std::vector<engine::ValueColor>&)> write;
  };

  // Ahead of the built-in sources (a component that draws with a colour of its own).
  static void AddSource(Source source);
  static Found Read(engine::GameObject* object);
  // Writes back through the source that was read; a failed read writes nothing.
  static void Write(engine::GameObject* object, const Found& found, const std::vector<engine::ValueColor>& colors);
};
