/*
 * Plays a banner's life through the script: LoadAd takes the unit's next answer and delivers it
 * after its latency, and a fill puts the banner on the player's face unless it is hidden. Appear
 * and Disappear pair the face's banner with the tap registration, guarded by visible. Delayed work
 * checks the life token before touching the object.
 */
#include "platform/ads/BannerView.h"

#include <fmt/format.h>

#include "engine/core/MainThread.h"
#include "platform/ScriptClock.h"
#include "platform/ads/AdsScript.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/MobileAds.h"

namespace platform::ads {

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : unitId(std::move(unitId)),
      size(size),
      rect(MobileAds::Place(size, position)),
      where(fmt::format("position {}", static_cast<int>(position))),
      faceId(AdsScript::NextSerial()) {
  AdsScript::Record(fmt::format("BannerView.Create {} {}x{} {}", this->unitId, size.Width(), size.Height(), where));
}

BannerView::BannerView(std::string unitId, AdSize size, int x, int y)
    : unitId(std::move(unitId)),
      size(size),
      rect(MobileAds::Place(size, x, y)),
      where(fmt::format("at {},{}", x, y)),
      faceId(AdsScript::NextSerial()) {
  AdsScript::Record(fmt::format("BannerView.Create {} {}x{} {}", this->unitId, size.Width(), size.Height(), where));
}

BannerView::~BannerView() {
  if (visible) PlayerFace::Current().HideBanner(faceId);
  if (clickToken) AdsScript::UnregisterClickable(clickToken);
}

void BannerView::Post(std::function<void(BannerView&)> work) {
  std::weak_ptr<int> alive = life;
  engine::MainThread::Post([this, alive, work = std::move(work)] {
    // The expired check must come first, since destroyed is a member of an object that may be
    // gone.
    if (alive.expired() || destroyed) return;
    work(*this);
  });
}

void BannerView::LoadAd(const AdRequest&) {
  AdsScript::Record(fmt::format("BannerView.LoadAd {}", unitId));
  if (destroyed) return;
  AdsScript::RecordRequest("BannerView", unitId);
  // With loads 1 and 2 pending, answer 1 finds loadSerial at 2 and is dropped; a load that gets no
  // answer displaces an earlier one too.
  int serial = ++loadSerial;
  auto answer = AdsScript::NextLoad(unitId);
  if (answer.kind == LoadAnswer::Kind::NoAnswer) return;
  std::weak_ptr<int> alive = life;
  ScriptClock::After(answer.latencySeconds, [this, alive, serial, answer] {
    // A newer load or a Destroy makes this answer stale.
    if (alive.expired() || destroyed || serial != loadSerial) return;
    // A failure leaves an ad that loaded earlier in place, and loaded stays true.
    if (answer.kind != LoadAnswer::Kind::Fill) {
      LoadAdError error;
      error.code = answer.errorCode;
      error.message = answer.errorMessage;
      OnBannerAdLoadFailed.Invoke(error);
      return;
    }
    responseInfo = MakeResponseInfo(answer);
    loaded = true;
    if (!hidden) Appear();
    OnBannerAdLoaded.Invoke();
    // Tested after the loaded event because a handler may have hidden the banner; a fill while
    // hidden raises no impression or payment.
    if (visible) {
      OnAdImpressionRecorded.Invoke();
      OnAdPaid.Invoke(answer.value);
    }
  });
}

void BannerView::Appear() {
  // On a refresh the banner is already up, so its face entry and tap registration are kept.
  if (visible) return;
  visible = true;
  PlayerFace::Current().ShowBanner(faceId, rect, "Ad " + unitId);
  std::weak_ptr<int> alive = life;
  clickToken = AdsScript::RegisterClickable(unitId, [this, alive] {
    if (alive.expired()) return;
    // A tap opens the advertiser's page over the app; coming back closes it.
    Post([](BannerView& b) {
      b.OnAdClicked.Invoke();
      b.OnAdFullScreenContentOpened.Invoke();
      b.OnAdFullScreenContentClosed.Invoke();
    });
  });
}

void BannerView::Disappear() {
  if (!visible) return;
  visible = false;
  PlayerFace::Current().HideBanner(faceId);
  AdsScript::UnregisterClickable(clickToken);
  clickToken = 0;
}

void BannerView::Show() {
  AdsScript::Record(fmt::format("BannerView.Show {}", unitId));
  if (destroyed) return;
  hidden = false;
  if (loaded) Appear();
}

void BannerView::Hide() {
  AdsScript::Record(fmt::format("BannerView.Hide {}", unitId));
  if (destroyed) return;
  // Remembered even before a load finishes, so that a later fill stays off screen until Show.
  hidden = true;
  Disappear();
}

void BannerView::Destroy() {
  AdsScript::Record(fmt::format("BannerView.Destroy {}", unitId));
  Disappear();
  // Never cleared, so later LoadAd and Show calls are just recorded.
  destroyed = true;
  loaded = false;
}

}  // namespace platform::ads
