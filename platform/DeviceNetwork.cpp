#include "platform/DeviceNetwork.h"

#include <optional>

#include "engine/core/Statics.h"
#include "platform/firebase/FirebaseScript.h"

namespace platform {
namespace {
std::optional<bool>& LastOnline() {
  static std::optional<bool> last;
  return last;
}
engine::StaticReset resetNetwork{[] { LastOnline().reset(); }};
}  // namespace

engine::NetworkReachability DeviceNetwork::Reachability() {
  return firebase::FirebaseScript::IsOnline() ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                              : engine::NetworkReachability::NotReachable;
}

void DeviceNetwork::Sync() {
  const bool online = firebase::FirebaseScript::IsOnline();
  // An empty optional equals neither true nor false, so the first call, or the first after a
  // statics reset, gets past this check.
  if (LastOnline() == online) return;
  LastOnline() = online;
  engine::Application::SetInternetReachability(Reachability());
}

}  // namespace platform
