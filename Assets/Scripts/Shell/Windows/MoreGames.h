#pragma once
// The more-games page: one wide banner for each game the promotion manager shows now, built once
// when the window is made; a list that changes later leaves an open page as it is.
#include "Scripts/Shell/Windows/ScrollingWindow.h"
#include "engine/core/Object.h"

class WideBanner;

class MoreGames : public ScrollingWindow {
  ENGINE_COMPONENT(MoreGames, ScrollingWindow)

 public:
  engine::Ref<WideBanner> wideBanner;  // the banner template
  // Banners made by the last page built.
  static int bannerCount;

  void Awake() override;
  // Makes the content tall enough for the header, the banners and a margin below them.
  void Start() override;
};
