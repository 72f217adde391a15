#pragma once
// The player's face without a window: answers from the device profile ("ads.closeAfterSeconds",
// "consent.answer", "android.dialogAnswer", "android.dialogAfterSeconds") through the script
// clock; an answer of "none" (or a negative close time) leaves it to the test to answer.
#include <map>
#include <optional>

#include "platform/PlayerFace.h"
#include "engine/core/RecentRecords.h"

namespace platform {

class HeadlessPlayerFace : public PlayerFace {
 public:
  struct Banner {
    ScreenRect rect;
    std::string text;
  };

  void ShowFullScreenAd(const std::string& format, const std::string& unitId, std::function<void()> onClose) override;
  void ShowBanner(int id, const ScreenRect& rect, const std::string& text) override;
  void HideBanner(int id) override;
  void ShowConsentForm(std::function<void(FormAnswer)> onAnswer) override;
  void ShowDialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                  std::function<void(int)> onButton) override;
  void ShowNotice(const std::string& text) override;

  // The player's hand, for tests: each acts on what is open now and answers on the main thread.
  // Return false when nothing of the kind is open.
  bool CloseFullScreenAd();
  bool AnswerConsentForm(FormAnswer answer);
  bool PressDialogButton(int which);

  int OpenFullScreenAds() const { return static_cast<int>(openAds.size()); }
  bool ConsentFormOpen() const { return pendingForm != nullptr; }
  bool DialogOpen() const { return pendingDialog != nullptr; }
  const std::map<int, Banner>& VisibleBanners() const { return banners; }
  const engine::RecentRecords<std::string>& Notices() const { return notices; }

  static std::optional<FormAnswer> ParseAnswer(const std::string& text);

 private:
  struct OpenAd {
    int serial;
    std::shared_ptr<std::function<void()>> onClose;
  };
  void Close(int serial);

  int nextSerial = 1;
  std::vector<OpenAd> openAds;
  std::map<int, Banner> banners;
  engine::RecentRecords<std::string> notices;
  std::shared_ptr<std::function<void(FormAnswer)>> pendingForm;
  std::shared_ptr<std::function<void(int)>> pendingDialog;
};

}  // namespace platform
