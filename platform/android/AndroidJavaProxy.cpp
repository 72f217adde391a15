#include "platform/android/AndroidJavaProxy.h"

namespace platform {

JavaValue AndroidJavaProxy::Invoke(const std::string& method, const JavaArgs& args) {
  auto it = handlers.find(method);
  if (it == handlers.end())
    throw AndroidJavaException("java.lang.NoSuchMethodError: " + interfaceName + "." + method + " is not implemented");
  return it->second(args);
}

}  // namespace platform
