/*
 * Keeps the registry of Java classes and carries calls and field reads from the game's side to the
 * lambdas behind them. New, CallStatic, GetStatic and Call write their record first, so that
 * failed attempts show up too, then let Check throw, and then look up the target. The built-in
 * classes are installed by the first lookup, and both they and classes defined elsewhere live in
 * one resettable registry. The argument helpers at the end give the lambdas typed access and a
 * uniform error.
 */
#include "platform/android/JavaVm.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Statics.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/AndroidScript.h"
#include "platform/android/AndroidSystem.h"
#include "platform/android/NativeAdPlugin.h"

namespace platform {
namespace {
struct Registry {
  bool installed = false;
  std::map<std::string, JavaClassDef> classes;
};
Registry& R() {
  static Registry r;
  return r;
}
// Replaces the whole registry, `installed` included: classes defined from outside are gone, and
// the next lookup installs the built-in ones again.
engine::StaticReset resetVm{[] { R() = Registry{}; }};

std::map<std::string, JavaClassDef>& Classes() {
  auto& r = R();
  if (!r.installed) {
    // Installed on first use: the system classes and the native-ad plugin.
    r.installed = true;
    // The flag is already set, so a lookup made during these two calls would not start the
    // installation again.
    AndroidSystem::Install();
    NativeAdPlugin::Install();
  }
  return r.classes;
}

std::vector<std::string> Describe(const JavaArgs& args) {
  std::vector<std::string> out;
  for (auto& a : args) out.push_back(Describe(a));
  return out;
}

// Gives the signature for error messages: a text and an int become "(String, int)".
std::string ArgTypes(const JavaArgs& args) {
  std::vector<std::string> names;
  for (auto& a : args) {
    // Indexed by the variant's active alternative, so the names must stay in the order of
    // JavaValue's types. A type added there needs its name at the same place here.
    static const char* kinds[] = {"null", "boolean", "int", "long", "float", "double", "String", "Object", "Proxy"};
    names.push_back(kinds[a.index()]);
  }
  return fmt::format("({})", fmt::join(names, ", "));
}

// Expects a normalised name; the callers in this class normalise before they record and look up.
const JavaClassDef& Find(const std::string& name) {
  auto& classes = Classes();
  auto it = classes.find(name);
  if (it == classes.end()) throw AndroidJavaException("java.lang.ClassNotFoundException: " + name);
  return it->second;
}
}  // namespace

// Marks the type as well as the value: int 7 gives 7, long long 7 gives 7L, the text 7 gives it in
// quotes. A null pointer to an object or proxy prints as null, just like monostate.
std::string Describe(const JavaValue& v) {
  struct V {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(long long i) const { return std::to_string(i) + "L"; }
    std::string operator()(float f) const { return fmt::format("{}f", f); }
    std::string operator()(double d) const { return fmt::format("{}", d); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(const std::shared_ptr<JavaInstance>& o) const {
      return o ? "<" + o->className + ">" : "null";
    }
    std::string operator()(const std::shared_ptr<AndroidJavaProxy>& p) const {
      return p ? "<proxy " + p->InterfaceName() + ">" : "null";
    }
  };
  return std::visit(V{}, v);
}

std::string JavaVm::Normalize(const std::string& className) {
  std::string n = className;
  std::replace(n.begin(), n.end(), '/', '.');
  return n;
}

// Writes through R() and not Classes(), so defining a class doesn't trigger the installation. A
// later definition replaces an earlier one of the same name, so a built-in class defined by hand
// before the first lookup is overwritten when the installation runs.
void JavaVm::DefineClass(const std::string& name, JavaClassDef def) { R().classes[Normalize(name)] = std::move(def); }

bool JavaVm::HasClass(const std::string& name) { return Classes().contains(Normalize(name)); }

// Availability comes first: without the Android layer the scripted failures are not consulted.
void JavaVm::Check(const std::string& className, const std::string& method) {
  if (!AndroidScript::Available())
    throw AndroidJavaException("The Android bridge is not available on this platform (" + className + "." + method +
                               ")");
  if (auto failure = AndroidScript::ScriptedFailure(className, method)) throw AndroidJavaException(*failure);
}

std::shared_ptr<JavaInstance> JavaVm::New(const std::string& className, const JavaArgs& args) {
  auto name = Normalize(className);
  AndroidScript::Record({name, "<new>", Describe(args), false});
  Check(name, "<new>");
  const auto& def = Find(name);
  if (!def.construct)
    throw AndroidJavaException("java.lang.NoSuchMethodError: no constructor " + name + ArgTypes(args));
  auto o = def.construct(args);
  // Stamps the registered name on whatever the constructor returned, since Call uses it for
  // records and for matching scripted failures.
  o->className = name;
  return o;
}

JavaValue JavaVm::CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) {
  auto name = Normalize(className);
  AndroidScript::Record({name, method, Describe(args), true});
  Check(name, method);
  const auto& def = Find(name);
  auto it = def.statics.find(method);
  if (it == def.statics.end())
    throw AndroidJavaException("java.lang.NoSuchMethodError: no static method " + name + "." + method + ArgTypes(args));
  return it->second(args);
}

JavaValue JavaVm::GetStatic(const std::string& className, const std::string& field) {
  auto name = Normalize(className);
  AndroidScript::Record({name, field, {}, true});
  Check(name, field);
  const auto& def = Find(name);
  auto it = def.staticFields.find(field);
  if (it == def.staticFields.end()) throw AndroidJavaException("java.lang.NoSuchFieldError: " + name + "." + field);
  // A static field is a function run at each read, which is how "currentActivity" can create the
  // activity on demand.
  return it->second();
}

JavaValue JavaVm::Call(const std::shared_ptr<JavaInstance>& self, const std::string& method, const JavaArgs& args) {
  std::string name = self ? self->className : "null";
  AndroidScript::Record({name, method, Describe(args), false});
  // Without the Android layer, a call on null should report the missing bridge and not a null
  // pointer. The guard also keeps a call from consulting the scripted failures twice: when Check
  // runs here, it throws.
  if (!AndroidScript::Available()) Check(name, method);
  if (!self) throw AndroidJavaException("java.lang.NullPointerException: call of " + method + " on a null object");
  Check(name, method);
  auto it = self->methods.find(method);
  if (it == self->methods.end())
    throw AndroidJavaException("java.lang.NoSuchMethodError: no method " + name + "." + method + ArgTypes(args));
  // The caller's shared pointer keeps the object alive during the call, which the weak
  // self-references in chained setters rely on.
  return it->second(*self, args);
}

// Null is checked after Check, under the class name "null", so a missing bridge is reported first
// here too. Unlike static fields, these are stored values.
JavaValue JavaVm::Get(const std::shared_ptr<JavaInstance>& self, const std::string& field) {
  Check(self ? self->className : "null", field);
  if (!self) throw AndroidJavaException("java.lang.NullPointerException: field " + field + " of a null object");
  auto it = self->fields.find(field);
  if (it == self->fields.end())
    throw AndroidJavaException("java.lang.NoSuchFieldError: " + self->className + "." + field);
  return it->second;
}

namespace {
// Java finds methods by signature, so a missing or wrongly typed argument is reported as a method
// that doesn't exist.
[[noreturn]] void WrongArgs(const JavaArgs& args, const char* method) {
  throw AndroidJavaException(std::string("java.lang.NoSuchMethodError: no method ") + method + " with arguments " +
                             ArgTypes(args));
}
}  // namespace

// The reference points into `args` and is valid only as long as that vector lives unchanged; copy
// the text to keep it.
const std::string& TextArg(const JavaArgs& args, size_t i, const char* method) {
  if (i >= args.size() || !std::holds_alternative<std::string>(args[i])) WrongArgs(args, method);
  return std::get<std::string>(args[i]);
}

// The type must match exactly, with no conversion: a long long 5 or a bool throws.
int IntArg(const JavaArgs& args, size_t i, const char* method) {
  if (i >= args.size() || !std::holds_alternative<int>(args[i])) WrongArgs(args, method);
  return std::get<int>(args[i]);
}

bool BoolArg(const JavaArgs& args, size_t i, const char* method) {
  if (i >= args.size() || !std::holds_alternative<bool>(args[i])) WrongArgs(args, method);
  return std::get<bool>(args[i]);
}

// An explicit null comes back as nullptr, but an absent argument throws, as does a proxy. Callers
// must test the result before using it.
std::shared_ptr<JavaInstance> ObjectArg(const JavaArgs& args, size_t i, const char* method) {
  if (i >= args.size()) WrongArgs(args, method);
  if (std::holds_alternative<std::monostate>(args[i])) return nullptr;
  if (!std::holds_alternative<std::shared_ptr<JavaInstance>>(args[i])) WrongArgs(args, method);
  return std::get<std::shared_ptr<JavaInstance>>(args[i]);
}

}  // namespace platform
