#include "Prefabs/HairTemplates.h"

#include "Scripts/Gameplay/Hair.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace HairTemplates {
namespace {
RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Hair and highlights cover the whole strand and fill from the tip (the top), so a cut-off piece
// shows the tip.
Image* AddFilledImage(GameObject* strand, const char* name, const char* sprite) {
  GameObject* go = ui::CreateUIObject(name, strand->transform());
  RectTransform* rt = RectOf(go);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  auto* image = go->AddComponent<Image>();
  image->sprite = Resources::Load<Sprite>(sprite);
  image->type = Image::Type::Filled;
  image->fillMethod = Image::FillMethod::Vertical;
  image->fillOrigin = static_cast<int>(Image::OriginVertical::Top);
  image->fillAmount = 1;
  image->raycastTarget = false;
  return image;
}

GameObject* BuildStrand() {
  GameObject* strand = GameObject::CreateTemplate("Hair");
  RectTransform* rt = strand->AddComponent<RectTransform>();
  rt->SetSizeDelta({56, kStrandHeight});
  rt->SetPivot({0.5f, Hair::MAX_Y_PIVOT});
  auto* hair = strand->AddComponent<Hair>();

  // Children in drawing order. The falling piece of a cut keeps only the second, the hair itself.
  GameObject* stubble = ui::CreateUIObject("Bristle", strand->transform());
  RectTransform* srt = RectOf(stubble);
  srt->SetAnchorMin({0.5f, 0});
  srt->SetAnchorMax({0.5f, 0});
  srt->SetSizeDelta({64, 32});
  srt->SetAnchoredPosition({0, 8});  // a patch on the root, a little above it
  auto* bristle = stubble->AddComponent<Image>();
  bristle->sprite = Resources::Load<Sprite>("Gameplay/Hair/stubble");
  bristle->raycastTarget = false;
  bristle->SetEnabled(false);

  hair->bristleImage = bristle;
  hair->hairImage = AddFilledImage(strand, "HairImage", "HairSprites/hairSpriteStraight0");
  hair->highlightsImage = AddFilledImage(strand, "Highlights", "HairSprites/hairSpriteStraightHighlights");
  return strand;
}

GameObject* BuildBubble() {
  GameObject* bubble = GameObject::CreateTemplate("Bubble");
  auto* image = bubble->AddComponent<Image>();
  image->sprite = Resources::Load<Sprite>("Gameplay/Hair/bubble");
  image->raycastTarget = false;
  RectOf(bubble)->SetSizeDelta({38, 38});
  return bubble;
}
}  // namespace

void Register() {
  Templates::Register(kStrandPath, BuildStrand);
  Templates::Register(kBubblePath, BuildBubble);
}

}  // namespace HairTemplates
