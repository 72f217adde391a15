#include "platform/ads/NativeOverlayAd.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "platform/ScriptClock.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/MobileAds.h"

namespace platform::ads {
namespace {
AdSize TemplateSize(const std::string& id) { return id == "small" ? AdSize(320, 100) : AdSize(300, 250); }
}  // namespace

void NativeOverlayAd::Load(const std::string& unitId, const AdRequest&, const NativeAdOptions& options,
                           LoadCallback callback) {
  AdsScript::Record(fmt::format("NativeOverlayAd.Load {} aspect={} adChoices={}", unitId,
                                static_cast<int>(options.mediaAspectRatio),
                                static_cast<int>(options.adChoicesPlacement)));
  AdsScript::RecordRequest("NativeOverlayAd", unitId);
  auto answer = AdsScript::NextLoad(unitId);
  if (unitId.empty()) answer = LoadAnswer::Failed(0, InvalidRequest, "Invalid ad unit ID.");
  if (answer.kind == LoadAnswer::Kind::NoAnswer) return;
  ScriptClock::After(answer.latencySeconds, [unitId, options, answer, callback = std::move(callback)] {
    if (!callback) return;
    if (answer.kind == LoadAnswer::Kind::Fill) {
      callback(std::shared_ptr<NativeOverlayAd>(new NativeOverlayAd(unitId, options, answer)), nullptr);
      return;
    }
    auto error = std::make_shared<LoadAdError>();
    error->code = answer.errorCode;
    error->message = answer.errorMessage;
    callback(nullptr, error);
  });
}

NativeOverlayAd::NativeOverlayAd(std::string unitId, const NativeAdOptions& options, const LoadAnswer& answer)
    : unitId(std::move(unitId)),
      options(options),
      responseInfo(MakeResponseInfo(answer)),
      value(answer.value),
      faceId(AdsScript::NextSerial()) {}

NativeOverlayAd::~NativeOverlayAd() {
  if (visible) PlayerFace::Current().HideBanner(faceId);
  if (clickToken) AdsScript::UnregisterClickable(clickToken);
}

void NativeOverlayAd::Post(std::function<void(NativeOverlayAd&)> work) {
  std::weak_ptr<int> alive = life;
  engine::MainThread::Post([this, alive, work = std::move(work)] {
    if (alive.expired() || destroyed) return;
    work(*this);
  });
}

void NativeOverlayAd::RenderTemplate(const NativeTemplateStyle& style, AdPosition position) {
  AdsScript::Record(fmt::format("NativeOverlayAd.RenderTemplate {} {} position {}", unitId, style.TemplateId,
                                static_cast<int>(position)));
  if (destroyed) return;
  templateId = style.TemplateId;
  rect = MobileAds::Place(TemplateSize(templateId), position);
  rendered = true;
}

void NativeOverlayAd::RenderTemplate(const NativeTemplateStyle& style, const AdSize& size, int x, int y) {
  AdsScript::Record(fmt::format("NativeOverlayAd.RenderTemplate {} {} at {},{}", unitId, style.TemplateId, x, y));
  if (destroyed) return;
  templateId = style.TemplateId;
  rect = MobileAds::Place(size, x, y);
  rendered = true;
}

void NativeOverlayAd::Show() {
  AdsScript::Record(fmt::format("NativeOverlayAd.Show {}", unitId));
  if (destroyed || visible) return;
  if (!rendered) {
    engine::Log::Warning("Native overlay ad shown before it was rendered from a template; nothing shown");
    return;
  }
  visible = true;
  PlayerFace::Current().ShowBanner(faceId, rect, "Native ad " + unitId + " (" + templateId + ")");
  std::weak_ptr<int> alive = life;
  clickToken = AdsScript::RegisterClickable(unitId, [this, alive] {
    if (alive.expired()) return;
    Post([](NativeOverlayAd& ad) {
      ad.OnAdClicked.Invoke();
      ad.OnAdFullScreenContentOpened.Invoke();
      ad.OnAdFullScreenContentClosed.Invoke();
    });
  });
  if (!impressed) {
    impressed = true;
    Post([v = value](NativeOverlayAd& ad) {
      ad.OnAdImpressionRecorded.Invoke();
      ad.OnAdPaid.Invoke(v);
    });
  }
}

void NativeOverlayAd::Hide() {
  AdsScript::Record(fmt::format("NativeOverlayAd.Hide {}", unitId));
  if (!visible) return;
  visible = false;
  PlayerFace::Current().HideBanner(faceId);
  AdsScript::UnregisterClickable(clickToken);
  clickToken = 0;
}

void NativeOverlayAd::Destroy() {
  AdsScript::Record(fmt::format("NativeOverlayAd.Destroy {}", unitId));
  if (visible) Hide();
  destroyed = true;
}

}  // namespace platform::ads
