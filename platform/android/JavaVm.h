#pragma once
// The stand-in's Java side: classes by name with constructors, static methods and static fields.
// Every crossing records the call, honours the "no plugin" mode and the scripted failures, and
// turns a missing class or method into an AndroidJavaException.
#include <string>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaInstance.h"

namespace platform {

struct JavaClassDef {
  std::function<std::shared_ptr<JavaInstance>(const JavaArgs&)> construct;  // none: no public constructor
  std::map<std::string, std::function<JavaValue(const JavaArgs&)>> statics;
  std::map<std::string, std::function<JavaValue()>> staticFields;
};

class JavaVm {
 public:
  static void DefineClass(const std::string& name, JavaClassDef def);
  static bool HasClass(const std::string& name);
  static std::shared_ptr<JavaInstance> New(const std::string& className, const JavaArgs& args);
  static JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArgs& args);
  static JavaValue GetStatic(const std::string& className, const std::string& field);
  static JavaValue Call(const std::shared_ptr<JavaInstance>& self, const std::string& method, const JavaArgs& args);
  static JavaValue Get(const std::shared_ptr<JavaInstance>& self, const std::string& field);
  // "android/app/AlertDialog$Builder" and "android.app.AlertDialog$Builder" name one class.
  static std::string Normalize(const std::string& className);
  // Throws the scripted failure or the "no plugin" error for this crossing, if any.
  static void Check(const std::string& className, const std::string& method);
};

// Helpers for the Java side's methods.
const std::string& TextArg(const JavaArgs& args, size_t i, const char* method);
int IntArg(const JavaArgs& args, size_t i, const char* method);
bool BoolArg(const JavaArgs& args, size_t i, const char* method);
std::shared_ptr<JavaInstance> ObjectArg(const JavaArgs& args, size_t i, const char* method);  // may be null

}  // namespace platform
