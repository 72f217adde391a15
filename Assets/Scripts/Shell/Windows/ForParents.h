#pragma once
// The page for parents: a scrolling page with a link to this game's store page and one to the
// publisher's privacy policy. Opened behind the parental gate.
#include <string>

#include "Scripts/Shell/Windows/ScrollingWindow.h"

class ForParents : public ScrollingWindow {
  ENGINE_COMPONENT(ForParents, ScrollingWindow)

 public:
  void Start() override;
  // Opens this game's store page; the page stays open.
  void RateApp();
  void PrivacyPolicy();
  std::string GetStoreId() const;

  static void DeclareMessages(engine::MessageMap<ForParents>& m) {
    m.Add("RateApp", &ForParents::RateApp);
    m.Add("PrivacyPolicy", &ForParents::PrivacyPolicy);
  }
};
