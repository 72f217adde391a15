#include "Scripts/Gameplay/GamePlayManager.h"

#include <fmt/format.h>

#include "Scripts/Gameplay/NativeSprite.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/device/Preferences.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/resources/Resources.h"

engine::Ref<GamePlayManager> GamePlayManager::instance;

namespace {
engine::StaticReset resetGamePlayManager{[] { GamePlayManager::instance = nullptr; }};
}  // namespace

void GamePlayManager::Awake() {
  instance = this;

  const std::string n = fmt::format("{:02d}", engine::Preferences::GetInt("character index", 1));
  const std::string atlasPath = fmt::format(fmt::runtime(characterAtlasPath), n);
  auto atlas = engine::Resources::Load<engine::SpriteAtlas>(atlasPath);
  if (!atlas) {
    engine::Log::Error(fmt::format("[Salon] No character atlas {}: the character is not dressed", atlasPath));
    return;
  }
  const std::pair<engine::Image*, const char*> parts[] = {{headImage, headName},
                                                          {bodyImage, bodyName},
                                                          {pupilsImage, pupilsName},
                                                          {faceImage, happyFaceName},
                                                          {headBackWhiteImage, headBackWhiteName},
                                                          {headBackSkinImage, headBackSkinName}};
  for (auto [image, spriteName] : parts) {
    if (!image) continue;
    const std::string name = fmt::format(fmt::runtime(spriteName), n);
    auto sprite = atlas->GetSprite(name);
    if (!sprite) {
      engine::Log::Error(fmt::format("[Salon] No sprite {} in {}", name, atlasPath));
      continue;
    }
    NativeSprite::Show(*image, std::move(sprite));
  }
}

void GamePlayManager::Start() {
  if (face) face->BackToNormal();
}

bool GamePlayManager::IsTouchingHead(engine::Vector3 position) const {
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({position.x, position.y}))
    if (hit->CompareTag("Head")) return true;
  return false;
}
