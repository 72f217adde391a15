#pragma once
// The player's face drawn in the game window: test ads, banner strips, the consent form, the
// review card, system dialogs and short notices, as UI objects in one canvas above everything
// (sorting order kKeepOnTopOrder) that survives scene loads. Each answers when its button is
// clicked; answers reach the stand-ins on the main thread (posted), as on a phone.
// Installed for a run with a window, or headless when the profile's "faces" is "window".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "platform/PlayerFace.h"
#include "engine/core/RecentRecords.h"

namespace platform {

class WindowPlayerFace : public PlayerFace, public std::enable_shared_from_this<WindowPlayerFace> {
 public:
  static constexpr int kKeepOnTopOrder = 30000;
  static constexpr float kNoticeSeconds = 2.0f;
  static constexpr float kRewardSeconds = 5.0f;

  // Makes a window face and puts it in force.
  static std::shared_ptr<WindowPlayerFace> Install();

  void ShowFullScreenAd(const std::string& format, const std::string& unitId, std::function<void()> onClose) override;
  void ShowBanner(int id, const ScreenRect& rect, const std::string& text) override;
  void HideBanner(int id) override;
  // A card in the ad's rectangle: an "Ad" badge, what kind of native ad it is (banner, medium
  // rectangle, full screen), its placement and a call-to-action button; full screen with a close
  // button on a backdrop that keeps presses off the game.
  void ShowNativeAd(int id, const ScreenRect& rect, const std::string& placement, const std::string& unitId,
                    std::function<void()> onClose) override;
  void HideNativeAd(int id) override { HideBanner(id); }
  void ShowConsentForm(std::function<void(FormAnswer)> onAnswer) override;
  void ShowDialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                  std::function<void(int)> onButton) override;
  void ShowNotice(const std::string& text) override;
  void ShowReviewCard() override;

  // What is on screen, for tests and screenshots (null when none).
  engine::GameObject* Root() const { return root.get(); }
  engine::GameObject* TopFullScreenAd() const;
  engine::GameObject* Banner(int id) const;
  engine::GameObject* ConsentForm() const { return consentForm.get(); }
  engine::GameObject* Dialog() const { return dialog.get(); }
  engine::GameObject* ReviewCard() const { return reviewCard.get(); }
  const engine::RecentRecords<std::string>& Notices() const { return notices; }

 private:
  struct OpenAd {
    int serial;
    engine::Ref<engine::GameObject> panel;
    std::function<void()> onClose;
  };
  engine::Transform* Layer();
  // The rectangle (pixels from the top-left) as a box of a layer.
  static engine::GameObject* Placed(const std::string& name, engine::Transform* layer, const ScreenRect& rect);
  void CloseAd(int serial);
  void AnswerForm(FormAnswer answer);
  void PressDialog(int which);
  void SubmitReview();
  void LayoutNotices();

  engine::Ref<engine::GameObject> root;
  int nextSerial = 1;
  std::vector<OpenAd> ads;
  std::map<int, engine::Ref<engine::GameObject>> banners;
  engine::Ref<engine::GameObject> consentForm;
  std::function<void(FormAnswer)> onFormAnswer;
  engine::Ref<engine::GameObject> dialog;
  std::function<void(int)> onDialogButton;
  engine::Ref<engine::GameObject> reviewCard;
  int reviewStars = 0;
  engine::Ref<engine::GameObject> noticeLayer;
  engine::RecentRecords<std::string> notices;
};

}  // namespace platform
