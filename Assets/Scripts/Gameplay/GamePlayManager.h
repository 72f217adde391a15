#pragma once
// The salon's screen controller. The salon's other objects reach it through `instance`: the
// strands ask whether a point lies over the head, the thumbnails create their items under its
// screen, the items put their expression on its face and load their pictures from its sprite
// paths. On creation it dresses the chosen character from that character's atlas and makes its
// strands; on its first frame it builds the strip's pages one a frame, walks the character in and
// lays the strands out. Every frame it applies the active hair tool to the strands under the
// finger, with the tool's sound, particles and the face's reaction. Its buttons: the categories,
// the photo (behind the gallery permission), the album and home.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "NativeAd/Script/PanelGalary.h"
#include "Scripts/Gameplay/Face.h"
#include "Scripts/Gameplay/HairCharacter.h"
#include "Scripts/Gameplay/PanelsData.h"
#include "Scripts/Gameplay/ToggleItemKind.h"
#include "Scripts/Shell/Screens/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/anim/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class Hair;
class SnapScrollRect;

namespace engine {
class ParticleSystem;
}

class GamePlayManager : public GameScene {
  ENGINE_COMPONENT(GamePlayManager, GameScene)

 public:
  // A spray toggle's choice: a numbered strand sprite, or (number 0) the colours of a gradient.
  struct SprayData {
    int hairSpriteNumber = 0;
    std::optional<engine::Gradient> sprayGradient;
  };

  // What character n is dressed and laid out from, and the analytics event of its choice.
  struct CharacterAssets {
    std::string atlasPath, head, body, pupils, happyFace, headBackWhite, headBackSkin;
    std::string layoutPath, selectEvent;
  };
  static CharacterAssets AssetsOf(int n);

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
  engine::Ref<engine::GameObject> body;
  // Worn by character 3 only.
  engine::Ref<engine::Image> hat;
  engine::Ref<engine::RectTransform> itemsContent;
  engine::Ref<engine::RectTransform> scrollPanel;
  engine::Ref<SnapScrollRect> scrollRectSnap;
  // Page templates; each entry becomes its built page.
  std::vector<engine::Ref<engine::GameObject>> panels;
  engine::Ref<engine::GameObject> hairTemplate;
  engine::Ref<engine::Transform> hairsBack;
  engine::Ref<engine::Transform> hairsFront;
  engine::Ref<engine::GameObject> sprayParticles;
  engine::Ref<engine::GameObject> showerParticles;
  engine::Ref<engine::GameObject> scisorsParticles;
  engine::Ref<engine::GameObject> hairDrayerParticles;
  engine::Ref<engine::GameObject> changeHairShapeParticles;
  engine::Ref<PanelGalary> panelAbum;
  engine::Ref<engine::GameObject> panelPermission;

  // Presses start no tool within this distance above the strip's top edge.
  float bottomLineAddOffset = 200;
  float bottomLineUserInteraction = 0;
  std::vector<engine::Ref<Hair>> allHairs;
  std::vector<HairCharacter> hairCharacterDatas;
  PanelsData sprayPanelsDatas;
  std::vector<int> LockedPanels;
  ToggleItemKind currentToggleItemKind = ToggleItemKind::None;
  std::map<int, SprayData> sprayDataByPanelIndex;
  std::vector<Hair*> touchedHair;
  engine::Vector2 lastTouchPosition{0, 0};
  bool canActiveItem = true;
  bool stopCutSounds = false;
  bool needToDelayScale = true;
  bool needToDelayMove = true;
  bool isShowAlbumn = false;
  engine::Ref<engine::ParticleSystem> showerParticlesClone;
  engine::Ref<engine::ParticleSystem> sprayParticlesClone;
  engine::Ref<engine::ParticleSystem> scisorsParticlesClone;
  engine::Ref<engine::ParticleSystem> changeHairShapeParticlesClone;
  engine::Ref<engine::ParticleSystem> hairDrayerParticlesClone;

  static void DeclareMessages(engine::MessageMap<GamePlayManager>& m) {
    m.Add("AfterCharacterFirstMove", &GamePlayManager::AfterCharacterFirstMove);
    m.Add("SetTweenDelay", &GamePlayManager::SetTweenDelay);
    m.Add("SetRelaxingFace", &GamePlayManager::SetRelaxingFace);
    m.Add("CharacterRepeatAnim", &GamePlayManager::CharacterRepeatAnim);
    m.Add("OpenCategoryWindow", &GamePlayManager::OpenCategoryWindow);
    m.Add("Snapshot", &GamePlayManager::Snapshot);
    m.Add("ShowAlbum", &GamePlayManager::ShowAlbum);
    m.Add("HideAlbum", &GamePlayManager::HideAlbum);
    m.Add("HidePanelPermission", &GamePlayManager::HidePanelPermission);
    m.Add("RequestPermission", &GamePlayManager::RequestPermission);
    m.Add("HomeScreen", &GamePlayManager::HomeScreen);
  }

  bool NeedToDisplayBanner() override { return true; }
  bool PrepareForBannerView(bool displayBanner) override { return true; }
  void OnBannerShow() { PrepareForBannerView(true); }

  void Awake() override;
  // The salon's own first-frame step, in place of the screen base's.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Whether a screen point lies over a collider tagged "Head".
  bool IsTouchingHead(engine::Vector3 position) const;

  // The buttons.
  void OpenCategoryWindow();
  void Snapshot();
  void ShowAlbum();
  void HideAlbum();
  void HidePanelPermission();
  void RequestPermission();
  void HomeScreen();
  void ShowPanelPermission(bool ishowAlbum);
  void CompleteRequestPermission();

  // The strip's, the toggles' and the locks' events.
  void OnPremiumAction(const std::string& itemKey, int itemID);
  void MoveToPanel(int panelIndex);
  void ToggleItemSwitchToOn(ToggleItemKind toggleItemKind);
  void HairSprayItemSwitchToOn(const std::string& thumbFileName);
  void UnlockCurrentPanel();
  SprayData LoadSprayData(const std::string& thumbFileName) const;

  // Lays the strands out from their records, then sways them into place.
  void InitHairs();
  engine::Routine BuildPanels();
  void CharacterRepeatAnim();
  void SetTweenDelay(bool isMove);
  void SetRelaxingFace();
  void AfterCharacterFirstMove(float trgetY);

  // The tools, applied on every held frame to the strands in touchedHair.
  void ApplySoap();
  void ApplyShowerFaucet();
  void ApplyTowel();
  void ApplyHairDrayer();
  void ApplyComb();
  void ApplyScisors();
  void ApplyHairGrow();
  void ApplyRazor();
  void ApplyShaver();
  void ApplyCurlerSmall();
  void ApplyCurlerBig();
  void ApplyStraitener();
  void ApplyHairSpray();
  void PlayChangeHairShapeParticles();
  // A falling copy of the strand's cut-off part, from height up to preHeight.
  void PlayHairCutParticles(Hair* hair, float preHeight, float height);
  engine::Routine StopShaveSoundsForTime(float time);

 private:
  bool PermissionGranted() const;
  void MoveToPhoto();
  void ReleasePress();
  void ApplyTool();
  // The pointer as a world point (the salon's canvas maps screen to world one to one).
  engine::Vector3 Pointer() const;
  // The particle copy of a template at the pointer, drawn right after the character.
  engine::ParticleSystem* ParticlesAtPointer(engine::Ref<engine::ParticleSystem>& clone,
                                             const engine::GameObject* particlesTemplate);
  void PlaySoundWhenSilent(const std::string& clipName) const;
  void DragTouched();
  template <class Setter>
  void ChangeShape(Setter setter, const char* sound);
  void PutAfterCharacter(engine::GameObject* go) const;
};
