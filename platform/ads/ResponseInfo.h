#pragma once
// Who served an ad: the response and, within it, the mediation adapter that loaded.
#include <string>

namespace platform::ads {

struct AdapterResponseInfo {
  std::string adapterClassName;
  std::string adSourceId;
  std::string adSourceName;
  std::string adSourceInstanceId;
  std::string adSourceInstanceName;
  long long latencyMillis = 0;

  const std::string& AdapterClassName() const { return adapterClassName; }
  const std::string& AdSourceId() const { return adSourceId; }
  const std::string& AdSourceName() const { return adSourceName; }
  const std::string& AdSourceInstanceId() const { return adSourceInstanceId; }
  const std::string& AdSourceInstanceName() const { return adSourceInstanceName; }
  long long LatencyMillis() const { return latencyMillis; }
};

struct ResponseInfo {
  std::string responseId;
  std::string mediationAdapterClassName;
  AdapterResponseInfo loadedAdapter;

  const std::string& GetResponseId() const { return responseId; }
  const std::string& GetMediationAdapterClassName() const { return mediationAdapterClassName; }
  const AdapterResponseInfo& GetLoadedAdapterResponseInfo() const { return loadedAdapter; }
};

}  // namespace platform::ads
