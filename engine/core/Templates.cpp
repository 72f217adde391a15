/*
 * Maps resource paths to builders and builds each template on its first request, then hands out
 * the same object while its Ref holds. The three maps share one lowercase key, so they must be
 * written with Key(path). The reset drops the built objects but keeps the builders, so a later Get
 * builds afresh.
 */
#include "engine/core/Templates.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
struct Registry {
  std::map<std::string, std::function<GameObject*()>> builders;  // by lowercase path
  std::map<std::string, std::string> displayPaths;
  std::map<std::string, Ref<GameObject>> built;
};
Registry& R() {
  static Registry r;
  return r;
}
std::string Key(const std::string& path) {
  std::string k = path;
  for (auto& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return k;
}
StaticReset resetTemplates{[] { Templates::ForgetBuilt(); }};
}  // namespace

void Templates::Register(const std::string& path, std::function<GameObject*()> builder) {
  auto k = Key(path);
  R().builders[k] = std::move(builder);
  R().displayPaths[k] = path;
  // Without this, Get would go on returning the object made by the replaced builder.
  R().built.erase(k);
}

GameObject* Templates::Get(const std::string& path) {
  auto k = Key(path);
  auto& r = R();
  auto b = r.built.find(k);
  // An entry whose Ref has become empty falls through and is built again.
  if (b != r.built.end() && b->second) return b->second.get();
  auto it = r.builders.find(k);
  // An unknown path returns null silently; only a builder that is missing or yields null logs a
  // warning.
  if (it == r.builders.end()) return nullptr;
  GameObject* t = it->second ? it->second() : nullptr;
  if (!t) {
    Log::Warningf("Template '{}' could not be built", path);
    return nullptr;
  }
  r.built[k] = Ref<GameObject>(t);
  return t;
}

bool Templates::Has(const std::string& path) { return R().builders.count(Key(path)) > 0; }

std::vector<std::string> Templates::Paths() {
  std::vector<std::string> out;
  for (auto& [k, p] : R().displayPaths) out.push_back(p);
  return out;
}

std::vector<GameObject*> Templates::GetAll(const std::string& folder) {
  std::string prefix = Key(folder);
  // The slash keeps "ui" from matching "uikit/button"; an empty folder stays empty and matches
  // every path.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<GameObject*> out;
  for (auto& [k, p] : R().displayPaths) {
    if (k.rfind(prefix, 0) != 0) continue;
    // Builds templates not requested yet and leaves out those that fail.
    if (auto* t = Get(p)) out.push_back(t);
  }
  return out;
}

void Templates::ForgetBuilt() { R().built.clear(); }

}  // namespace engine
