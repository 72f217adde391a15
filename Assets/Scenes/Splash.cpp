// The studio splash's scene, laid out as its frames are drawn (Assets/Art/README.md), and the
// screen its own build list moves on to.
#include "Scenes/ScreenParts.h"
#include "Scenes/Screens.h"
#include "Scripts/Shell/Screens/CompanySplashManager.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

using namespace engine;
using ScreenParts::Place;

namespace Screens {
namespace {
constexpr float kBlockY = -265;
// The blocks are 210 wide and stand 210 apart, so they touch edge to edge, and the row runs from
// -420 to 420, centred on the screen.
const float kBlockX[] = {-315, -105, 105, 315};
const Vector2 kBlock{210, 210}, kLetter{170, 170};
// The target lies 150 above the paws' starting point and 20 to its left.
const Vector2 kPawsAt{190, -265}, kPawsTarget{170, -115};

// Leaves size and place to the caller. It takes no raycasts, so a tap on the art cannot block the
// skip button.
Image* AddSplashImage(GameObject* parent, const std::string& name, std::shared_ptr<Sprite> sprite) {
  GameObject* go = ui::CreateUIObject(name, parent->transform());
  auto* image = go->AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->raycastTarget = false;
  return image;
}
}  // namespace

void BuildSplash() {
  AddLoader();
  GameObject* content = ScreenParts::CreateScreenRoot();
  ScreenParts::AddBackground(content, "Splash/background");
  auto atlas = Resources::Load<SpriteAtlas>("Splash/CatAtlas");

  // The cat starts off the right edge, only an ear tip showing.
  Image* cat = AddSplashImage(content, "Cat", atlas ? atlas->GetSprite("cat_peaking0001") : nullptr);
  // Anchors and pivot all sit on the right edge, so the image's right side stays flush with the
  // content's at any screen width.
  ScreenParts::Rect(cat->gameObject())->SetAnchorMin({1, 0.5f});
  ScreenParts::Rect(cat->gameObject())->SetAnchorMax({1, 0.5f});
  ScreenParts::Rect(cat->gameObject())->SetPivot({1, 0.5f});
  cat->SetNativeSize();
  ScreenParts::Rect(cat->gameObject())->SetAnchoredPosition({0, 140});

  Image* paws = AddSplashImage(content, "Paws", atlas ? atlas->GetSprite(CompanySplashManager::kPaws) : nullptr);
  paws->SetNativeSize();
  ScreenParts::Rect(paws->gameObject())->SetAnchoredPosition(kPawsAt);
  // An empty object of no size: only its transform matters, as the point handed to the splash
  // manager.
  GameObject* pawsTarget = Place(ui::CreateUIObject("PawsTarget", content->transform()), kPawsTarget, {0, 0});

  GameObject* letters[4] = {};
  const char* kLetters[] = {"V", "O", "R", "L"};
  for (int i = 0; i < 4; ++i)
    Place(AddSplashImage(content, std::string("Block") + kLetters[i], Resources::Load<Sprite>("Splash/block"))
              ->gameObject(),
          {kBlockX[i], kBlockY}, kBlock);
  // The letters get a loop of their own, after all the blocks, so that each one draws above the
  // blocks. They start fully transparent, while the blocks show from the start.
  for (int i = 0; i < 4; ++i) {
    Image* letter = AddSplashImage(content, std::string("Letter") + kLetters[i],
                                   Resources::Load<Sprite>(std::string("Splash/letter") + kLetters[i]));
    letter->color = Color(1, 1, 1, 0);
    letters[i] = Place(letter->gameObject(), {kBlockX[i], kBlockY}, kLetter);
  }

  // A tap anywhere skips.
  GameObject* skip = ui::CreateUIObject("Skip", content->transform());
  ScreenParts::Stretch(skip);
  // This image is made without AddSplashImage because it must take raycasts. Being the last child
  // it lies over everything else, and its zero alpha keeps it unseen.
  auto* catcher = skip->AddComponent<Image>();
  catcher->color = Color(1, 1, 1, 0);
  auto* skipButton = skip->AddComponent<Button>();

  GameObject* controller = GameObject::Create("CompanySplashManager");
  controller->tag = "SceneManager";
  auto* splash = controller->AddComponent<CompanySplashManager>();
  splash->catImage = cat;
  splash->catPawsImage = paws;
  splash->pawsTarget = pawsTarget->transform();
  splash->cateAtlas = atlas;
  splash->screen = ScreenParts::Rect(content);
  splash->letterVFull = letters[0];
  splash->letterOFull = letters[1];
  splash->letterRFull = letters[2];
  splash->letterLFull = letters[3];
  // The method is bound by its name as a string, so renaming it means changing this line too.
  skipButton->onClick.AddPersistentCall(splash, "MoveToTheNextScreen");
}

void BuildAfterSplash() {
  GameObject* content = ScreenParts::CreateScreenRoot();
  ScreenParts::AddBackground(content, "UI/Backgrounds/Home");
  // The logo is fitted inside the 1000 by 600 box without being stretched.
  Place(AddSplashImage(content, "Logo", Resources::Load<Sprite>("UI/Logo/home"))->gameObject(), {0, 450}, {1000, 600})
      ->GetComponent<Image>()
      ->preserveAspect = true;
}

}  // namespace Screens
