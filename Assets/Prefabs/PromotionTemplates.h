#pragma once
// Templates of the cross-promotion: the promotion manager with the studio's table of games, the
// more-games page and its wide banner.
namespace engine {
class GameObject;
}

namespace PromotionTemplates {

// "Prefabs/MoreGamesManger" and "Prefabs/WideBanner".
void Register();
engine::GameObject* BuildMoreGames();

}  // namespace PromotionTemplates
