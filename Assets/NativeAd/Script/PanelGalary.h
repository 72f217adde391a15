#pragma once
// The salon's album: one page of the paged slider per photo remembered under "album_path",
// oldest first, built on the panel's first frame (the salon shows and hides the panel, so once per
// visit of the salon). With no photo it can show, the slider gives way to `panelEmpty`.
// A photo is a screen-sized picture and the list only grows, so only the pages next to the one
// shown (the one shown and its two neighbours, which a swipe brings into view) hold their
// pictures; the others load theirs again when the slider comes near.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ui/PagedSlider.h"

class PanelGalary : public engine::Behaviour {
  ENGINE_COMPONENT(PanelGalary, engine::Behaviour)

 public:
  // A page dot of a native ad's layout (not used).
  struct DotElem {
    engine::Ref<engine::GameObject> mDotElemRoot;
    engine::Ref<engine::GameObject> mDotNormal;
    engine::Ref<engine::GameObject> mDotSelect;
  };

  // Set in the scene.
  engine::Ref<platform::PagedSlider> _slider;
  // One page: its Image shows one photo.
  engine::Ref<engine::GameObject> pageTemplate;
  engine::Ref<engine::GameObject> panelEmpty;
  engine::Ref<engine::GameObject> panelNative;
  // A native ad's views in the album's layout; nothing fills them.
  engine::Ref<engine::Image> adIcon;
  engine::Ref<engine::Text> adHeadline;
  engine::Ref<engine::Text> adBody;
  engine::Ref<engine::Text> adCallToAction;
  engine::Ref<engine::Text> adAdvertiser;
  engine::Ref<engine::Image> adChoices;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static std::shared_ptr<engine::Sprite> ConvertToSprite(std::shared_ptr<engine::Texture> texture);
  void RequestNativeAd() {}

  // Pages this far from the one shown keep their pictures.
  static constexpr int kPicturesKeptAround = 1;
  // Whether a page holds its picture now.
  bool HoldsPicture(int page) const;

 private:
  void ShowEmpty();
  // Loads the pictures of the pages near `page` and lets the others go.
  void KeepPicturesNear(int page);
  // The photo's path of each page, in page order.
  std::vector<std::string> pagePaths;
  int pageListener = -1;
};
