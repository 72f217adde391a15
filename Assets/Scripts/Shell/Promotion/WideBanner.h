#pragma once
// One game on the more-games page: picture, title, ribbon and a play or get button. The page
// calls Instantiate on the banner template, which fills the template in and copies it; the copy
// lays itself out by its index when it is made.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class WideBanner : public engine::Behaviour {
  ENGINE_COMPONENT(WideBanner, engine::Behaviour)

 public:
  engine::Ref<engine::Text> ribbonText;
  engine::Ref<engine::Image> btnGetFreeImage;
  engine::Ref<engine::Text> btnGetFreeText;
  engine::Ref<engine::Text> gameTitle;
  engine::Ref<engine::Image> bannerImage;
  // Element 0 for a game that is not installed, element 1 for an installed one.
  std::vector<std::shared_ptr<engine::Sprite>> btnGetFreeSprites;
  int bannerIndex = 0;
  std::string androidStoreId;
  std::string iosStoreId;
  std::string windowsStoreId;

  static constexpr float WIDE_BANNER_RATIO = 0.361f;
  static constexpr float HEADR_OFFSET = -480;
  static constexpr float BANNER_SPACE = 30;

  // Called on the template: fills it in and makes its copy under the parent.
  void Instantiate(std::shared_ptr<engine::Sprite> bannerPicture, const std::string& title, const std::string& ribbon,
                   const std::string& androidId, const std::string& iosId, const std::string& windowsId, bool installed,
                   int index, engine::Transform* parent);
  // An installed game starts at once; any other opens its store page behind the parental gate.
  void TapOnBanner();
  // Starts the installed game; a game that cannot be started is offered in the store instead.
  void LunchApp();
  void OpenInStore();
  std::string GetStoreId() const { return androidStoreId; }

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  // Shows the button for whether the game is installed now.
  void RefreshButton();

  static void DeclareMessages(engine::MessageMap<WideBanner>& m) {
    m.Add("TapOnBanner", &WideBanner::TapOnBanner);
    m.Add("RefreshButton", &WideBanner::RefreshButton);
  }

 private:
  void ShowButton(bool installed);
  // From this banner's own game in the current list: the list is replaced on every resume and
  // may no longer hold it, or hold it elsewhere.
  bool IsInstalledNow() const;
};
