/*
 * Runs a full-screen ad from load to close. LoadCore turns the scripted answer into a loaded ad or
 * an error; ShowInternal uses up the ad's single show, opens it on the player's face and posts the
 * opening events; Closed frees the screen and raises the reward and close. OpenCount is shared by
 * all the ads, so a second show fails while one is open.
 */
#include "platform/ads/FullScreenAd.h"

#include <fmt/format.h>

#include "engine/core/MainThread.h"
#include "engine/core/Statics.h"
#include "platform/PlayerFace.h"
#include "platform/ScriptClock.h"

namespace platform::ads {
namespace {
// Only one full-screen ad is on screen at a time.
int& OpenCount() {
  static int n = 0;
  return n;
}
engine::StaticReset resetOpen{[] { OpenCount() = 0; }};
}  // namespace

ResponseInfo MakeResponseInfo(const LoadAnswer& answer) {
  ResponseInfo info;
  // Each call takes a new serial, so two ads from equal answers have different response ids.
  info.responseId = fmt::format("response-{}", AdsScript::NextSerial());
  info.loadedAdapter.adSourceName = answer.adSourceName;
  info.loadedAdapter.adSourceId = answer.adSourceId;
  info.loadedAdapter.adSourceInstanceName = answer.adSourceInstanceName;
  info.loadedAdapter.adSourceInstanceId = answer.adSourceId + "-instance";
  info.loadedAdapter.adapterClassName = "adapter." + answer.adSourceName;
  // Whole milliseconds, with the rest cut off: 0.5 seconds gives 500.
  info.loadedAdapter.latencyMillis = static_cast<long long>(answer.latencySeconds * 1000);
  info.mediationAdapterClassName = info.loadedAdapter.adapterClassName;
  return info;
}

FullScreenAd::FullScreenAd(std::string format, std::string unitId, const LoadAnswer& answer)
    : format(std::move(format)),
      unitId(std::move(unitId)),
      responseInfo(MakeResponseInfo(answer)),
      value(answer.value) {}

FullScreenAd::~FullScreenAd() {
  if (clickToken) AdsScript::UnregisterClickable(clickToken);
  // An ad deleted while on screen gives up its place here, as Closed can no longer run for it.
  if (open) --OpenCount();
}

bool FullScreenAd::CanShowAd() const { return !shown && !destroyed; }

void FullScreenAd::Destroy() {
  AdsScript::Record(fmt::format("{}.Destroy {}", format, unitId));
  destroyed = true;
}

void FullScreenAd::LoadCore(const std::string& format, const std::string& unitId, const AdRequest&,
                            std::function<void(const LoadAnswer*, std::shared_ptr<LoadAdError>)> deliver) {
  AdsScript::Record(fmt::format("{}.Load {}", format, unitId));
  AdsScript::RecordRequest(format, unitId);
  // An empty id fails before NextLoad, so it uses up no scripted answer.
  if (unitId.empty()) {
    auto error = std::make_shared<LoadAdError>();
    error->code = InvalidRequest;
    error->message = "Invalid ad unit ID.";
    engine::MainThread::Post([deliver, error] { deliver(nullptr, error); });
    return;
  }
  auto answer = AdsScript::NextLoad(unitId);
  if (answer.kind == LoadAnswer::Kind::NoAnswer) return;
  ScriptClock::After(answer.latencySeconds, [answer, deliver] {
    if (answer.kind == LoadAnswer::Kind::Fill) {
      // The pointer is to this lambda's copy and is valid only during the call; LoadAs builds the
      // ad from it at once.
      deliver(&answer, nullptr);
      return;
    }
    auto error = std::make_shared<LoadAdError>();
    error->code = answer.errorCode;
    error->message = answer.errorMessage;
    error->responseInfo.responseId = fmt::format("response-{}", AdsScript::NextSerial());
    deliver(nullptr, error);
  });
}

void FullScreenAd::Post(std::function<void(FullScreenAd&)> work) {
  std::weak_ptr<int> alive = life;
  engine::MainThread::Post([this, alive, work = std::move(work)] {
    if (alive.expired() || destroyed) return;
    work(*this);
  });
}

void FullScreenAd::ShowInternal(std::function<void(Reward)> onReward) {
  AdsScript::Record(fmt::format("{}.Show {}", format, unitId));
  if (destroyed) return;
  if (shown) {
    Post([](FullScreenAd& ad) { ad.OnAdFullScreenContentFailed.Invoke(AdError{1, "The ad has already been shown."}); });
    return;
  }
  // Set before the outcome is known, so a show that fails to open also spends the ad and CanShowAd
  // stays false.
  shown = true;
  auto show = AdsScript::NextShow(unitId);
  // A scripted failure keeps its own code and message; the busy error applies just to a show that
  // would have opened.
  if (!show.failToOpen && OpenCount() > 0) {
    show.failToOpen = true;
    show.errorCode = 3;
    show.errorMessage = "An ad is already showing.";
  }
  if (show.failToOpen) {
    AdError error{show.errorCode, show.errorMessage};
    Post([error](FullScreenAd& ad) { ad.OnAdFullScreenContentFailed.Invoke(error); });
    return;
  }
  open = true;
  ++OpenCount();
  // A value in the show answer replaces the one kept from the load.
  AdValue paid = show.value.value_or(value);
  Post([paid, click = show.click](FullScreenAd& ad) {
    ad.OnAdFullScreenContentOpened.Invoke();
    ad.OnAdImpressionRecorded.Invoke();
    ad.OnAdPaid.Invoke(paid);
    if (click) ad.OnAdClicked.Invoke();
  });
  std::weak_ptr<int> alive = life;
  clickToken = AdsScript::RegisterClickable(unitId, [this, alive] {
    if (!alive.expired()) Post([](FullScreenAd& ad) { ad.OnAdClicked.Invoke(); });
  });
  PlayerFace::Current().ShowFullScreenAd(format, unitId, [this, alive, onReward, show] {
    if (!alive.expired()) Closed(onReward, show);
  });
}

void FullScreenAd::Closed(std::function<void(Reward)> onReward, const ShowAnswer& show) {
  // Acts once per show; a repeated close would otherwise lower OpenCount twice.
  if (!open) return;
  open = false;
  // Lowered before the events, so a close handler can show the next ad without the busy error.
  --OpenCount();
  AdsScript::UnregisterClickable(clickToken);
  clickToken = 0;
  AdsScript::Record(fmt::format("{}.Closed {}", format, unitId));
  // An ad destroyed while on screen still frees its place above, but gives no reward and no close
  // event.
  if (destroyed) return;
  // The face answers on the main thread already; the reward comes before the close, as on a phone.
  if (onReward && show.earnReward) onReward(Reward{});
  OnAdFullScreenContentClosed.Invoke();
}

}  // namespace platform::ads
