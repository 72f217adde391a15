#pragma once
// Game code implementing a Java interface by name: the Java side calls Invoke with the method
// name and arguments; handlers bound with Handle receive them converted, e.g.
//   Handle("onClick", [this](AndroidJavaObject dialog, int which) { ... });
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "platform/android/AndroidJavaObject.h"

namespace platform {

class AndroidJavaProxy {
 public:
  explicit AndroidJavaProxy(std::string interfaceName) : interfaceName(JavaVm::Normalize(interfaceName)) {}
  virtual ~AndroidJavaProxy() = default;

  const std::string& InterfaceName() const { return interfaceName; }
  // Throws AndroidJavaException for a method the proxy does not implement.
  virtual JavaValue Invoke(const std::string& method, const JavaArgs& args);

 protected:
  template <class F>
  void Handle(const std::string& method, F handler) {
    HandleFn(method, std::function(std::move(handler)));
  }
  template <class... A>
  void HandleFn(const std::string& method, std::function<void(A...)> handler) {
    handlers[method] = [method, handler = std::move(handler)](const JavaArgs& args) -> JavaValue {
      if (args.size() != sizeof...(A))
        throw AndroidJavaException("java.lang.NoSuchMethodError: wrong argument count for proxy method " + method);
      Apply(handler, args, method, std::index_sequence_for<A...>{});
      return std::monostate{};
    };
  }

 private:
  template <class... A, size_t... I>
  static void Apply(const std::function<void(A...)>& handler, const JavaArgs& args, const std::string& method,
                    std::index_sequence<I...>) {
    handler(AndroidJavaObject::FromJava<std::decay_t<A>>(args[I], method)...);
  }

  std::string interfaceName;
  std::map<std::string, std::function<JavaValue(const JavaArgs&)>> handlers;
};

}  // namespace platform
