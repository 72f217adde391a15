/*
 * Builds the album's pages from the stored photo paths and limits how many pictures stay in memory
 * as the slider moves. Start reads each file once, makes a page for those that load and subscribes
 * to page changes; KeepPicturesNear then sets and clears the sprites around the current page.
 * pagePaths grows together with the slider's pages, so one index serves both.
 */
#include "NativeAd/Script/PanelGalary.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "CommonBase/PlayerPrefsX.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "platform/gallery/NativeGallery.h"

void PanelGalary::Awake() {
  if (panelNative) panelNative->SetActive(false);
}

void PanelGalary::Start() {
  const std::vector<std::string> paths = PlayerPrefsX::GetStringArray("album_path");
  if (paths.empty() || !_slider || !pageTemplate) {
    ShowEmpty();
    return;
  }
  for (const std::string& path : paths) {
    std::shared_ptr<engine::Texture> texture = platform::gallery::NativeGallery::LoadImageAtPath(path);
    if (!texture) {
      engine::Log::Warning("Couldn't load texture from " + path);
      // Skipping before both additions below keeps them in step: if B of A, B, C fails to load,
      // page 1 and pagePaths[1] both belong to C.
      continue;
    }
    engine::Log::Info("Image:" + path);
    engine::GameObject* page = engine::Instantiate(pageTemplate.get());
    page->SetActive(true);
    // Only the first pages keep the picture just read; the slider starts on the first.
    if (auto* image = page->GetComponent<engine::Image>(); image && _slider->PageCount() <= kPicturesKeptAround)
      image->sprite = ConvertToSprite(texture);
    // The test above reads the count before this call raises it, so it equals the new page's
    // index: pages 0 and 1 get their picture at once, later ones do not.
    _slider->AddSlide(page);
    pagePaths.push_back(path);
  }
  // Remembered photos that all failed to load leave nothing to page through.
  if (_slider->PageCount() == 0) {
    ShowEmpty();
    return;
  }
  KeepPicturesNear(_slider->CurrentPage());
  pageListener = _slider->onPageChanged.AddListener([this](int page) { KeepPicturesNear(page); });
}

void PanelGalary::OnDestroy() {
  // The listener captures this, so it must come off before the component goes. The index is still
  // -1 when Start returned early.
  if (_slider && pageListener >= 0) _slider->onPageChanged.RemoveListener(pageListener);
}

void PanelGalary::KeepPicturesNear(int current) {
  if (!_slider) return;
  for (int i = 0; i < _slider->PageCount() && i < static_cast<int>(pagePaths.size()); ++i) {
    engine::GameObject* page = _slider->Page(i);
    auto* image = page ? page->GetComponent<engine::Image>() : nullptr;
    if (!image) continue;
    // With page 2 of 0 to 4 shown, pages 1, 2 and 3 qualify and 0 and 4 are cleared. The pass runs
    // in index order, so moving back loads the new neighbour before the far one is let go.
    const bool near = std::abs(i - current) <= kPicturesKeptAround;
    if (!near) {
      image->sprite = nullptr;
    } else if (!image->sprite) {
      // The file was read when the album was built; one gone since leaves its page blank.
      std::shared_ptr<engine::Texture> texture = platform::gallery::NativeGallery::LoadImageAtPath(pagePaths[i]);
      if (texture)
        image->sprite = ConvertToSprite(std::move(texture));
      else
        engine::Log::Warning("Couldn't load texture from " + pagePaths[i]);
    }
  }
}

bool PanelGalary::HoldsPicture(int page) const {
  engine::GameObject* go = _slider ? _slider->Page(page) : nullptr;
  auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
  return image && image->sprite != nullptr;
}

void PanelGalary::ShowEmpty() {
  if (_slider) _slider->gameObject()->SetActive(false);
  if (panelEmpty) panelEmpty->SetActive(true);
}

std::shared_ptr<engine::Sprite> PanelGalary::ConvertToSprite(std::shared_ptr<engine::Texture> texture) {
  if (!texture) return nullptr;
  const engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  return engine::Sprite::Create(std::move(texture), whole, {0, 0});
}
