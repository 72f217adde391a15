/*
 * Builds the store and privacy addresses and hands them to the platform to open. OpenStorePage
 * checks the build's store and the id, tries the market address and falls back to the web page;
 * the privacy page goes straight to its web address. Failures end as warnings in the log, and the
 * caller is not told.
 */
#include "Scripts/Shell/Promotion/StoreLinks.h"

#include <fmt/format.h>

#include <exception>

#include "Scripts/Shell/Promotion/MoreGamesManger.h"
#include "Scripts/Shell/Screens/SettingsManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace StoreLinks {
namespace {
constexpr int kGooglePlay = 1;

// A link that throws counts as one that no app took.
bool Open(const std::string& address) {
  try {
    return engine::Application::OpenURL(address);
  } catch (const std::exception& e) {
    engine::Log::Warning(fmt::format("[StoreLinks] Opening {} failed: {}", address, e.what()));
    return false;
  }
}

void OpenInBrowser(const std::string& address) {
  if (!Open(address)) engine::Log::Warning(fmt::format("[StoreLinks] No app took {}", address));
}
}  // namespace

std::string StoreWebHost() { return SALON_STORE_WEB_HOST; }
std::string PublisherWebHost() { return SALON_PUBLISHER_WEB_HOST; }

bool StoreIsGooglePlay() {
  if (!SettingsManager::s) {
    engine::Log::Warning("[StoreLinks] No settings asset: the build's store is unknown, so no store link opens");
    return false;
  }
  return SettingsManager::s->appStore == kGooglePlay;
}

// Reads the entry that the manager copies in its Start, so call it after that. An empty result
// makes OpenStorePage open nothing.
std::string ThisGameStoreId() {
  if (!MoreGamesManger::instance) {
    engine::Log::Warning("[StoreLinks] No MoreGamesManger: this game's store id is unknown");
    return "";
  }
  return MoreGamesManger::instance->thisGameParms.androidStoreId;
}

std::string MarketAddress(const std::string& storeId) { return "market://details?id=" + storeId; }
std::string WebDetailsAddress(const std::string& storeId) {
  return "https://" + StoreWebHost() + "/store/apps/details?id=" + storeId;
}
std::string PrivacyPolicyAddress() { return "https://" + PublisherWebHost() + "/privacy-policy"; }

void OpenStorePage(const std::string& storeId) {
  // Checked before the id, so a build for another store returns without the warning about a
  // missing id.
  if (!StoreIsGooglePlay()) return;
  if (storeId.empty()) {
    engine::Log::Warning("[StoreLinks] No store id; the store page stays closed");
    return;
  }
  // The web page is tried only when this fails, whether by a refusal or by an exception, which
  // Open turns into false.
  if (Open(MarketAddress(storeId))) return;
  OpenInBrowser(WebDetailsAddress(storeId));
}

void OpenPrivacyPolicy() { OpenInBrowser(PrivacyPolicyAddress()); }

}  // namespace StoreLinks
