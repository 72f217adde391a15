#pragma once
// A handle on a Java object: instance calls with text, int, bool, object and proxy arguments.
// A null handle stands for Java's null; calls on it, and on a disposed handle, throw.
#include <string>
#include <type_traits>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaVm.h"

namespace platform {

class AndroidJavaProxy;

class AndroidJavaObject {
 public:
  AndroidJavaObject() = default;  // null
  // Makes a new object of the class (dots or slashes), e.g. ("android.content.Intent", action).
  template <class... A>
  explicit AndroidJavaObject(const std::string& className, A&&... args)
      : ref(JavaVm::New(className, JavaArgs{ToJava(std::forward<A>(args))...})) {}
  static AndroidJavaObject Wrap(std::shared_ptr<JavaInstance> instance);

  template <class R = void, class... A>
  R Call(const std::string& method, A&&... args) const {
    CheckLive(method);
    return FromJava<R>(JavaVm::Call(ref, method, JavaArgs{ToJava(std::forward<A>(args))...}), method);
  }
  template <class R>
  R Get(const std::string& field) const {
    CheckLive(field);
    return FromJava<R>(JavaVm::Get(ref, field), field);
  }

  bool IsNull() const { return !ref; }
  explicit operator bool() const { return ref != nullptr; }
  std::string ClassName() const { return ref ? ref->className : std::string(); }
  // Releases the handle; the object lives on while the Java side keeps it.
  void Dispose();
  const std::shared_ptr<JavaInstance>& Raw() const { return ref; }
  bool operator==(const AndroidJavaObject& other) const { return ref == other.ref; }

  // Argument and result conversions shared with AndroidJavaClass.
  static JavaValue ToJava(bool v) { return v; }
  static JavaValue ToJava(int v) { return v; }
  static JavaValue ToJava(long long v) { return v; }
  static JavaValue ToJava(float v) { return v; }
  static JavaValue ToJava(double v) { return v; }
  static JavaValue ToJava(const char* v) { return std::string(v); }
  static JavaValue ToJava(const std::string& v) { return v; }
  static JavaValue ToJava(std::nullptr_t) { return std::monostate{}; }
  static JavaValue ToJava(const AndroidJavaObject& v);
  template <class P, class = std::enable_if_t<std::is_base_of_v<AndroidJavaProxy, P>>>
  static JavaValue ToJava(const std::shared_ptr<P>& proxy) {
    return std::static_pointer_cast<AndroidJavaProxy>(proxy);
  }

  template <class R>
  static R FromJava(JavaValue value, const std::string& what) {
    if constexpr (std::is_void_v<R>) {
      return;
    } else if constexpr (std::is_same_v<R, AndroidJavaObject>) {
      if (std::holds_alternative<std::monostate>(value)) return AndroidJavaObject();
      if (auto* o = std::get_if<std::shared_ptr<JavaInstance>>(&value)) return Wrap(*o);
      throw AndroidJavaException("java.lang.ClassCastException: " + what + " did not return an object");
    } else {
      if (auto* v = std::get_if<R>(&value)) return *v;
      throw AndroidJavaException("java.lang.ClassCastException: " + what + " returned " + Describe(value));
    }
  }

 private:
  void CheckLive(const std::string& what) const;

  std::shared_ptr<JavaInstance> ref;
  bool disposed = false;
};

}  // namespace platform
