#pragma once
// The game's links out: a game's store page and the publisher's privacy page. The store's and the
// publisher's web hosts are settings of the build (CMake: SALON_STORE_WEB_HOST,
// SALON_PUBLISHER_WEB_HOST).
#include <string>

namespace StoreLinks {

std::string StoreWebHost();
std::string PublisherWebHost();

// Store links open only in a build for Google Play (the settings' `appStore` 1).
bool StoreIsGooglePlay();
// This game's own store id: the one of its entry in the promotion table.
std::string ThisGameStoreId();

// "market://details?id=<id>", which the phone hands to its store app.
std::string MarketAddress(const std::string& storeId);
// "https://<store web host>/store/apps/details?id=<id>".
std::string WebDetailsAddress(const std::string& storeId);
// "https://<publisher web host>/privacy-policy".
std::string PrivacyPolicyAddress();

// Opens the game's page in the store app, or its web page when no app takes the market address.
// Outside a Google Play build, or without an id, it opens nothing.
void OpenStorePage(const std::string& storeId);
void OpenPrivacyPolicy();

}  // namespace StoreLinks
