/*
 * Follows three in-game routes to a store page, and the privacy link, and compares the exact list
 * of addresses the application was asked to open. Ways() pairs each route with a name, so the
 * fallback test and the other-store test can run the same routes in a loop. A round starts the
 * managers, changes the handler or the settings, takes the route, reads Opened() and restarts the
 * world before the next round.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "PromotionFixture.h"
#include "Scripts/Shell/Promotion/StoreLinks.h"
#include "Scripts/Shell/Windows/ForParents.h"
#include "Scripts/Shell/Windows/RateUs.h"
#include "engine/core/Application.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The three ways to a store page: the rate-us window, the parents' page and a banner of a game
// that is not installed (its gate answered).
class StoreLinksTest : public PromotionFixture {
 protected:
  struct Way {
    const char* name;
    std::function<void(StoreLinksTest&)> go;
  };
  static std::vector<Way> Ways() {
    return {
        {"rate-us window", [](StoreLinksTest& t) { t.OpenWindowOf<RateUs>("RateUs")->RateApp(); }},
        {"parents' page", [](StoreLinksTest& t) { t.OpenWindowOf<ForParents>("ForParents")->RateApp(); }},
        {"banner",
         [](StoreLinksTest& t) {
           t.TapButtonOf(t.BannersOf(t.OpenMoreGames())[0]);
           // If no gate comes within the limit of 10, the route ends here without an answer; the
           // other-store test relies on this, as it expects no gate at all.
           if (t.StepUntilGateShown(10)) t.AnswerGate(true);
         }},
    };
  }
  template <class W>
  W* OpenWindowOf(const std::string& name) {
    manager->OpenWindow(name);
    world.Step();
    return ChildOfManager(name)->GetComponent<W>();
  }
  static std::vector<std::string> Opened() {
    const auto& opened = Application::OpenedURLs();
    return {opened.begin(), opened.end()};
  }
};

TEST_F(StoreLinksTest, TheStoreAppOpensTheGamesPage) {
  Start();
  OpenWindowOf<RateUs>("RateUs")->RateApp();
  EXPECT_THAT(Opened(), ElementsAre("market://details?id=" + Application::identifier()));
}

// A market address that no app takes, or whose opening throws, opens the store's web page.
TEST_F(StoreLinksTest, WithoutAStoreAppTheWebPageOpens) {
  const std::function<bool(const std::string&)> handlers[] = {
      [](const std::string& url) { return url.rfind("market://", 0) != 0; },
      [](const std::string& url) -> bool {
        if (url.rfind("market://", 0) == 0) throw std::runtime_error("no store app");
        return true;
      },
  };
  // Two handlers times three routes give six rounds, each with its own Start and Restart.
  for (const auto& handler : handlers) {
    for (const Way& way : Ways()) {
      SCOPED_TRACE(way.name);
      Start();
      Application::SetOpenURLHandler(handler);
      way.go(*this);
      const std::string id = Opened().empty() ? "" : Opened()[0].substr(std::string("market://details?id=").size());
      EXPECT_THAT(Opened(),
                  ElementsAre("market://details?id=" + id, "https://play.google.com/store/apps/details?id=" + id));
      EXPECT_FALSE(id.empty());
      world.Restart();
    }
  }
}

TEST_F(StoreLinksTest, ABuildForAnotherStoreOpensNoStorePage) {
  for (const Way& way : Ways()) {
    SCOPED_TRACE(way.name);
    Start();
    // Set after Start, because the settings holder is one of the managers built there.
    SettingsManager::s->appStore = 2;
    way.go(*this);
    EXPECT_THAT(Opened(), IsEmpty());
    EXPECT_FALSE(GateShown()) << "no gate for a link that opens nothing";
    world.Restart();
  }
}

TEST_F(StoreLinksTest, ThePrivacyPolicyIsOnThePublishersHost) {
  Start();
  OpenWindowOf<ForParents>("ForParents")->PrivacyPolicy();
  EXPECT_THAT(Opened(), ElementsAre("https://" + StoreLinks::PublisherWebHost() + "/privacy-policy"));
  EXPECT_FALSE(StoreLinks::PublisherWebHost().empty());
}

}  // namespace
