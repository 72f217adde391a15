/*
 * Plays the person in front of the phone: it records what is open and answers from the device
 * profile, or waits for a test to answer. Callbacks are not run inside the Show calls; they go
 * through the script clock or the main-thread queue, so a caller has returned before its answer
 * arrives. Delayed work finds the face again through PlayerFace::Headless() instead of capturing
 * this, because a statics reset replaces the object.
 */
#include "platform/HeadlessPlayerFace.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "platform/DeviceProfile.h"
#include "platform/ScriptClock.h"

namespace platform {
namespace {
// A missing key and a value of another type both give the fallback, so an empty section works too.
double Number(const nlohmann::json& section, const char* key, double fallback) {
  auto it = section.find(key);
  return it != section.end() && it->is_number() ? it->get<double>() : fallback;
}
std::string Text(const nlohmann::json& section, const char* key, const std::string& fallback) {
  auto it = section.find(key);
  return it != section.end() && it->is_string() ? it->get<std::string>() : fallback;
}
}  // namespace

std::optional<FormAnswer> HeadlessPlayerFace::ParseAnswer(const std::string& text) {
  if (text == "accept") return FormAnswer::Accept;
  if (text == "decline") return FormAnswer::Decline;
  if (text == "dismiss") return FormAnswer::Dismiss;
  return std::nullopt;
}

void HeadlessPlayerFace::ShowFullScreenAd(const std::string& format, const std::string& unitId,
                                          std::function<void()> onClose) {
  // The serial identifies the ad for the delayed close; a position in openAds would shift when
  // other ads close first.
  int serial = nextSerial++;
  openAds.push_back({serial, std::make_shared<std::function<void()>>(std::move(onClose))});
  double after = Number(DeviceProfile::Section("ads"), "closeAfterSeconds", 0.0);
  if (after < 0) return;  // the test closes it
  ScriptClock::After(after, [serial] { PlayerFace::Headless().Close(serial); });
}

void HeadlessPlayerFace::Close(int serial) {
  for (auto it = openAds.begin(); it != openAds.end(); ++it) {
    if (it->serial != serial) continue;
    // The callback is taken out and the entry erased before the call, since onClose may show
    // another ad and change openAds. A serial that was already closed matches nothing, so a late
    // timer has no effect.
    auto fn = it->onClose;
    openAds.erase(it);
    if (fn && *fn) (*fn)();
    return;
  }
}

bool HeadlessPlayerFace::CloseFullScreenAd() {
  if (openAds.empty()) return false;
  // The ad opened last is closed first; it stays in openAds until the posted task runs.
  int serial = openAds.back().serial;
  engine::MainThread::Post([serial] { PlayerFace::Headless().Close(serial); });
  return true;
}

void HeadlessPlayerFace::ShowBanner(int id, const ScreenRect& rect, const std::string& text) {
  banners[id] = Banner{rect, text};
}

void HeadlessPlayerFace::HideBanner(int id) { banners.erase(id); }

void HeadlessPlayerFace::ShowConsentForm(std::function<void(FormAnswer)> onAnswer) {
  // Stored before the profile is read, because AnswerConsentForm takes the callback from here.
  // With "none" it simply stays pending.
  pendingForm = std::make_shared<std::function<void(FormAnswer)>>(std::move(onAnswer));
  auto text = Text(DeviceProfile::Section("consent"), "answer", "accept");
  if (text == "none") return;
  auto answer = ParseAnswer(text);
  if (!answer) {
    engine::Log::Warningf("Device profile consent.answer \"{}\" is not accept, decline, dismiss or none; accepting",
                          text);
    answer = FormAnswer::Accept;
  }
  AnswerConsentForm(*answer);
}

bool HeadlessPlayerFace::AnswerConsentForm(FormAnswer answer) {
  if (!pendingForm) return false;
  // Cleared before the answer is posted, so a second answer returns false and the callback runs
  // once, and a form opened from within the callback is not wiped.
  auto fn = std::move(pendingForm);
  pendingForm.reset();
  engine::MainThread::Post([fn, answer] { (*fn)(answer); });
  return true;
}

void HeadlessPlayerFace::ShowDialog(const std::string& title, const std::string& message,
                                    const std::vector<std::string>& buttons, std::function<void(int)> onButton) {
  pendingDialog = std::make_shared<std::function<void(int)>>(std::move(onButton));
  const auto& section = DeviceProfile::Section("android");
  auto text = Text(section, "dialogAnswer", "negative");
  // Stays 0 for "none" and for unknown text, and then no answer is scheduled.
  int which = 0;
  if (text == "positive")
    which = -1;
  else if (text == "negative")
    which = -2;
  else if (text != "none")
    engine::Log::Warningf(
        "Device profile android.dialogAnswer \"{}\" is not positive, negative or none; leaving the dialog open", text);
  if (which == 0) return;
  double after = Number(section, "dialogAfterSeconds", 0.0);
  // This copy tells the dialog apart from a later one. As it keeps the callback alive, its address
  // can't be reused, so the pointer comparison in the timer is reliable.
  auto fn = pendingDialog;
  ScriptClock::After(after, [fn, which] {
    auto& face = PlayerFace::Headless();
    if (face.pendingDialog != fn) return;  // answered or replaced meanwhile
    face.pendingDialog.reset();
    (*fn)(which);
  });
}

bool HeadlessPlayerFace::PressDialogButton(int which) {
  if (!pendingDialog) return false;
  auto fn = std::move(pendingDialog);
  pendingDialog.reset();
  engine::MainThread::Post([fn, which] { (*fn)(which); });
  return true;
}

void HeadlessPlayerFace::ShowNotice(const std::string& text) { notices.push_back(text); }

}  // namespace platform
