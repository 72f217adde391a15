#pragma once
// The salon's screen controller. The salon's other objects reach it through `instance`: the
// strands ask whether a point lies over the head, the thumbnails create their items under its
// screen, the items put their expression on its face and load their pictures from its sprite
// paths. On creation it dresses the chosen character from that character's atlas.
#include <string>

#include "Scripts/Gameplay/Face.h"
#include "Scripts/Shell/Screens/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class GamePlayManager : public GameScene {
  ENGINE_COMPONENT(GamePlayManager, GameScene)

 public:
  // The salon's controller while the salon scene lives; empty once it has ended.
  static engine::Ref<GamePlayManager> instance;

  // The character's atlas and sprites; {0} is the character number with two digits.
  static constexpr const char* characterAtlasPath = "Gameplay/Characters/character{0}Atlas";
  static constexpr const char* headName = "character{0}_head";
  static constexpr const char* bodyName = "character{0}_body";
  static constexpr const char* pupilsName = "character{0}_pupils";
  static constexpr const char* happyFaceName = "character{0}_happyFace";
  static constexpr const char* headBackWhiteName = "character{0}_headBack_white";
  static constexpr const char* headBackSkinName = "character{0}_headBack_skin";

  // The items' sprites by resource path; {0} is the name of the thumbnail that made the item
  // unless noted. Both "GamePlay" and "Gameplay" occur.
  static constexpr const char* mascaraItemsPath = "GamePlay/panel0_Mascara/Items/item_0_{0}";
  static constexpr const char* lipstickSmallItemsPath = "GamePlay/panel1_Lipstick/A/item_1_{0}a";
  static constexpr const char* lipstickBigItemsPath = "GamePlay/panel1_Lipstick/B/item_1_{0}b";
  static constexpr const char* blushItemsPath = "GamePlay/panel2_Blush/Items/item_2_{0}";
  static constexpr const char* eyeShadowItemsPath = "GamePlay/panel3_EyeShadow/Items/item_3_{0}";
  // {1}: the character index.
  static constexpr const char* hairColorItemsPath = "GamePlay/panel8_Hair/Items/item_8_{0}_{1}";
  static constexpr const char* eyeColorItemsPath = "GamePlay/panel10_EyeColor/Items/item_10_{0}";
  // {1}: the running variant.
  static constexpr const char* accessoriesItemsPath = "GamePlay/Panel12_MakeUp/Items/{0}_{1}";
  static constexpr const char* earingsItemsPath = "GamePlay/Panel9_Accessories/Items/{0}";
  static constexpr const char* hatsItemsPath = "GamePlay/Panel9_Accessories/Items/{0}";
  static constexpr const char* sikotItemsPath = "GamePlay/Panel8_Accessories/Items/{0}";
  static constexpr const char* sunglassesItemsPath = "GamePlay/Panel10_Glasses/Items/{0}";
  static constexpr const char* dressesTopItemsPath = "Gameplay/Panel7_Necklaces/Items/Panel7a/{0}";
  static constexpr const char* wingsItemsPath = "Gameplay/Panel7_Necklaces/Items/Panel7b/{0}";
  static constexpr const char* necklessesItemsPath = "Gameplay/Panel6_Necklaces/Items/{0}";
  static constexpr const char* dressesBottomItemsPath = "GamePlay/panel_DressesBottoms/Items/dress_bottom_{0}";
  static constexpr const char* waistItemsPath = "GamePlay/panel_WaistAccessories/Items/waist_{0}";

  // Set in the scene.
  engine::Ref<engine::RectTransform> screen;
  engine::Ref<Face> face;
  engine::Ref<engine::GameObject> character;
  engine::Ref<engine::Image> headImage;
  engine::Ref<engine::Image> bodyImage;
  engine::Ref<engine::Image> pupilsImage;
  engine::Ref<engine::Image> faceImage;
  engine::Ref<engine::Image> headBackWhiteImage;
  engine::Ref<engine::Image> headBackSkinImage;

  bool NeedToDisplayBanner() override { return true; }
  bool PrepareForBannerView(bool displayBanner) override { return true; }

  void Awake() override;
  // The salon's own first-frame step, in place of the screen base's.
  void Start() override;

  // Whether a screen point lies over a collider tagged "Head".
  bool IsTouchingHead(engine::Vector3 position) const;
};
