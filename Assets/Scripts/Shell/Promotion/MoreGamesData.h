#pragma once
// The show list the game downloads: {"Games": {"show_popapp": [ids], "list": [ids]}}.
#include <optional>
#include <string>

#include "Scripts/Shell/Promotion/IdsData.h"
#include "engine/device/JsonFields.h"

struct MoreGamesData {
  IdsData Games;

  static void Fields(engine::JsonFields<MoreGamesData>& f) { f.Field("Games", &MoreGamesData::Games); }

  // The list of a downloaded body: an object whose "Games" is an object holding an integer
  // array "list"; "show_popapp", when given, is an integer array too. Anything else is none,
  // with the reason in `error`.
  static std::optional<MoreGamesData> Read(const std::string& text, std::string& error);
};
