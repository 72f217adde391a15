/*
 * Keeps the list of promoted games current through one update routine, run at start and on later
 * resumes. The routine downloads a show list when there is an address, writes it into the
 * promotion table's show flags, and then builds the active list from the table. A failed download
 * or an unusable answer leaves the flags alone, but the rebuild still runs.
 */
#include "Scripts/Shell/Promotion/MoreGamesManger.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "Scripts/Shell/Promotion/MoreGamesData.h"
#include "Scripts/Shell/Screens/SettingsManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingleton.h"
#include "engine/net/Http.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidSystem.h"

engine::Ref<MoreGamesManger> MoreGamesManger::instance;

namespace {
// A download the update routine waits on; the answer may come after the manager is gone.
struct Download : engine::Operation {
  // Empty until the HTTP callback fills it, and filling it is what ends the routine's wait.
  std::optional<engine::HttpResult> result;
  bool isDone() const override { return result.has_value(); }
};

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

void MoreGamesManger::Awake() {
  engine::SceneSingleton::Claim(instance, this, engine::SceneSingleton::LaterCopy::MoveThenDestroy);
}

// Without settings the id is 0, which is then looked up and filtered like any other id.
int MoreGamesManger::OwnGameId() const { return SettingsManager::s ? SettingsManager::s->gameId : 0; }

void MoreGamesManger::Start() {
  if (!SettingsManager::s) engine::Log::Warning("[MoreGamesManger] No settings asset: this game's id is unknown");
  // thisGameParms is a copy, so show flags set later in the table do not reach it.
  if (const GameParam* own = promoGames.Find(OwnGameId()))
    thisGameParms = *own;
  else
    engine::Log::Warning(fmt::format("[MoreGamesManger] The promotion table has no entry for game {}", OwnGameId()));
  StartRoutine(UpdatePromoGmaes());
}

void MoreGamesManger::OnApplicationPause(bool paused) {
  // The active list first exists when an update has ended, so a resume during the first download
  // does not start a second one.
  if (!paused && activePromoGames) StartRoutine(UpdatePromoGmaes());
}

engine::Routine MoreGamesManger::UpdatePromoGmaes() {
  if (!url.empty()) {
    // Shared with the callback, which keeps it alive and can still write into it if this routine
    // has been dropped meanwhile.
    auto download = std::make_shared<Download>();
    engine::Http::Get(url, downloadTimeoutSeconds, [download](const engine::HttpResult& r) { download->result = r; });
    std::shared_ptr<engine::Operation> waited = download;
    co_await engine::WaitFor(waited);
    const engine::HttpResult& answer = *download->result;
    std::string error;
    std::optional<MoreGamesData> data;
    if (answer.error)
      error = answer.errorText.empty() ? fmt::format("status {}", answer.status) : answer.errorText;
    else
      data = MoreGamesData::Read(answer.text, error);
    if (data)
      ApplyShowList(*data);
    else
      engine::Log::Warning(fmt::format(
          "[MoreGamesManger] No show list from {} ({}); the games' show flags stay as they were", url, error));
  }
  // Runs without an address or an answer too: the installed flags are asked afresh, and the active
  // list comes into being even when the phone is offline.
  RebuildActivePromoGames();
}

void MoreGamesManger::ApplyShowList(const MoreGamesData& data) {
  // The answer decides for the whole table: with entries 3, 5 and 7 and a list of [5, 9], only 5
  // is shown, and 9 is ignored because it has no entry. An empty list hides every game.
  for (auto& [id, game] : promoGames.Entries()) game.show = Contains(data.Games.list, id);
  // An answer without the key keeps the earlier value, while an empty array turns it off.
  if (data.Games.hasShowPopApp) showPopApp = Contains(data.Games.show_popapp, OwnGameId());
}

void MoreGamesManger::RebuildActivePromoGames() {
  std::vector<GameParam> games;
  for (const auto& [id, game] : promoGames.Entries())
    if (game.show && id != OwnGameId()) games.push_back(game);
  // Set on the copies only; the table's own isInstalled is not touched.
  for (GameParam& game : games) game.isInstalled = IsPackageInstalled(game.androidStoreId);
  // Replaces the whole vector, so a pointer from FindActive must not be kept across an update.
  activePromoGames = std::move(games);
}

const GameParam* MoreGamesManger::FindActive(const std::string& androidStoreId) const {
  if (!activePromoGames) return nullptr;
  for (const GameParam& game : *activePromoGames)
    if (game.androidStoreId == androidStoreId) return &game;
  return nullptr;
}

bool MoreGamesManger::IsPackageInstalled(const std::string& packageId) {
  try {
    platform::AndroidJavaClass player(platform::AndroidSystem::PlayerClassName);
    auto activity = player.GetStatic<platform::AndroidJavaObject>("currentActivity");
    auto packageManager = activity.Call<platform::AndroidJavaObject>("getPackageManager");
    // getPackageInfo throws for a package that is not there, so getting past this call is the
    // answer; its result is not needed.
    packageManager.Call<platform::AndroidJavaObject>("getPackageInfo", packageId, 0);
    return true;
  } catch (const std::exception& e) {
    // The package manager's answer for a game that is not there.
    if (std::string(e.what()).find("NameNotFoundException") == std::string::npos)
      engine::Log::Warning(
          fmt::format("[MoreGamesManger] Could not ask whether {} is installed: {}", packageId, e.what()));
    return false;
  }
}
