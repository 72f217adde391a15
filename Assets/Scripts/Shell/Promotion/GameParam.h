#pragma once
// One game of the studio's promotion table.
#include <string>

#include "Scripts/Shell/Promotion/RibbonTitle.h"

struct GameParam {
  std::string gameTitle;       // shown as it is, in every language
  std::string androidStoreId;  // the package id: launched when installed, else its store page
  std::string iosStoreId;
  std::string windowsStoreId;
  std::string promoImagePath;
  std::string bannerImagePath;  // the banner's picture (a sprite)
  RibbonTitle ribbonTitle = RibbonTitle::Popular;
  bool isInstalled = false;
  bool show = false;
};
