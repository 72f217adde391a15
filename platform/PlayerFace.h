#pragma once
// What a person would see of the phone's services: full-screen ads, banner strips, the consent
// form, system dialogs and short notices. The stand-ins call it; a window implementation draws
// and answers by clicks, the headless default answers at once from the device profile.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Pixels, origin at the top-left corner of the screen.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

enum class FormAnswer { Accept, Decline, Dismiss };

class HeadlessPlayerFace;

class PlayerFace {
 public:
  virtual ~PlayerFace() = default;

  // onClose runs on the main thread when the player closes the ad.
  virtual void ShowFullScreenAd(const std::string& format, const std::string& unitId,
                                std::function<void()> onClose) = 0;
  // A strip (banner, medium rectangle, inline native ad); `id` tells strips apart.
  virtual void ShowBanner(int id, const ScreenRect& rect, const std::string& text) = 0;
  virtual void HideBanner(int id) = 0;
  // An ad of the native-ad plugin in the rectangle it was shown in: inline (a banner or a medium
  // rectangle) without onClose, full screen with it (onClose runs on the main thread when the
  // player closes it). By default an inline one is a strip and a full-screen one a test ad.
  virtual void ShowNativeAd(int id, const ScreenRect& rect, const std::string& placement, const std::string& unitId,
                            std::function<void()> onClose);
  // Takes an inline native ad away.
  virtual void HideNativeAd(int id);
  virtual void ShowConsentForm(std::function<void(FormAnswer)> onAnswer) = 0;
  // A system alert; buttons are the positive then the negative label (empty: no such button);
  // onButton gets the Android button code (-1 positive, -2 negative).
  virtual void ShowDialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                          std::function<void(int)> onButton) = 0;
  virtual void ShowNotice(const std::string& text) = 0;
  // The store's review card; the store never tells the app what the player did with it, so it
  // answers nothing. By default only a notice.
  virtual void ShowReviewCard();

  static PlayerFace& Current();
  // nullptr goes back to the headless face.
  static void Set(std::shared_ptr<PlayerFace> face);
  static HeadlessPlayerFace& Headless();
};

}  // namespace platform
