#include "platform/ads/RequestConfiguration.h"

namespace platform::ads {

const char* ToString(TagForChildDirectedTreatment tag) {
  switch (tag) {
    case TagForChildDirectedTreatment::True: return "true";
    case TagForChildDirectedTreatment::False: return "false";
    default: return "unspecified";
  }
}

const char* ToString(TagForUnderAgeOfConsent tag) {
  switch (tag) {
    case TagForUnderAgeOfConsent::True: return "true";
    case TagForUnderAgeOfConsent::False: return "false";
    default: return "unspecified";
  }
}

}  // namespace platform::ads
