/*
 * Carries the ad ids, store choice and app identity as plain values, together with the table that
 * ties JSON keys to members. The struct holds no logic of its own; readers go through the shared
 * settings pointer.
 */
#pragma once
// The build's settings asset (Assets/Resources/GameSettings.json).
#include <string>

#include "engine/device/JsonFields.h"

struct GameSettings {
  std::string androidAppId, iosAppId, androidBannerId, iosBannerId, androidInterstitialId, iosInterstitialId,
      androidRewardVideoId, iosRewardVideoId;
  int gameId = 0;
  int appStore = 1;  // 1: Google Play
  std::string productName, companyName, version;
  // A plain whole number beside the text `version`; the two are separate values and neither is
  // derived from the other.
  int bundleVersionCode = 1;
  std::string androidIdentifier;  // not in the asset: the app's identifier, set when the holder is made
  std::string iosIdentifier, wsaIdentifier;

  // Binds each JSON key to its member. The strings are the spellings used in the asset, so a
  // member can be renamed while its string must stay. A new member needs a line here as well as
  // its declaration.
  static void Fields(engine::JsonFields<GameSettings>& f) {
    f.Field("androidAppId", &GameSettings::androidAppId);
    f.Field("iosAppId", &GameSettings::iosAppId);
    f.Field("androidBannerId", &GameSettings::androidBannerId);
    f.Field("iosBannerId", &GameSettings::iosBannerId);
    f.Field("androidInterstitialId", &GameSettings::androidInterstitialId);
    f.Field("iosInterstitialId", &GameSettings::iosInterstitialId);
    f.Field("androidRewardVideoId", &GameSettings::androidRewardVideoId);
    f.Field("iosRewardVideoId", &GameSettings::iosRewardVideoId);
    f.Field("gameId", &GameSettings::gameId);
    f.Field("appStore", &GameSettings::appStore);
    f.Field("productName", &GameSettings::productName);
    f.Field("companyName", &GameSettings::companyName);
    f.Field("version", &GameSettings::version);
    f.Field("bundleVersionCode", &GameSettings::bundleVersionCode);
    f.Field("androidIdentifier", &GameSettings::androidIdentifier);
    f.Field("iosIdentifier", &GameSettings::iosIdentifier);
    f.Field("wsaIdentifier", &GameSettings::wsaIdentifier);
  }
};
