#pragma once
// The game's texts in the device language: English first, the device language's file laid over
// it, once, when the manager is created. Persistent; a copy brought by a later scene destroys itself.
#include <string>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class LocalizationManager : public engine::Behaviour {
  ENGINE_COMPONENT(LocalizationManager, engine::Behaviour)

 public:
  static engine::Ref<LocalizationManager> instance;

  std::unordered_map<std::string, std::string> localizedText;
  std::string missingTextString = "Localized text not found";

  void Awake() override;

  // Lays one language file ("localizedText_fr") over the table; a missing or unreadable file
  // leaves the table as it was.
  void LoadLocalizedText(const std::string& fileName);
  std::string GetLocalizedValue(const std::string& key) const;

  // The file laid over English for a system language; empty when English alone serves.
  static std::string LanguageFileFor(engine::SystemLanguage language);
};
