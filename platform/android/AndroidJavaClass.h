#pragma once
// A handle on a Java class by name: static calls and static fields.
#include "platform/android/AndroidJavaObject.h"

namespace platform {

class AndroidJavaClass {
 public:
  // Throws when the class does not exist (or the bridge is not there).
  explicit AndroidJavaClass(const std::string& className);

  template <class R = void, class... A>
  R CallStatic(const std::string& method, A&&... args) const {
    CheckLive(method);
    return AndroidJavaObject::FromJava<R>(
        JavaVm::CallStatic(name, method, JavaArgs{AndroidJavaObject::ToJava(std::forward<A>(args))...}), method);
  }
  template <class R>
  R GetStatic(const std::string& field) const {
    CheckLive(field);
    return AndroidJavaObject::FromJava<R>(JavaVm::GetStatic(name, field), field);
  }

  const std::string& ClassName() const { return name; }
  void Dispose() { disposed = true; }

 private:
  void CheckLive(const std::string& what) const;
  std::string name;
  bool disposed = false;
};

}  // namespace platform
