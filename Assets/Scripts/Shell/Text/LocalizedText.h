#pragma once
// Sets the UI text of its object from the text table on its first frame: the text of `key`, or,
// with replaceKeys, the laid-out text used as a format whose {0}, {1}... take the texts of those keys.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class LocalizationManager;

class LocalizedText : public engine::Behaviour {
  ENGINE_COMPONENT(LocalizedText, engine::Behaviour)

 public:
  std::string key;
  std::vector<std::string> replaceKeys;

  void Start() override;
  // Sets the text from a table; again with another table, the laid-out format is still the one
  // the text had before the first call (so a text can be shown in each language in turn).
  void Localize(const LocalizationManager& table);

 private:
  std::optional<std::string> laidOut;
};
