#pragma once
// One object of the stand-in's Java side, and the values that cross the bridge.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class AndroidJavaProxy;
struct JavaInstance;

// monostate is Java's null (and a void result).
using JavaValue = std::variant<std::monostate, bool, int, long long, float, double, std::string,
                               std::shared_ptr<JavaInstance>, std::shared_ptr<AndroidJavaProxy>>;
using JavaArgs = std::vector<JavaValue>;
using JavaMethod = std::function<JavaValue(JavaInstance& self, const JavaArgs& args)>;

struct JavaInstance {
  std::string className;
  std::map<std::string, JavaMethod> methods;
  std::map<std::string, JavaValue> fields;
  std::any data;  // the Java side's own state
};

// For call records and messages: "text" quoted, objects by class name.
std::string Describe(const JavaValue& value);

}  // namespace platform
