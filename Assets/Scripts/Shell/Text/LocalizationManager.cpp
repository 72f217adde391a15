/*
 * Builds one table of texts by key and answers look-ups from it. Awake claims the single instance,
 * then reads the English file and the device language's file through ShellResources, each laid
 * over what is already there. LocalizedText reaches the finished table through the instance.
 */
#include "Scripts/Shell/Text/LocalizationManager.h"

#include <fmt/format.h>

#include "Scripts/Shell/Text/LocalizationData.h"
#include "Scripts/Shell/ShellResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingleton.h"

engine::Ref<LocalizationManager> LocalizationManager::instance;

void LocalizationManager::Awake() {
  if (!engine::SceneSingleton::Claim(instance, this, engine::SceneSingleton::LaterCopy::Destroy)) return;
  // English goes in first, so a key the second file lacks keeps its English text.
  LoadLocalizedText("localizedText_en");
  std::string second = LanguageFileFor(engine::Application::systemLanguage());
  if (!second.empty()) LoadLocalizedText(second);
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
  // Nothing of a broken file is taken, so the texts read before it stay whole.
  auto data = ShellResources::LoadRecord<LocalizationData>(
      fileName, {"Cannot find file!", "Language file {} is not readable ({}); its texts are skipped"});
  if (!data) return;
  // The later entry wins, both between files and for a key repeated inside one file.
  for (auto& item : data->items) localizedText[item.key] = std::move(item.value);
  engine::Log::Info(fmt::format("Data loaded, dictionary contains: {} entries", localizedText.size()));
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
  auto it = localizedText.find(key);
  // An unknown key gives the placeholder text, so a gap shows on screen instead of failing.
  return it == localizedText.end() ? missingTextString : it->second;
}

std::string LocalizationManager::LanguageFileFor(engine::SystemLanguage language) {
  using engine::SystemLanguage;
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return "localizedText_ch";
    case SystemLanguage::Dutch: return "localizedText_du";
    case SystemLanguage::French: return "localizedText_fr";
    case SystemLanguage::German: return "localizedText_de";
    case SystemLanguage::Hebrew: return "localizedText_he";
    case SystemLanguage::Italian: return "localizedText_it";
    case SystemLanguage::Japanese: return "localizedText_jp";
    case SystemLanguage::Korean: return "localizedText_ko";
    case SystemLanguage::Portuguese: return "localizedText_po";
    case SystemLanguage::Spanish: return "localizedText_es";
    case SystemLanguage::Swedish: return "localizedText_sv";
    // English and the languages without a file end here, and Awake then reads no second file.
    default: return "";
  }
}
