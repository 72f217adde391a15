#pragma once
// The promotion table: game id to game, in the order the entries were set.
#include <utility>
#include <vector>

#include "Scripts/Shell/Promotion/GameParam.h"

class GameID_PromoGmae {
 public:
  using Entry = std::pair<int, GameParam>;

  // Replaces the game of an id already there, keeping its place.
  void Set(int id, GameParam game) {
    for (auto& entry : entries)
      if (entry.first == id) {
        entry.second = std::move(game);
        return;
      }
    entries.emplace_back(id, std::move(game));
  }
  GameParam* Find(int id) {
    for (auto& entry : entries)
      if (entry.first == id) return &entry.second;
    return nullptr;
  }
  std::vector<Entry>& Entries() { return entries; }
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  std::vector<Entry> entries;
};
