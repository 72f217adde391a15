#pragma once
// The studio's other games: the promotion table built into the game, and the list of the games
// to show, rebuilt from a show list downloaded at start and on every return to the foreground.
// One per process, made by the entry object; it survives scene loads, and a later copy destroys
// itself. It also holds this game's own entry, whose store id the rating links use.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Shell/Promotion/GameID_PromoGmae.h"
#include "Scripts/Shell/Promotion/GameParam.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

struct MoreGamesData;

class MoreGamesManger : public engine::Behaviour {
  ENGINE_COMPONENT(MoreGamesManger, engine::Behaviour)

 public:
  static engine::Ref<MoreGamesManger> instance;
  GameID_PromoGmae promoGames;
  GameParam thisGameParms;
  bool isDownloadedFromAmazonApps = false;
  bool showPopApp = false;
  // The show list's address, a setting of the build; empty: nothing is downloaded and the
  // table's own show flags stand.
  std::string url;
  // A download that has not answered by then counts as failed.
  float downloadTimeoutSeconds = 10;

  // The games to show, in table order, this game left out; none until the first update ended.
  const std::optional<std::vector<GameParam>>& ActivePromoGames() const { return activePromoGames; }
  // The shown game with this store id; null when the current list has none.
  const GameParam* FindActive(const std::string& androidStoreId) const;

  // Asks the phone's package manager; any failure of the bridge counts as not installed.
  static bool IsPackageInstalled(const std::string& packageId);
  engine::Routine UpdatePromoGmaes();

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ApplyShowList(const MoreGamesData& data);
  void RebuildActivePromoGames();
  int OwnGameId() const;

  std::optional<std::vector<GameParam>> activePromoGames;
};
