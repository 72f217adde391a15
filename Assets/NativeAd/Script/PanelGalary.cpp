#include "NativeAd/Script/PanelGalary.h"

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
      continue;
    }
    engine::Log::Info("Image:" + path);
    engine::GameObject* page = engine::Instantiate(pageTemplate.get());
    page->SetActive(true);
    if (auto* image = page->GetComponent<engine::Image>()) image->sprite = ConvertToSprite(texture);
    _slider->AddSlide(page);
  }
  // Remembered photos that all failed to load leave nothing to page through.
  if (_slider->PageCount() == 0) ShowEmpty();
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
