#pragma once
// Starts the ads SDK, once consent allows ad requests: at once when consent kept from an earlier
// run allows them, and again after every consent update (a second start is ignored).
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Statics.h"

class GoogleAdmobMediation : public std::enable_shared_from_this<GoogleAdmobMediation> {
 public:
  // Raised once the SDK has started.
  engine::Event<> onInitDone;

  void Init();
  void InitializeGoogleMobileAds();
  void InitializeGoogleMobileAdsConsent();
  bool IsInitialized() const { return _isInitialized == true; }

 private:
  // None: not started, or the last start failed; false: a start is running; true: started.
  static std::optional<bool> _isInitialized;
  // The flag belongs to the process; the test world's reset stands for a new one.
  static engine::StaticReset resetIsInitialized;
};
