#pragma once
// Sets the UI text of its object from the text table on its first frame: the text of `key`, or,
// with replaceKeys, the laid-out text used as a format whose {0}, {1}... take the texts of those keys.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class LocalizedText : public engine::Behaviour {
  ENGINE_COMPONENT(LocalizedText, engine::Behaviour)

 public:
  std::string key;
  std::vector<std::string> replaceKeys;

  void Start() override;
};
