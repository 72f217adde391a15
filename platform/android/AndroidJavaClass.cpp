#include "platform/android/AndroidJavaClass.h"

#include "platform/android/AndroidScript.h"

namespace platform {

AndroidJavaClass::AndroidJavaClass(const std::string& className) : name(JavaVm::Normalize(className)) {
  AndroidScript::Record({name, "<class>", {}, true});
  JavaVm::Check(name, "<class>");
  if (!JavaVm::HasClass(name)) throw AndroidJavaException("java.lang.ClassNotFoundException: " + name);
}

void AndroidJavaClass::CheckLive(const std::string& what) const {
  if (disposed) throw AndroidJavaException("The AndroidJavaClass " + name + " was disposed before " + what);
}

}  // namespace platform
