/*
 * Fills a UI text from the shared table on the first frame, or logs a warning and leaves it alone
 * when a piece is missing.
 */
#include "Scripts/Shell/Text/LocalizedText.h"

#include "Scripts/Shell/Text/LocalizationManager.h"
#include "Scripts/Shell/Text/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

void LocalizedText::Start() {
  if (!GetComponent<engine::Text>()) {
    engine::Log::Warning("LocalizedText on " + name() + " has no UI text");
    return;
  }
  if (!LocalizationManager::instance) {
    engine::Log::Warning("LocalizedText on " + name() + " found no LocalizationManager");
    return;
  }
  Localize(*LocalizationManager::instance);
}

void LocalizedText::Localize(const LocalizationManager& table) {
  auto* text = GetComponent<engine::Text>();
  if (!text) return;
  // Kept from the first call only, before the text is overwritten; otherwise a second language
  // would find no {0} left to fill.
  if (!laidOut) laidOut = text->text;
  if (replaceKeys.empty()) {
    text->text = table.GetLocalizedValue(key);
    return;
  }
  std::vector<std::string> values;
  values.reserve(replaceKeys.size());
  for (const auto& k : replaceKeys) values.push_back(table.GetLocalizedValue(k));
  text->text = TextFormat::Format(*laidOut, values);
}
