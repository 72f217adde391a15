#pragma once
// The consent platform's state for this run, and its copy in the data folder. Read on first use
// (and again when the data folder changes); written after every decision.
#include <string>

#include "platform/consent/ConsentInformation.h"

namespace platform::consent {

struct ConsentState {
  ConsentStatus status = ConsentStatus::Unknown;
  bool canRequestAds = false;
  std::string choice;    // "accept", "decline" or empty
  bool updated = false;  // an update succeeded in this run
  bool inEea = false;
};

class ConsentStore {
 public:
  static ConsentState& State();
  static void Save();
  static void Erase();
  static std::string Path();
};

}  // namespace platform::consent
