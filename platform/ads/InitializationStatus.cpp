#include "platform/ads/InitializationStatus.h"

namespace platform::ads {

const char* ToString(AdapterState state) { return state == AdapterState::Ready ? "Ready" : "NotReady"; }

}  // namespace platform::ads
