#include "platform/android/AndroidJavaObject.h"

namespace platform {

AndroidJavaObject AndroidJavaObject::Wrap(std::shared_ptr<JavaInstance> instance) {
  AndroidJavaObject o;
  o.ref = std::move(instance);
  return o;
}

JavaValue AndroidJavaObject::ToJava(const AndroidJavaObject& v) {
  if (v.disposed) throw AndroidJavaException("A disposed AndroidJavaObject was passed to Java");
  if (!v.ref) return std::monostate{};
  return v.ref;
}

void AndroidJavaObject::Dispose() {
  ref.reset();
  disposed = true;
}

void AndroidJavaObject::CheckLive(const std::string& what) const {
  if (disposed) throw AndroidJavaException("The AndroidJavaObject was disposed before " + what);
}

}  // namespace platform
