#pragma once
// Templates of the rate-us window and the page for parents.
namespace engine {
class GameObject;
}

namespace RatingTemplates {

engine::GameObject* BuildRateUs();
engine::GameObject* BuildForParents();

}  // namespace RatingTemplates
