/*
 * Fills in and places a promoted game's banner, and answers its taps. Instantiate writes the
 * values into the template before copying it, and the copy's Awake works out its place from
 * bannerIndex. A tap checks whether the game is installed and either starts it or goes to the
 * store through the parental gate; a failed start takes the store path too. Pauses and resumes
 * repeat the same check to refresh the button.
 */
#include "Scripts/Shell/Promotion/WideBanner.h"

#include <fmt/format.h>

#include <exception>

#include "Scripts/Shell/Promotion/MoreGamesManger.h"
#include "Scripts/Shell/Promotion/StoreLinks.h"
#include "Scripts/Shell/Text/LocalizationManager.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidSystem.h"

namespace {
// Null when the object has a transform of another kind, so callers test the result.
engine::RectTransform* RectOf(engine::GameObject* g) { return dynamic_cast<engine::RectTransform*>(g->transform()); }

// Refreshes wait this long after a pause or resume, so the resumed list is there first.
constexpr float kRefreshDelay = 0.1f;
}  // namespace

void WideBanner::Instantiate(std::shared_ptr<engine::Sprite> bannerPicture, const std::string& title,
                             const std::string& ribbon, const std::string& androidId, const std::string& iosId,
                             const std::string& windowsId, bool installed, int index, engine::Transform* parent) {
  androidStoreId = androidId;
  iosStoreId = iosId;
  windowsStoreId = windowsId;
  // Has to be set before the copy is made, since the copy's Awake reads it.
  bannerIndex = index;
  if (bannerImage) bannerImage->sprite = std::move(bannerPicture);
  if (gameTitle) gameTitle->text = title;
  if (ribbonText) ribbonText->text = ribbon;
  ShowButton(installed);
  // The engine's function, not this method; the template keeps the values until the next call
  // overwrites them.
  engine::Instantiate(gameObject(), parent, false);
}

void WideBanner::Awake() {
  engine::RectTransform* rect = RectOf(gameObject());
  if (!rect) return;
  // The height follows from the width: a banner 1000 wide gets 361.
  rect->SetSizeDelta({rect->sizeDelta().x, rect->rect().width * WIDE_BANNER_RATIO});
  // The first child's height, when there is one, sets the spacing instead of the banner's own.
  float h = rect->rect().height;
  if (transform()->childCount() > 0)
    if (auto* first = RectOf(transform()->GetChild(0)->gameObject())) h = first->rect().height;
  const float i = static_cast<float>(bannerIndex);
  // Each banner sits h + 30 below the one before. With h = 361, index 0 gives -480 - 180.5 - 30 =
  // -690.5 and index 1 gives -480 - 541.5 - 60 = -1081.5, which is 391 lower.
  rect->SetAnchoredPosition({rect->anchoredPosition().x, HEADR_OFFSET - (i + 0.5f) * h - BANNER_SPACE * (i + 1)});
}

void WideBanner::ShowButton(bool installed) {
  const size_t which = installed ? 1 : 0;
  // With too few sprites set, the button keeps its picture.
  if (btnGetFreeImage && which < btnGetFreeSprites.size()) btnGetFreeImage->sprite = btnGetFreeSprites[which];
  if (!btnGetFreeText) return;
  if (!LocalizationManager::instance) {
    engine::Log::Warning("[WideBanner] No LocalizationManager; the button keeps its text");
    return;
  }
  btnGetFreeText->text = LocalizationManager::instance->GetLocalizedValue(installed ? "play_now" : "get_free");
}

// The active list answers first; a game it lacks, or any game before the first list is ready, is
// asked of the package manager directly.
bool WideBanner::IsInstalledNow() const {
  if (MoreGamesManger::instance)
    if (const GameParam* game = MoreGamesManger::instance->FindActive(androidStoreId)) return game->isInstalled;
  return MoreGamesManger::IsPackageInstalled(androidStoreId);
}

void WideBanner::TapOnBanner() {
  if (IsInstalledNow())
    LunchApp();
  else
    OpenInStore();
}

void WideBanner::LunchApp() {
  try {
    platform::AndroidJavaClass player(platform::AndroidSystem::PlayerClassName);
    auto activity = player.GetStatic<platform::AndroidJavaObject>("currentActivity");
    auto packageManager = activity.Call<platform::AndroidJavaObject>("getPackageManager");
    auto intent = packageManager.Call<platform::AndroidJavaObject>("getLaunchIntentForPackage", androidStoreId);
    // Android gives null for a package that has nothing to launch, which is not an exception and
    // needs its own test.
    if (intent) {
      activity.Call("startActivity", intent);
      return;
    }
    engine::Log::Warning(fmt::format("[WideBanner] {} has no launch entry; offering it in the store", androidStoreId));
  } catch (const std::exception& e) {
    engine::Log::Warning(
        fmt::format("[WideBanner] Starting {} failed ({}); offering it in the store", androidStoreId, e.what()));
  }
  OpenInStore();
}

void WideBanner::OpenInStore() {
  // Checked before the gate, so nobody has to pass it only to find that no store page opens.
  if (!StoreLinks::StoreIsGooglePlay()) return;
  if (!WindowManager::instance) {
    engine::Log::Warning("[WideBanner] No WindowManager for the parental gate; the store stays closed");
    return;
  }
  // A child's tap reaches the store only through the gate.
  std::string id = androidStoreId;
  // The action captures its own copy of the id and not this banner, so it can still run after the
  // banner is gone.
  WindowManager::instance->OpenPerentalControlWithAction([id] { StoreLinks::OpenStorePage(id); });
}

// Invoke takes the method by name, so the string must match the entry in DeclareMessages.
void WideBanner::OnApplicationPause(bool) { Invoke("RefreshButton", kRefreshDelay); }

void WideBanner::RefreshButton() { ShowButton(IsInstalledNow()); }
