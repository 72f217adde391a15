#pragma once
// What the SDK's start answers: the state of each mediation adapter.
#include <map>
#include <string>

namespace platform::ads {

enum class AdapterState { NotReady = 0, Ready = 1 };

struct AdapterStatus {
  AdapterState InitializationState = AdapterState::Ready;
  std::string Description;
  int Latency = 0;
};

class InitializationStatus {
 public:
  explicit InitializationStatus(std::map<std::string, AdapterStatus> adapters) : adapters(std::move(adapters)) {}
  const std::map<std::string, AdapterStatus>& getAdapterStatusMap() const { return adapters; }
  const AdapterStatus* getAdapterStatusForClassName(const std::string& name) const {
    auto it = adapters.find(name);
    return it == adapters.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, AdapterStatus> adapters;
};

const char* ToString(AdapterState state);

}  // namespace platform::ads
