#pragma once
// Settings every ad request carries (audience tags).
#include <string>
#include <vector>

namespace platform::ads {

enum class TagForChildDirectedTreatment : int { Unspecified = -1, False = 0, True = 1 };
enum class TagForUnderAgeOfConsent : int { Unspecified = -1, False = 0, True = 1 };

const char* ToString(TagForChildDirectedTreatment tag);
const char* ToString(TagForUnderAgeOfConsent tag);

struct RequestConfiguration {
  TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
  TagForUnderAgeOfConsent tagForUnderAgeOfConsent = TagForUnderAgeOfConsent::Unspecified;
  std::string maxAdContentRating;
  std::vector<std::string> testDeviceIds;
};

}  // namespace platform::ads
