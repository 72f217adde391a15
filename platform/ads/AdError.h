#pragma once
// Errors of the ads SDK: AdError for shows, LoadAdError (with the response so far) for loads.
#include <string>

#include "platform/ads/ResponseInfo.h"

namespace platform::ads {

struct AdError {
  int code = 0;
  std::string message;
  std::string domain = "com.google.android.gms.ads";

  int GetCode() const { return code; }
  const std::string& GetMessage() const { return message; }
  const std::string& GetDomain() const { return domain; }
  std::string ToString() const;
};

// Codes as the SDK numbers them.
enum LoadErrorCode : int {
  InternalError = 0,
  InvalidRequest = 1,
  NetworkError = 2,
  NoFill = 3,
  AppIdMissing = 8,
  RequestIdMismatch = 10,
  InvalidAdString = 11,
  MediationNoFill = 9,
};

struct LoadAdError : AdError {
  ResponseInfo responseInfo;
  const ResponseInfo& GetResponseInfo() const { return responseInfo; }
};

}  // namespace platform::ads
