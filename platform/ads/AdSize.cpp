#include "platform/ads/AdSize.h"

namespace platform::ads {

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
  // Phones get a 50-high strip, wide screens 90, as the SDK's adaptive sizes roughly do.
  AdSize size(width, 50);
  size.adaptive = true;
  if (width >= 728) size.height = 90;
  return size;
}

}  // namespace platform::ads
