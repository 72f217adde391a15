#include "Scripts/Shell/Promotion/MoreGamesData.h"

#include "engine/device/Json.h"

std::optional<MoreGamesData> MoreGamesData::Read(const std::string& text, std::string& error) {
  nlohmann::json doc;
  if (!engine::Json::Parse(text, doc, error)) return std::nullopt;
  // The record reader keeps defaults for what is missing; an answer without the list is not one.
  if (!doc.is_object() || !doc.contains("Games") || !doc["Games"].is_object()) {
    error = "no \"Games\" object";
    return std::nullopt;
  }
  const nlohmann::json& games = doc["Games"];
  if (!games.contains("list") || !games["list"].is_array()) {
    error = "no \"Games.list\" array";
    return std::nullopt;
  }
  auto data = engine::Json::FromJsonValue<MoreGamesData>(doc);
  if (!data) {
    error = data.error;
    return std::nullopt;
  }
  data.value.Games.hasShowPopApp = games.contains("show_popapp");
  return std::move(data.value);
}
